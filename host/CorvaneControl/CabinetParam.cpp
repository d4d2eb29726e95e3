/*
 * A null id in the library's answer triggers the fallback to the project; both control pointers
 * must be set beforehand.
 */
#include "CabinetParam.h"

#include "CabinetControl.h"
#include "CabinetLibControl.h"

SCabinetParam FindCabinetParam(int nType)
{
    SCabinetParam param = g_pCabinetLibControl->GetCabinetParam(nType);
    if (param.id.isNull())
        param = g_pCabinetControl->GetCabinetParam(nType);
    return param;
}
