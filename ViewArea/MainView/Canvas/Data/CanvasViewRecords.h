#pragma once

#include "CabinetRecords.h"
#include "CanvasRecords.h"
#include "SignalRecords.h"
#include "UiTypes.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QRect>
#include <QTransform>

#include <vector>

/// The kinds of the canvas's queued edits, with their two values.
enum EnCanvasSendType
{
    SEND_CABINET_SELECTED = 1, ///< cabinet id, bool
    SEND_CABINET_POS = 2,      ///< cabinet id, its QRect
    SEND_CABINETS_POS = 3,     ///< nothing, a list of SEND_CABINET_POS edits; only the store queues it
    SEND_TOPOLOGY_INDEX = 4,   ///< cabinet id, string position
    SEND_CABINET_GROUP = 5,    ///< cabinet id, group id
    SEND_GROUP_SELECTED = 6,   ///< group id, bool
    SEND_GROUP_POS = 7,        ///< group id, QPoint
    SEND_CURRENT_LAYER = 8,    ///< nothing, layer id
};

/// One cabinet as the canvas shows it, in scene pixels.
struct SCanvasCabinetRecord
{
    QRect GetRect() const { return {m_nX, m_nY, m_nWidth, m_nHeight}; }
    void SetRect(const QRect& rect) { rect.getRect(&m_nX, &m_nY, &m_nWidth, &m_nHeight); }
    bool IsInString() const { return m_nTopologyIndex >= 0; }

    QUuid m_id;
    QUuid m_groupId;
    QUuid m_layerId;
    int m_nType = 0;
    int m_nPort = 0;
    int m_nX = 0; ///< mirrored in rear edit
    int m_nY = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    bool m_bLocked = false;
    int m_nStackOrder = 0;
    int m_nLayerOrder = 0;
    int m_nTopologyIndex = kNotInString;
    bool m_bSelected = false;
    bool m_bVisible = true; ///< its layer is
    bool m_bBackup = false;
    quint8 m_nBackupPort = 0;
    bool m_bHasReceiver = false;
    bool m_bTypeMatch = true; ///< the receiver card reports m_nType
    QColor m_colorPort;
    double m_dTemperature = 0.0; ///< degrees Celsius; kept current in the heat map only
    QColor m_colorHeat;
    int m_nExtra1 = 1;       ///< module rows, which the colour management view fills in its own copy
    int m_nExtra2 = 1;       ///< module columns, likewise
    bool m_bRemoved = false; ///< the control no longer holds it; it waits for the next purge
};

struct SCanvasGroupRecord
{
    QUuid m_id;
    QString m_strName;
    QColor m_color;
    bool m_bLocked = false;
    int m_nX = 0; ///< the scene position of its item
    int m_nY = 0;
    bool m_bSelected = false;
    bool m_bVisible = true; ///< one of its cabinets is
    bool m_bRemoved = false;
};

using CabinetMap = QMap<QUuid, SCanvasCabinetRecord*>;
using GroupMap = QMap<QUuid, SCanvasGroupRecord*>;

struct SCanvasInfoFlags
{
    bool m_bShowTopologyIndex = false;
    bool m_bCabinetEditEnabled = false;
    bool m_bShowGrid = false;
    bool m_bShowGroupName = false;
    int m_nOperateMode = OPERATE_MODE_SELECT;
};

/// The window of one input signal on the canvas.
struct SActiveArea
{
    QRect m_rect;
    SSignalMask m_mask;
};

inline bool operator==(const SActiveArea& a, const SActiveArea& b)
{
    return a.m_rect == b.m_rect && a.m_mask == b.m_mask;
}

/// Copies of records, never mirrored. The store's clipboard owns them.
struct SCanvasClipboard
{
    bool m_bValid = false;
    bool m_bCut = false; ///< the first paste empties it
    QList<SCanvasCabinetRecord*> m_listCabinet;
    QList<SCanvasGroupRecord*> m_listGroup;
};

/// What the store mirrors of the controls, apart from cabinets and groups. Grid and background start at values that no
/// control holds, so that the detector's first pass reports them.
struct SCanvasSettings
{
    QRect m_rcCanvas; ///< mirrored in rear edit
    int m_nViewMode = VIEW_MODE_EDIT;
    double m_dScale = 1.0;
    QPoint m_ptScroll;
    SCanvasInfoFlags m_flags;
    QList<SActiveArea> m_listActiveArea;
    SCanvasGrid m_grid{0, 0, 0, 0, 0};
    SCanvasBackground m_background{false, false, {}, 0.0, 0, 0};
    QImage m_imgBackground;
};

/// A copy of the store's content at one revision, with the records in id order.
struct SCanvasSnapshot
{
    quint64 m_nRevision = 0;
    SCanvasSettings m_settings;
    std::vector<SCanvasCabinetRecord> m_cabinets;
    std::vector<SCanvasGroupRecord> m_groups;
};

inline QPoint ClampScrollPos(QPoint pt)
{
    return {qMax(0, pt.x()), qMax(0, pt.y())};
}

/// Rear edit mirrors a wider canvas as if it were this wide.
constexpr int kMaxMirrorWidth = 16384;

/// The rectangle as seen from behind a canvas of that width. Mirroring it again gives it back.
inline QRect MirrorRect(const QRect& rect, int nCanvasWidth)
{
    return {QPoint(2 * qMin(nCanvasWidth, kMaxMirrorWidth) - rect.right() + 1, rect.top()), rect.size()};
}

/// Takes what is drawn in the controls' coordinates to where MirrorRect puts it: each pixel column lands on the one
/// that a rectangle of that column alone lands on.
inline QTransform MirrorTransform(int nCanvasWidth)
{
    return {-1.0, 0.0, 0.0, 1.0, 2.0 * qMin(nCanvasWidth, kMaxMirrorWidth) + 2.0, 0.0};
}
