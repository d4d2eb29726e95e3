#include "HealthData.h"

void CHealthData::SetViewType(int nType)
{
    if (nType == m_nViewType)
        return;
    m_nViewType = nType;
    Notify(MSG_REFRESH);
}
