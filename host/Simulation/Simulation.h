#pragma once

#include "Controls.h"
#include "DemoEquipment.h"
#include "DemoWalls.h"
#include "SimAsyncSendControl.h"
#include "SimCabinetControl.h"
#include "SimCabinetLibControl.h"
#include "SimCanvasControl.h"
#include "SimConfigControl.h"
#include "SimDynaColorControl.h"
#include "SimInputSignalControl.h"
#include "SimOSCMControl.h"
#include "SimOutputPortControl.h"
#include "SimPrcBasicControl.h"
#include "SimPrcOtherControl.h"
#include "SimPreferenceControl.h"
#include "SimReceiverControl.h"
#include "SimRuntimeControl.h"

/// All eighteen controls, in memory and safe from any thread. While it lives the g_p...Control pointers point into it,
/// so there is one at a time and it outlives the view area. It starts with an empty project.
class CSimulation
{
public:
    CSimulation();
    ~CSimulation();
    Q_DISABLE_COPY_MOVE(CSimulation)

    // Loading replaces the project and the hardware and starts a new undo history. The cabinet library, the
    // preferences, the current view and the zoom stay.
    void LoadEmptyWall() { Load(MakeEmptyWall()); }
    void LoadSampleWall() { Load(MakeSampleWall()); }
    void LoadGeneratedWall(int nCabinets, int nGroupSize = 0) { Load(MakeGeneratedWall(nCabinets, nGroupSize)); }
    /// The present project becomes the undo baseline.
    void ResetHistory();

    CSimRuntimeControl& Runtime() { return m_runtime; }
    CSimCabinetControl& Cabinets() { return m_cabinets; }
    CSimCanvasControl& Canvas() { return m_canvas; }
    CSimCabinetLibControl& CabinetLib() { return m_cabinetLib; }
    CSimPreferenceControl& Preferences() { return m_preferences; }
    CSimInputSignalControl& InputSignals() { return m_inputSignals; }
    CSimOutputPortControl& OutputPorts() { return m_outputPorts; }
    CSimReceiverControl& Receivers() { return m_receivers; }
    CSimPrcBasicControl& Processor() { return m_processor; }
    CSimOSCMControl& OSCM() { return m_oscm; }
    CSimDynaColorControl& DynaColor() { return m_dynaColor; }
    CSimAsyncSendControl& AsyncSend() { return m_asyncSend; }

private:
    void Load(SWall wall);
    void PublishControls(bool bPublish);

    SSimState m_state;
    CSimRuntimeControl m_runtime{m_state};
    CSimCabinetControl m_cabinets{m_state};
    CSimCanvasControl m_canvas{m_state};
    CSimCabinetLibControl m_cabinetLib{m_state};
    CSimPreferenceControl m_preferences{m_state};
    CSimInputSignalControl m_inputSignals{m_state};
    CSimOutputPortControl m_outputPorts{m_state};
    CSimReceiverControl m_receivers{m_state};
    CSimPrcBasicControl m_processor{m_state};
    CSimPrcOtherControl m_testPattern{m_state};
    CSimOSCMControl m_oscm{m_state};
    CSimDynaColorControl m_dynaColor{m_state};
    CSimAsyncSendControl m_asyncSend{m_state};
    CSimControl<CProtocalControl, SUBJECT_PROTOCAL> m_protocal{m_state};
    CSimControl<CProjectManageControl, SUBJECT_PROJECT> m_projectManage{m_state};
    CSimControl<CPresetControl, SUBJECT_PRESET> m_preset{m_state};
    CSimConfigControl m_config;
    CScalerControl m_scaler;
};
