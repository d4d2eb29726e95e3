#pragma once

#include "CanvasViewRecords.h"

#include <memory>
#include <optional>

class QGraphicsItem;
class QGraphicsScene;

/// The cabinets that a running gesture would make, shown selected and wired. It owns its items and their records, of
/// which the store knows nothing.
class CArrayPreview
{
public:
    /// One cabinet like the model at each point, with string positions counting on from the model's.
    CArrayPreview(QGraphicsScene* pScene, const SCanvasCabinetRecord& model, const QVector<QPoint>& cells,
                  std::optional<SCanvasGroupRecord> group);
    ~CArrayPreview();
    Q_DISABLE_COPY_MOVE(CArrayPreview)

    const std::vector<SCanvasCabinetRecord>& GetCabinets() const { return m_cabinets; }
    const std::optional<SCanvasGroupRecord>& GetGroup() const { return m_group; }

private:
    void CreateItems(QGraphicsScene* pScene);

    std::vector<SCanvasCabinetRecord> m_cabinets;
    std::optional<SCanvasGroupRecord> m_group;
    std::vector<std::unique_ptr<QGraphicsItem>> m_items; ///< those without a parent
};
