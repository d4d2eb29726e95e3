#pragma once

#include "RuntimeControl.h"
#include "ViewAreaSignalsManage.h"

/// Stores the EnPropertyID list of the host's property panel and tells the host.
inline void ShowPropertyPages(const QList<int>& ids)
{
    g_pRuntimeControl->SetPropertyIDs(ids);
    emit CViewAreaSignalsManage::GetInstance()->ShowProperty();
}
