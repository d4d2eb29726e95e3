/*
 * Turns scene points into mouse events on the view's viewport, and compares what the canvas shows
 * with what the controls hold. Press, Move and Release share the held button, and Click and Drag
 * are built from them. Show has to come first, as it opens the window that gestures act on. The
 * undo check repeats the mismatch check after each step.
 */
#include "CanvasFixture.h"

void CCanvasFixture::Show()
{
    // Reset before opening, so that anything recorded by opening would still show in the history.
    Sim().ResetHistory();
    Open();
    View()->setFocus();
}

CCabinetItem* CCanvasFixture::Item(int nCabinet) const
{
    for (CCabinetItem* pItem : Items<CCabinetItem>()) {
        if (pItem->GetShownInfo().m_id == CabinetId(nCabinet))
            return pItem;
    }
    // Null when no item shows the cabinet, so use the result directly only for one known to be on
    // the canvas.
    return nullptr;
}

QColor CCanvasFixture::ColorAt(QPoint pt) const
{
    return View()->viewport()->grab().toImage().pixelColor(View()->mapFromScene(pt));
}

void CCanvasFixture::Invoke(const char* pszSlot, int nCode, const QVariant& value)
{
    QMetaObject::invokeMethod(Area().GetReciver(CUi::VIEW_CANVAS), pszSlot, Q_ARG(int, nCode), Q_ARG(QVariant, value));
}

void CCanvasFixture::Select(const QList<int>& cabinets)
{
    Settle();
    SelectCabinets(cabinets);
    Settle();
}

void CCanvasFixture::Press(QPoint pt, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // Sent before the button is stored, so after a release the pointer arrives as a hover and not
    // as a drag.
    Move(pt);
    m_button = button;
    m_modifiers = modifiers;
    QTest::mousePress(View()->viewport(), button, modifiers, View()->mapFromScene(pt));
}

void CCanvasFixture::Move(QPoint pt)
{
    SendMouseMove(View()->viewport(), View()->mapFromScene(pt), m_button, m_modifiers);
}

void CCanvasFixture::Release(QPoint pt)
{
    // Clearing the button as it is read makes later moves hover again.
    QTest::mouseRelease(View()->viewport(), std::exchange(m_button, Qt::NoButton), m_modifiers,
                        View()->mapFromScene(pt));
}

void CCanvasFixture::Click(QPoint pt, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    Drag({pt}, button, modifiers);
}

void CCanvasFixture::Drag(const QList<QPoint>& path, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // The path needs at least one point. A single one gives no moves, which is how Click works.
    Press(path.first(), button, modifiers);
    for (const QPoint pt : path.mid(1))
        Move(pt);
    Release(path.last());
}

QString CCanvasFixture::FindMismatch()
{
    // Read before settling, which might clear a flag that the gesture left set.
    if (Store()->IsDragging() || Store()->IsPropertyEditing())
        return "a busy flag is set";
    Settle();

    const QMap<QUuid, SCabinetInfo> cabinets = AllCabinets();
    const QList<CCabinetItem*> items = Items<CCabinetItem>();
    if (items.size() != cabinets.size() || Items<CCabinetGroupItem>().size() != AllGroups().size())
        return QString("%1 items for %2 cabinets, or other groups").arg(items.size()).arg(cabinets.size());

    for (const CCabinetItem* pItem : items) {
        const SCanvasCabinetRecord rec = Store()->Read(*pItem->GetInfo());
        const SCabinetInfo info = cabinets.value(rec.m_id);
        const QRect rcControl(info.nX, info.nY, info.nWidth, info.nHeight);
        // Two links are checked: the store, mirrored back in rear edit, against the control, and
        // the item against the store.
        if (Store()->MirrorInRearEdit(rec.GetRect()) != rcControl ||
            pItem->mapRectToScene(pItem->rect()) != rec.GetRect())
            return QString("the cabinet at %1, %2 is shown elsewhere").arg(info.nX).arg(info.nY);
        // Qt deselects hidden items, so the control's selection counts only for visible ones.
        if (rec.m_nTopologyIndex != info.nTopologyIndex || rec.m_groupId != info.groupId ||
            pItem->isSelected() != (info.bSelected && pItem->isVisible()) || pItem->effectiveOpacity() < 1.0)
            return QString("the cabinet at %1, %2 is shown otherwise").arg(info.nX).arg(info.nY);
    }
    return {};
}

QString CCanvasFixture::FindUndoRedoMismatch(const QStringList& before, const QStringList& after)
{
    // Undo goes first because the wall stands at its after state, and success leaves it there
    // again.
    const std::pair<int, const QStringList*> steps[] = {{MENU_UNDO, &before}, {MENU_REDO, &after}};
    for (const auto& [nMenu, pExpected] : steps) {
        Menu(nMenu);
        const QString strMismatch = FindMismatch();
        const QStringList shown = DescribeWall();
        const QString strStep = nMenu == MENU_UNDO ? "undo" : "redo";
        if (!strMismatch.isEmpty())
            return QString("after %1, %2").arg(strStep, strMismatch);
        if (shown != *pExpected)
            return QString("after %1 the wall is\n%2\ninstead of\n%3")
                .arg(strStep, shown.join('\n'), pExpected->join('\n'));
    }
    return {};
}
