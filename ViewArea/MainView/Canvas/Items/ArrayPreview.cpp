/*
 * Builds temporary cabinets, with an optional group and connecting lines, and puts them into the
 * scene. The constructor completes all records before CreateItems makes the items, which keep
 * pointers to them.
 */
#include "ArrayPreview.h"

#include "CabinetGroupItem.h"
#include "CabinetItem.h"
#include "ConnectLineItem.h"

#include <QGraphicsScene>

namespace {

constexpr double kGroupZ = 1000.0;

} // namespace

CArrayPreview::CArrayPreview(QGraphicsScene* pScene, const SCanvasCabinetRecord& model, const QVector<QPoint>& cells,
                             std::optional<SCanvasGroupRecord> group)
    : m_group(std::move(group))
{
    for (int i = 0; i < cells.size(); ++i) {
        // Growing the vector can move the records, so no item may point to one until this loop is
        // done.
        SCanvasCabinetRecord& rec = m_cabinets.emplace_back(model);
        rec.m_id = QUuid::createUuid();
        rec.m_groupId = m_group ? m_group->m_id : QUuid();
        rec.m_nX = cells[i].x();
        rec.m_nY = cells[i].y();
        rec.m_nTopologyIndex += i;
        rec.m_bSelected = true;
    }
    CreateItems(pScene);
}

// Defined here because the header only declares QGraphicsItem. The items are the last member and
// go first, while their records still exist.
CArrayPreview::~CArrayPreview() = default;

void CArrayPreview::CreateItems(QGraphicsScene* pScene)
{
    CCabinetGroupItem* pGroup = nullptr;
    if (m_group) {
        pGroup = new CCabinetGroupItem;
        m_items.emplace_back(pGroup);
        pGroup->SetInfo(&*m_group);
    }

    CCabinetItem* pPrevious = nullptr;
    for (SCanvasCabinetRecord& rec : m_cabinets) {
        auto* pCabinet = new CCabinetItem;
        pCabinet->SetInfo(&rec);
        if (pGroup) {
            pGroup->AddCabinet(pCabinet);
            // Has to follow AddCabinet, which gives the group the z of its first cabinet.
            pGroup->setZValue(kGroupZ);
        } else {
            // A grouped cabinet belongs to its group and would be deleted twice if it were listed
            // here.
            m_items.emplace_back(pCabinet);
        }
        if (pPrevious) {
            m_items.push_back(std::make_unique<CConnectLineItem>(pPrevious, pCabinet));
            m_items.back()->setZValue(pCabinet->topLevelItem()->zValue() + 1.0);
        }
        pPrevious = pCabinet;
    }

    // Last, because a cabinet without a scene reports no selection to the control.
    for (const auto& pItem : m_items)
        pScene->addItem(pItem.get());
}
