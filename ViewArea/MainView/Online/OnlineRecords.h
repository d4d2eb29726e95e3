#pragma once

#include "ReceiverRecords.h"

#include <QHash>
#include <QMap>
#include <QString>

/// The columns of the receiver list.
enum EnReceiverColumn
{
    RECEIVER_COLUMN_NUMBER,
    RECEIVER_COLUMN_PORT,
    RECEIVER_COLUMN_POSITION,
    RECEIVER_COLUMN_TYPE,
    RECEIVER_COLUMN_SERIAL,
    RECEIVER_COLUMN_CABLE_ERROR,
    RECEIVER_COLUMN_TEMPERATURE,
    RECEIVER_COLUMN_WORK_TIME,
    RECEIVER_COLUMN_STATUS,
    RECEIVER_COLUMN_PROGRESS,
    RECEIVER_COLUMN_COUNT,
};

struct SOnlinePortState
{
    bool bOnline = false;
    quint32 nReceiverCount = 0;
};

inline bool operator==(const SOnlinePortState& a, const SOnlinePortState& b)
{
    return a.bOnline == b.bOnline && a.nReceiverCount == b.nReceiverCount;
}

struct SOnlineProcessorInfo
{
    QString strName;
    QString strType;
    int nPortCount = 40;               ///< at odds with the empty map, so the first look always finds new ports
    QMap<int, SOnlinePortState> ports; ///< by port number
};

/// One receiver card, identified by its port and position.
struct SOnlineReceiverRow
{
    SReceiverKey GetKey() const { return {nPort, nPosition}; }

    int nPort = -1;
    int nPosition = -1;
    int nReceiverType = 0;
    QString strTypeName; ///< of the cabinet
    quint32 nTypeCode = 0;
    QString strSerialNumber;
    double dCableErrorRate = 0.0; ///< per million packets
    bool bFahrenheit = false;     ///< the unit to show
    bool bTemperatureValid = false;
    double dTemperature = 0.0; ///< degrees Celsius
    quint32 nWorkTime = 0;     ///< milliseconds
    bool bAssociated = false;
    bool bSupported = true;
    int nReloadState = -1;
};

inline uint qHash(SReceiverKey key, uint nSeed = 0)
{
    constexpr uint kPositionBits = 16;
    return qHash(static_cast<uint>(key.nPort) << kPositionBits ^ static_cast<uint>(key.nPosition), nSeed);
}
