/*
 * Keeps changing the simulation from a thread of its own, from construction until the destructor
 * has joined it. Three turns in four alter a single receiver's reading; the others replace the
 * receivers, the ports or the settings. The simulation is used by the main thread at the same
 * time, so whatever is called here has to allow that. The dice belong to this thread alone and
 * need no lock.
 */
#include "RandomWall.h"

namespace {

constexpr int kBusyPorts = 4;
constexpr int kMaxReceiversPerPort = 24;
constexpr int kMaxPauseMs = 40;

} // namespace

// The thread starts while the members are being initialised. It has to stay the last member, so
// that the dice and the stop flag exist before Run uses them.
CRandomWall::CRandomWall(CSimulation& simulation, unsigned nSeed)
    : m_simulation(simulation)
    , m_dice(nSeed)
    , m_thread(&CRandomWall::Run, this)
{
}

CRandomWall::~CRandomWall()
{
    // Run looks at the flag once per turn, so the join may last for a change and a pause of up to
    // 40 ms. After it the wall stands still.
    m_bStop = true;
    m_thread.join();
}

void CRandomWall::Run()
{
    using Self = CRandomWall;
    while (!m_bStop) {
        if (m_dice.Percent(75))
            ChangeReading();
        else
            (this->*m_dice.Pick({&Self::ChangeReceivers, &Self::ChangePorts, &Self::ChangeSettings}))();
        std::this_thread::sleep_for(std::chrono::milliseconds(m_dice.Between(0, kMaxPauseMs)));
    }
}

void CRandomWall::ChangeReading()
{
    // ChangeReceivers fills positions from 0 to 23 at most, and often fewer, so the position drawn
    // here may belong to no receiver.
    const int nPort = m_dice.Between(0, kBusyPorts - 1);
    m_simulation.Receivers().EditReceiver(nPort, m_dice.Between(0, kMaxReceiversPerPort),
                                          [this](SReceiverMonitorInfo& card) {
                                              card.m_bHasTemperature = m_dice.Percent(90);
                                              card.m_dTemperature = m_dice.Between(-30, 110);
                                              card.m_dHumidity = m_dice.Between(0, 100);
                                              card.m_nCableErrors = m_dice.Pick({0, 0, 3, 100000});
                                              card.m_nWorkTime += 1000;
                                              card.m_mapFans[0].m_bPresent = m_dice.Percent(80);
                                          });
}

void CRandomWall::ChangeReceivers()
{
    QList<SReceiverMonitorInfo> receivers;
    for (int nPort = 0; nPort < kBusyPorts; ++nPort) {
        const int nCount = m_dice.Between(0, kMaxReceiversPerPort);
        for (int nPosition = 0; nPosition < nCount; ++nPosition)
            receivers.append(MakeDemoReceiver(nPort, nPosition, m_dice.Pick({DEMO_TYPE_SQUARE, DEMO_TYPE_LARGE})));
    }
    // One time in ten the wall loses all its receivers at once.
    m_simulation.Receivers().SetReceivers(m_dice.Percent(90) ? receivers : QList<SReceiverMonitorInfo>());
}

void CRandomWall::ChangePorts()
{
    const QList<int> usual{0, 1, 2, 3, 4, 5, 6, 7};
    // The last of the unusual lists has none of the ports 0 to 3, so receivers can sit on ports
    // that are not listed.
    m_simulation.OutputPorts().SetPorts(m_dice.Percent(85) ? usual : m_dice.Pick({QList<int>{}, {0, 1}, {16, 17, 31}}));
    m_simulation.OutputPorts().SetPortOnline(m_dice.Between(0, kBusyPorts), m_dice.Percent(50));
}

void CRandomWall::ChangeSettings()
{
    SHealthMonitorParam param;
    // Reads the current settings first, so that the fields not drawn below keep their values.
    g_pPrcBasicControl->GetHealthMonitorParam(param);
    param.bInputCheck = m_dice.Percent(80);
    param.bFanCheck = m_dice.Percent(50);
    param.nTemperatureLimit = m_dice.Between(0, 90);
    m_simulation.Processor().SetHealthMonitorParam(param);
    m_simulation.Preferences().SetFahrenheit(m_dice.Percent(50));
    m_simulation.Preferences().SetShowTopologyIndex(m_dice.Percent(50));
    m_simulation.InputSignals().SetSignalValid(m_dice.Pick(m_simulation.InputSignals().GetSignals()),
                                               m_dice.Percent(70));
}
