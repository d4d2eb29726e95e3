#pragma once

#include <QList>
#include <QVariant>

/// One queued edit for a data-send worker. Each store defines its own kinds and what their values hold.
struct SThreadSendData
{
    int m_nType = 0;
    QVariant m_value1 = 0;
    QVariant m_value2 = 0;
};

Q_DECLARE_METATYPE(SThreadSendData)
