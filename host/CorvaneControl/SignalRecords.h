#pragma once

#include "CorvaneControlExport.h"

#include <QDataStream>
#include <QMetaType>
#include <QUuid>

#include <array>
#include <tuple>
#include <vector>

/// The layout mode in which every placed signal has a rectangle of its own.
constexpr int kFreeSignalLayout = 6;

/// The drag of input signals into the inputs view: item-model data with these two roles.
constexpr char kSignalDragFormat[] = "SignalItem-Data";
constexpr int kSignalDragInfoRole = Qt::UserRole + 1;    ///< an SPreviewItemInfo
constexpr int kSignalDragHotSpotRole = Qt::UserRole + 3; ///< a QPoint in view pixels

enum EnSignalScaleMode
{
    SCALE_NONE = 0,
    SCALE_FIT = 1,
    SCALE_FILL = 2,
    SCALE_STRETCH = 3,
};

enum EnSignalAspectRatio
{
    ASPECT_FREE = 0,
    ASPECT_4_3 = 1,
    ASPECT_16_9 = 2,
};

/// The identifier of one input signal. All five fields order it, but equality ignores the third.
struct SSignalMask
{
    int nDevice = 0;
    int nSlot = 0;
    int nVariant = 0;
    int nConnector = 0;
    int nChannel = -1;
};

inline bool operator==(const SSignalMask& a, const SSignalMask& b)
{
    return a.nDevice == b.nDevice && a.nSlot == b.nSlot && a.nConnector == b.nConnector && a.nChannel == b.nChannel;
}

inline bool operator!=(const SSignalMask& a, const SSignalMask& b)
{
    return !(a == b);
}

inline bool operator<(const SSignalMask& a, const SSignalMask& b)
{
    return std::tie(a.nDevice, a.nSlot, a.nVariant, a.nConnector, a.nChannel) <
           std::tie(b.nDevice, b.nSlot, b.nVariant, b.nConnector, b.nChannel);
}

struct SSignalRect
{
    int nX = 0;
    int nY = 0;
    int nWidth = 0;
    int nHeight = 0;
};

/// All zero for a signal that is not valid.
struct SSignalFormat
{
    int nReserved = 0;
    int nWidth = 0;
    int nHeight = 0;
    double dRefreshRate = 0.0; ///< hertz
};

struct SInputSignalLayout
{
    int nMode = kFreeSignalLayout;
    std::vector<SSignalMask> masks; ///< the placed signals
};

inline bool operator==(const SInputSignalLayout& a, const SInputSignalLayout& b)
{
    return a.nMode == b.nMode && a.masks == b.masks;
}

/// One placed signal, in canvas pixels.
struct SInputSignalLayer
{
    QUuid id;
    SSignalMask mask;
    int nZOrder = 0; ///< higher is in front
    int nX = 0;
    int nY = 0;
    int nWidth = 1920;
    int nHeight = 1080;
    int nReserved = 0;
    bool bLocked = false;
};

/// What a dragged input signal carries.
struct SPreviewItemInfo
{
    SSignalMask mask;
    std::array<int, 3> reserved{0, 0, 10};
};

CORVANECONTROL_EXPORT QDataStream& operator<<(QDataStream& stream, const SPreviewItemInfo& info);
CORVANECONTROL_EXPORT QDataStream& operator>>(QDataStream& stream, SPreviewItemInfo& info);

/// Makes the signal records known to Qt by name, SPreviewItemInfo with its stream operators. May be called repeatedly.
CORVANECONTROL_EXPORT void RegisterSignalMetaTypes();

Q_DECLARE_METATYPE(SSignalMask)
Q_DECLARE_METATYPE(SInputSignalLayout)
Q_DECLARE_METATYPE(SPreviewItemInfo)
