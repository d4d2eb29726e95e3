#pragma once

#include "CanvasViewRecords.h"
#include "ObservingThread.h"

class CCanvasViewData;

/// The canvas's change detector. A pass compares a snapshot of the store with the controls, commits all differences in
/// one step and tells the view which parts to rebuild. An edit made meanwhile voids the pass, which is then run again.
class CCanvasViewThread : public CObservingThread
{
    Q_OBJECT

public:
    explicit CCanvasViewThread(QObject* parent = nullptr);

    static QColor GetTemperatureColor(double dTemperature);

    void RunPass() override;

signals:
    void UpdateViewScale();
    void UpdateCanvas();
    void UpdateActiveArea();
    void UpdateBackgroupImage();
    void UpdateGrid();
    void UpdateCabinetItem(bool bRepaint);
    void UpdateCabinetInfo();
    void UpdateCursor();

protected:
    bool IsBusy() const override;

private:
    enum EnRecordChange
    {
        CHANGE_NONE = 0,
        CHANGE_STRUCTURE = 1, ///< the items have to be built again
        CHANGE_DATA = 2,
    };

    struct SFindings;

    // Each is true when the controls agree with the snapshot, and false after it has taken over the difference.
    bool CheckViewMode();
    bool CheckViewScale();
    bool CheckOperateMode();
    bool CheckCabinetInfo();
    bool CheckCanvasRect();
    bool CheckActiveArea();
    bool CheckBackgroundImage();
    bool CheckGrid();

    // Each leaves only the new and the changed records in the snapshot.
    EnRecordChange CheckCabinetGroup();
    EnRecordChange CheckCabinetItem();

    int GetMirrorX(const QRect& rect) const;
    void Announce(const SFindings& findings);
    void ShowAddPages() const;

    CCanvasViewData* const m_pData;

    // The state of the running pass.
    SCanvasSnapshot m_snapshot;
    QMap<QUuid, SCabinetInfo> m_mapControlCabinet;
    QMap<QUuid, SLayerRecord> m_mapLayer;
    bool m_bVisibleSelection = false;
};
