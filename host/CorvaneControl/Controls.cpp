/*
 * Defines the global pointers through which the program reaches its controls. They start as null
 * before any dynamic initializer runs, so a call through one is valid only after it has been set.
 * Nothing here owns or deletes the objects behind them.
 */
#include "Controls.h"

CAsyncSendControl* g_pAsyncSendControl = nullptr;
CCabinetControl* g_pCabinetControl = nullptr;
CCabinetLibControl* g_pCabinetLibControl = nullptr;
CCanvasControl* g_pCanvasControl = nullptr;
CConfigControl* g_pConfigControl = nullptr;
CDynaColorControl* g_pDynaColorControl = nullptr;
CInputSignalControl* g_pInputSignalControl = nullptr;
COSCMControl* g_pOSCMControl = nullptr;
COutputPortControl* g_pOutputPortControl = nullptr;
CPrcBasicControl* g_pPrcBasicControl = nullptr;
CPrcOtherControl* g_pPrcOtherControl = nullptr;
CPreferenceControl* g_pPreferenceControl = nullptr;
CPresetControl* g_pPresetControl = nullptr;
CProjectManageControl* g_pProjectManageControl = nullptr;
CProtocalControl* g_pProtocalControl = nullptr;
CReceiverControl* g_pReceiverControl = nullptr;
CRuntimeControl* g_pRuntimeControl = nullptr;
CScalerControl* g_pScalerControl = nullptr;
