#pragma once

#include <QListWidget>

class CSimInputSignalControl;

/// The processor's input signals, to be dragged into the inputs view.
class CSignalList : public QListWidget
{
    Q_OBJECT

public:
    explicit CSignalList(QWidget* parent);

    /// Rows are reused, so this may be called in the middle of a drag.
    void Refresh(const CSimInputSignalControl& control);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    /// The view answers a drop with Move, on which a plain list would give up the row.
    void startDrag(Qt::DropActions supportedActions) override;

private:
    QPoint m_pressPos;
};
