#pragma once

#include "Dice.h"
#include "Simulation.h"

#include <atomic>
#include <thread>

/// While it lives, a second thread keeps changing the receivers, the ports and the settings, as a running wall does.
class CRandomWall
{
public:
    CRandomWall(CSimulation& simulation, unsigned nSeed);
    ~CRandomWall();
    Q_DISABLE_COPY_MOVE(CRandomWall)

private:
    void Run();
    void ChangeReading();
    void ChangeReceivers();
    void ChangePorts();
    void ChangeSettings();

    CSimulation& m_simulation;
    CDice m_dice;
    std::atomic<bool> m_bStop{false};
    std::thread m_thread;
};
