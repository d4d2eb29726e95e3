/*
 * Answers most calls in place, copying one project field out or assigning one through the base's
 * Get and Set, which take the lock and notify for SUBJECT_CANVAS. Calls that touch several fields
 * or follow a rule, such as layer edits and the background, are defined in the source file. Calls
 * for one layer build on others: SetLayer goes through SetLayerMap and GetLayerOrder through
 * GetLayer.
 */
#pragma once

#include "CanvasControl.h"
#include "SimControl.h"

#include <optional>

/// The project's canvas and layers, and the zoom and scroll position, which are no part of the project.
class CSimCanvasControl : public CSimControl<CCanvasControl, SUBJECT_CANVAS>
{
public:
    using CSimControl::CSimControl;

    // Only the size is stored; the canvas starts at 0, 0.
    QRect GetCanvasRect() const override { return {QPoint(), Get(m_project.canvasSize)}; }
    void SetCanvasSize(QSize size) override { Set(m_project.canvasSize, size); }
    SCanvasSizeInfo GetCanvasSizeInfo() const override;
    double GetFrameRate() const override { return Get(m_project.dFrameRate); }
    void SetFrameRate(double dFrameRate) override { Set(m_project.dFrameRate, dFrameRate); }
    qint64 GetMaxPixelCount(double dFrameRate) const override;
    int GetSizePreset() const override { return Get(m_project.nSizePreset); }
    // Stores the number alone. Canvas size and frame rate keep their values until SetCanvasSize
    // and SetFrameRate are called, for instance with GetPresetSize and GetPresetFrameRate.
    void SetSizePreset(int nPreset) override { Set(m_project.nSizePreset, nPreset); }
    QString GetSizePresetName(int nPreset) const override;
    QSize GetPresetSize(int nPreset) const override;
    double GetPresetFrameRate(int nPreset) const override;

    bool GetViewScale(double& dScale) const override;
    // Wrapped in an optional because Set deduces one type from both arguments.
    void SetViewScale(double dScale) override { Set(m_viewScale, std::optional(dScale)); }
    bool GetScrollPos(QPoint& pos) const override;
    void SetScrollPos(QPoint pos) override { Set(m_scrollPos, std::optional(pos)); }

    void GetLayerList(QList<SLayerRecord>& layers) const override;
    void GetLayerMap(QMap<QUuid, SLayerRecord>& layers) const override { layers = Get(m_project.layers); }
    void SetLayerMap(const QMap<QUuid, SLayerRecord>& layers) override;
    SLayerRecord GetLayer(const QUuid& id) const override;
    // As a map of one entry, this follows the rules of SetLayerMap: id replaces the one in the
    // record, and an unknown id changes nothing.
    void SetLayer(const QUuid& id, const SLayerRecord& layer) override { SetLayerMap({{id, layer}}); }
    int GetLayerOrder(const QUuid& id) const override { return GetLayer(id).nOrder; }
    void AddLayer(SLayerRecord layer) override;
    void DeleteLayer(const QUuid& id) override;

    void GetBackgroundInfo(SCanvasBackground& background) const override { background = Get(m_project.background); }
    void SetBackgroundInfo(const SCanvasBackground& background, bool bFileChanged) override;
    QImage GetBackgroundImage() const override { return Get(m_project.backgroundImage); }
    void GetGridInfo(SCanvasGrid& grid) const override { grid = Get(m_project.grid); }
    void SetGridInfo(const SCanvasGrid& grid) override { Set(m_project.grid, grid); }

    bool IsCabinetEditEnabled() const override { return Get(m_project.bCabinetEdit); }
    void SetCabinetEditEnabled(bool bEnabled) override { Set(m_project.bCabinetEdit, bEnabled); }
    bool IsShowGroupName() const override { return Get(m_project.bShowGroupName); }
    void SetShowGroupName(bool bShow) override { Set(m_project.bShowGroupName, bShow); }

private:
    /// With the mutex held. A group that loses its last cabinet goes too.
    void RemoveLayerCabinets(const QUuid& layerId);

    // Bound to the base's m_state, which is initialised before the members of this class.
    SProject& m_project = m_state.project;
    // Empty until the first SetViewScale; until then GetViewScale returns false and leaves its
    // argument alone.
    std::optional<double> m_viewScale;
    std::optional<QPoint> m_scrollPos;
};
