/*
 * Shows one row for each input signal and lets it be dragged. Refresh rewrites the rows in place,
 * mousePressEvent notes where a row was grabbed, and startDrag builds the drag from that point and
 * the row's data. The dragged signal becomes the current one, and stays so only if the drop is
 * accepted as a move.
 */
#include "SignalList.h"

#include "RuntimeControl.h"
#include "SimInputSignalControl.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

CSignalList::CSignalList(QWidget* parent)
    : QListWidget(parent)
{
    RegisterSignalMetaTypes();
    setDragDropMode(DragOnly);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The keyboard stays with the view, where Del and Esc act.
    setFocusPolicy(Qt::NoFocus);
}

void CSignalList::Refresh(const CSimInputSignalControl& control)
{
    const QList<SSignalMask> masks = control.GetSignals();
    // Rows come and go at the end only, so the others keep their items. takeItem hands over
    // ownership, hence the delete.
    while (count() > masks.size())
        delete takeItem(count() - 1);
    while (count() < masks.size())
        addItem(QString());

    for (int nRow = 0; nRow < masks.size(); ++nRow) {
        const SSignalMask mask = masks.at(nRow);
        const SSignalFormat format = control.GetSignalFormat(mask);
        const QString strFormat =
            control.IsSignalValid(mask) ? tr("%1 x %2").arg(format.nWidth).arg(format.nHeight) : tr("no signal");
        item(nRow)->setText(tr("%1 (%2)").arg(control.GetSignalName(mask), strFormat));
        item(nRow)->setData(kSignalDragInfoRole, QVariant::fromValue(SPreviewItemInfo{mask}));
    }
    // The style has to be applied before the row is measured, as it can change the font and
    // padding.
    ensurePolished();
    // All rows are taken to be as high as the first: 6 rows of 20 with a frame of 1 give 122. An
    // empty list shrinks to its frame.
    setFixedHeight(count() * sizeHintForRow(0) + 2 * frameWidth());
}

void CSignalList::mousePressEvent(QMouseEvent* event)
{
    m_pressPos = event->pos();
    QListWidget::mousePressEvent(event);
}

void CSignalList::startDrag(Qt::DropActions /*supportedActions*/)
{
    const QModelIndex index = currentIndex();
    const QRect row = visualRect(index);
    // Relative to the row: a press at (30, 50) on a row that starts at (0, 40) gives (30, 10).
    const QPoint hotSpot = m_pressPos - row.topLeft();
    const QMap<int, QVariant> roles{{kSignalDragInfoRole, index.data(kSignalDragInfoRole)},
                                    {kSignalDragHotSpotRole, hotSpot}};
    QByteArray encoded;
    // Row, column and role map are in the order in which Qt's item models encode an item, and a
    // reader must take them in that order.
    QDataStream(&encoded, QIODevice::WriteOnly) << index.row() << index.column() << roles;

    auto* pDrag = new QDrag(this); // Qt deletes it when the drag ends
    pDrag->setMimeData(new QMimeData);
    pDrag->mimeData()->setData(kSignalDragFormat, encoded);
    pDrag->setPixmap(viewport()->grab(row));
    pDrag->setHotSpot(hotSpot);

    // The view selects the current signal, and the new layer should be the one selected.
    const SSignalMask previous = g_pRuntimeControl->GetCurrentSignal();
    g_pRuntimeControl->SetCurrentSignal(roles[kSignalDragInfoRole].value<SPreviewItemInfo>().mask);
    // exec returns when the drag is over. Any result but a move means no drop was taken, so the
    // earlier signal becomes current again.
    if (pDrag->exec(Qt::MoveAction) != Qt::MoveAction)
        g_pRuntimeControl->SetCurrentSignal(previous);
}
