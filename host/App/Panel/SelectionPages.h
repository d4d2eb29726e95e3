#pragma once

#include "CanvasPage.h"

class QCheckBox;
class QLabel;
class QSpinBox;

/// How many cabinets are selected, and their lock.
class CSelectionPage : public CCanvasPage
{
    Q_OBJECT

public:
    CSelectionPage(SPanelContext context, QWidget* parent);

    void Refresh() override;

private:
    QLabel* const m_pCount;
    QCheckBox* const m_pLocked;
};

/// Aligns and distributes the selection.
class CArrangePage : public CCanvasPage
{
    Q_OBJECT

public:
    CArrangePage(SPanelContext context, QWidget* parent);
};

/// Wires the selection as a serpentine.
class CWiringPage : public CCanvasPage
{
    Q_OBJECT

public:
    CWiringPage(SPanelContext context, QWidget* parent);
};

/// The columns and rows of the selected cabinets, while they form a whole array.
class CArraySizePage : public CCanvasPage
{
    Q_OBJECT

public:
    CArraySizePage(SPanelContext context, QWidget* parent);

    void Refresh() override;

private:
    void Apply();

    QSpinBox* const m_pColumns;
    QSpinBox* const m_pRows;
};
