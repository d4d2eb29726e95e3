#pragma once

// The host sets all eighteen g_p...Control pointers before it creates the view area and keeps the objects alive until
// the view area is gone.

#include "AsyncSendControl.h"
#include "CabinetControl.h"
#include "CabinetLibControl.h"
#include "CanvasControl.h"
#include "ConfigControl.h"
#include "DynaColorControl.h"
#include "InputSignalControl.h"
#include "OSCMControl.h"
#include "OutputPortControl.h"
#include "PrcBasicControl.h"
#include "PrcOtherControl.h"
#include "PreferenceControl.h"
#include "PresetControl.h"
#include "ProjectManageControl.h"
#include "ProtocalControl.h"
#include "ReceiverControl.h"
#include "RuntimeControl.h"
#include "ScalerControl.h"
