#pragma once

#include <QHeaderView>
#include <QIcon>

class QSvgRenderer;

/// The receiver list's header, with a check-all box in its first section and an icon behind "Cable error" that resets
/// the counters.
class CReceiverListHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit CReceiverListHeader(QWidget* parent);

    void SetHeaderText();
    /// Takes a Qt::CheckState.
    void SetCheckState(int nState);
    void SetCheckEnabled(bool bEnabled);

    // Where a press acts, at the sections' present positions; empty while it cannot.
    QRect GetBoxArea() const;
    QRect GetResetArea() const;

signals:
    /// The counters were reset.
    void ClearCableError();
    void SetAllChecked(bool bAll);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int nSection) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QRect GetSectionRect(int nSection) const;
    QRect GetResetIconRect(const QRect& section) const;
    QIcon GetBoxIcon() const;
    void PaintCheckAll(QPainter* painter, const QRect& section) const;
    void SetHovered(bool bBox, bool bReset);

    QStringList m_titles;
    const QFont m_titleFont;
    QSvgRenderer* const m_pResetIcon;
    QSvgRenderer* const m_pResetHoverIcon;
    const QIcon m_checkedIcon{":/image/control/checkBox/down.svg"};
    const QIcon m_partlyCheckedIcon{":/image/control/checkBox/indeterminate.svg"};
    const QIcon m_uncheckedIcon{":/image/control/checkBox/normal.svg"};
    bool m_bResetHovered = false;
    bool m_bBoxHovered = false;
    int m_nBoxState = Qt::Unchecked;
    bool m_bBoxEnabled = false;
};
