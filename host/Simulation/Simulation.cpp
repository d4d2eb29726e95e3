/*
 * Ties the controls to one shared state, swaps whole walls into it and publishes the controls
 * through the global pointers. The constructor publishes last, so nobody reaches a control through
 * them before a project is loaded.
 */
#include "Simulation.h"

CSimulation::CSimulation()
{
    m_state.library = MakeDemoLibrary();
    LoadEmptyWall();
    PublishControls(true);
}

CSimulation::~CSimulation()
{
    PublishControls(false);
}

void CSimulation::ResetHistory()
{
    m_state.Change({SUBJECT_RUNTIME}, [&] {
        // Without steps to drop, undo and redo look the same as before, so nobody is notified.
        const bool bHadSteps = m_state.history.CanUndo() || m_state.history.CanRedo();
        m_state.history.Reset(m_state.project);
        return bHadSteps;
    });
}

void CSimulation::Load(SWall wall)
{
    // One lock covers all replacements, so no thread sees the new project with the old hardware.
    m_state.Locked([&] {
        m_state.project = std::move(wall.project);
        m_state.equipment = std::move(wall.equipment);
        m_state.receiverList.reset();
        m_state.history.Reset(m_state.project);
        // The list starts with the top layer, so this picks the bottom one. A wall needs at least
        // one layer and one port, because constLast and constFirst require a list that is not
        // empty.
        m_state.currentLayerId = m_state.GetLayerList().constLast().id;
        m_state.nCurrentPort = m_state.equipment.ports.constFirst().nPort;
        m_state.bArrayPatternDirty = true;
    });
    // Sent after the lock is released, since observers may call getters that take the same mutex.
    m_state.Notify({SUBJECT_PROJECT, SUBJECT_RUNTIME, SUBJECT_CABINET, SUBJECT_CANVAS, SUBJECT_INPUT_SIGNAL,
                    SUBJECT_OUTPUT_PORT, SUBJECT_RECEIVER, SUBJECT_PRC_BASIC, SUBJECT_PROTOCAL, SUBJECT_DYNA_COLOR});
}

void CSimulation::PublishControls(bool bPublish)
{
    const auto publish = [bPublish](auto*& pGlobal, auto& control) { pGlobal = bPublish ? &control : nullptr; };
    publish(g_pAsyncSendControl, m_asyncSend);
    publish(g_pCabinetControl, m_cabinets);
    publish(g_pCabinetLibControl, m_cabinetLib);
    publish(g_pCanvasControl, m_canvas);
    publish(g_pConfigControl, m_config);
    publish(g_pDynaColorControl, m_dynaColor);
    publish(g_pInputSignalControl, m_inputSignals);
    publish(g_pOSCMControl, m_oscm);
    publish(g_pOutputPortControl, m_outputPorts);
    publish(g_pPrcBasicControl, m_processor);
    publish(g_pPrcOtherControl, m_testPattern);
    publish(g_pPreferenceControl, m_preferences);
    publish(g_pPresetControl, m_preset);
    publish(g_pProjectManageControl, m_projectManage);
    publish(g_pProtocalControl, m_protocal);
    publish(g_pReceiverControl, m_receivers);
    publish(g_pRuntimeControl, m_runtime);
    publish(g_pScalerControl, m_scaler);
}
