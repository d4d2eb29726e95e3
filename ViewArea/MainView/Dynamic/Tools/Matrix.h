#pragma once

#include <QtGlobal>

template <class T>
void CreateMatrix(T**& ppMatrix, int nRow, int nCol)
{
    ppMatrix = nRow > 0 ? new T*[nRow] : nullptr;
    for (int i = 0; i < nRow; ++i)
        ppMatrix[i] = new T[nCol];
}

template <class T>
void DeleteMatrix(T**& ppMatrix, int nRow)
{
    if (!ppMatrix)
        return;
    Q_ASSERT(ppMatrix && nRow > 0);
    for (int i = 0; i < nRow; ++i)
        delete[] ppMatrix[i];
    delete[] ppMatrix;
    ppMatrix = nullptr;
}

/// A matrix of row buffers. After Create it is filled in row order: `matrix << 1, 2, 3, 4;`.
template <class T>
class CMatrix
{
public:
    CMatrix(int nRows, int nColumns)
        : m_matrixDim{nColumns, nRows}
    {
    }
    ~CMatrix() { DeleteMatrix(m_ppMatrix, m_matrixDim.cy); }
    Q_DISABLE_COPY_MOVE(CMatrix)

    /// Allocates the values without initialising them; false when that was done before.
    bool Create()
    {
        if (m_bCreated)
            return false;
        CreateMatrix(m_ppMatrix, m_matrixDim.cy, m_matrixDim.cx);
        m_bCreated = true;
        return true;
    }

    CMatrix& operator<<(T value)
    {
        Q_ASSERT(nullptr != m_ppMatrix);
        m_nIndex = 0;
        m_ppMatrix[0][0] = value;
        return *this;
    }

    CMatrix& operator,(T value)
    {
        ++m_nIndex;
        (*this)[m_nIndex / m_matrixDim.cx][m_nIndex % m_matrixDim.cx] = value;
        return *this;
    }

    T* operator[](int index)
    {
        Q_ASSERT(index < m_matrixDim.cy);
        return m_ppMatrix[index];
    }

private:
    struct SDimension
    {
        int cx; ///< columns
        int cy; ///< rows
    };

    SDimension m_matrixDim;
    T** m_ppMatrix = nullptr;
    int m_nIndex = 0; ///< of the value written last, in row order
    bool m_bCreated = false;
};
