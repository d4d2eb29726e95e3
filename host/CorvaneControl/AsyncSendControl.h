#pragma once

#include "CorvaneControlExport.h"

#include <QVariant>

/// The seam that the user last clicked: the second value is its QLineF in canvas pixels.
constexpr int kSendSelectedSeam = 34;

/// Queues commands for the processor.
class CORVANECONTROL_EXPORT CAsyncSendControl
{
public:
    virtual ~CAsyncSendControl() = default;

    virtual void AddSendData(int nKind, const QVariant& value1, const QVariant& value2) = 0;
};

extern CORVANECONTROL_EXPORT CAsyncSendControl* g_pAsyncSendControl;
