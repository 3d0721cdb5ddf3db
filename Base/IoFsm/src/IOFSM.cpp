/*
 * Runs the cyclic I/O of the unit over the modules of two CAN nets and an optional serial module.
 * Ticks, mails and sync answers go to the current state object under one recursive lock. The phase
 * methods belong in the order cycleStart, endOfRead, writePhase, endOfCycle: cycleStart opens the
 * read window, endOfRead triggers the calculation of the sync processes, writePhase sends the
 * outputs and endOfCycle triggers the post-run. Each phase restarts the cycle watch and uses times
 * and counters left by the one before. Net 0 outputs are written only by the master.
 */
#include "IoFsm/IOFSM.h"

#include "Base/io/IOBase.h"
#include "Base/io/IoCycleInterval.h"
#include "Base/io/IoOutTimeoutException.h"
#include "Hw/OsShell.h"
#include "Hw/os_shell_time.h"
#include "IOState.h"
#include "IoFsm/IIoCan.h"
#include "IoFsm/IoSyncPerformance.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/database/Configuration.h"
#include "ZelGeneral/database/OutputTimeoutEvent.h"
#include "ZelGeneral/database/OutputTimeoutMail.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/event/IEventRegistry.h"
#include "ZelGeneral/event/SystemEventRegistry.h"
#include "ZelGeneral/process/ZelProcessBase.h"
#include "ZelGeneral/sync/SyncProcess.h"

namespace {

// The module type codes whose input PDOs are dropped while the unit is not
// operational.
bool isSupervisedIoType(std::int32_t type)
{
    switch (type) {
    case 0: case 1: case 3: case 6: case 11: case 12: case 13: case 20: case 21: case 22: case 23: case 24:
    case 30: case 31: case 32:
        return true;
    default:
        return false;
    }
}

// These are the CANopen function codes of transmit PDO 1 to 4: identifier 0x180 shifted right by 7
// gives 3, and 0x480 gives 9. The even codes between them belong to receive PDOs, which modules do
// not send.
bool isPdoCode(std::uint16_t code) { return code == 3 || code == 5 || code == 7 || code == 9; }

constexpr std::int32_t kOutputTimeoutReason = 12;

std::uint32_t ioFsmShellTicks() { return OSH_getTickCount(); }

} // namespace

IIoCycleTimer::~IIoCycleTimer() = default;

IOFSM::IOFSM(const IoFsmSetup& setup)
    : m_can(*setup.can), m_timer(*setup.timer), m_canTaskMailbox(setup.canTaskMailbox), m_process(setup.process),
      m_ticks(setup.ticks != nullptr ? setup.ticks : &ioFsmShellTicks),
      m_configurationLoaded(setup.configurationLoaded), m_sleep(setup.sleep), m_cpuLoad(setup.cpuLoad),
      m_unitStatus(setup.unitStatus),
      m_readWindow(setup.intervalMs * kDefaultReadShare / 100), m_requestedInterval(setup.intervalMs),
      m_master(setup.master), m_net1Cycle(true), m_state(&IOInitState::instance())
{
    // Hooks the setup leaves empty fall back to the program's own configuration state, sleep and
    // CPU load.
    if (!m_configurationLoaded) {
        m_configurationLoaded = [] { return Configuration::areConfigurationsLoaded(); };
    }
    if (!m_sleep) {
        m_sleep = [](std::uint32_t milliseconds) { zel::hw::OsShell::instance()->OSH_sleep(milliseconds); };
    }
    if (!m_cpuLoad) {
        m_cpuLoad = [] { return zel::hw::OsShell::instance()->OSH_getCpuLoad(); };
    }
    // Net 1 gets a sync only with 11-bit identifiers, and a net 0 with 29-bit identifiers takes
    // the master role away. Both must be settled before the receiver registration below and before
    // start, which depend on the role.
    m_net1Cycle = !m_can.is29Bit(1);
    m_master = m_master && !m_can.is29Bit(0);
    // A unit that is not master sends no sync on net 0, so it registers to receive the one sent
    // there.
    if (!m_master && m_canTaskMailbox != nullptr) {
        m_can.registerReceiver(m_canTaskMailbox,
                               CanMailHeader(0, canopen::kSyncFunction, true, CanMailHeader::kNoModule));
    }
    SyncProcess::setCycleTime(setup.intervalMs, m_syncGroup);
    IoSyncPerformance::instance().setShares(kDefaultReadShare, kDefaultCalculationShare);
}

IOFSM::~IOFSM() = default;

std::uint32_t IOFSM::now() const { return m_ticks(); }

void IOFSM::restartWatch(zel::time::StopWatch& watch)
{
    watch.reset();
    watch.start();
}

std::uint32_t IOFSM::watchTime(zel::time::StopWatch& watch)
{
    return static_cast<std::uint32_t>(watch.getTime() / 1000);
}

// Stores the time since the current phase began, because the cycle watch is restarted in each
// phase. Without statistics the slot keeps its old value.
void IOFSM::timeCycle(int at)
{
    if (m_statisticsActive) {
        m_timing[at] = watchTime(m_cycleWatch);
    }
}

// Counts one process as ready and takes the time when the last registered one answers. With 4
// registered, the fourth answer sets the slot; a fifth no longer matches and leaves it alone.
void IOFSM::countReady(std::int32_t& ready, int at)
{
    if (m_syncSupervision) {
        ++ready;
        if (ready == m_registered) {
            timeCycle(at);
        }
    }
}

const char* IOFSM::getStateName() const { return m_state->name(); }

// Takes ownership only of a module that the map accepted, which shows in the grown map size. A
// refused module (null, bad net or duplicate number) is destroyed on return, and no map entry
// points to it.
void IOFSM::addModule(std::int32_t net, std::unique_ptr<IOBase> module)
{
    IOBase* raw = module.get();
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const std::size_t before = (net == 0 ? m_net0 : m_net1).size();
    addForeignModule(net, raw);
    if ((net == 0 ? m_net0 : m_net1).size() != before) {
        m_owned.push_back(std::move(module));
    }
}

// Enters a module the caller keeps owning, so it must outlive its use here. The key is the module
// number of its CAN address; on a duplicate the first entry stays and the number is reported.
void IOFSM::addForeignModule(std::int32_t net, IOBase* module)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (module == nullptr || (net != 0 && net != 1)) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, net);
        return;
    }
    ModuleMap& map = net == 0 ? m_net0 : m_net1;
    const std::int32_t number = module->getCanAddress().module;
    if (!map.emplace(number, module).second) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, number);
    }
}

// There is room for one serial module; a second one is reported and destroyed, and the first stays
// in use.
void IOFSM::setSerialModule(std::unique_ptr<IOBase> module)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (module == nullptr || m_serialModule != nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    m_serialModule = std::move(module);
}

bool IOFSM::hasSerialModule() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_serialModule != nullptr;
}

// Packet types 2 to 4 pass in the read state; in other states only those the module itself
// declares as dispatched. This mirrors what dispatch and dispatchInRead do for PDOs.
void IOFSM::onSerialPacket(const VoIoDccmPacket& packet)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_serialModule == nullptr || packet.type < 2 || packet.type > 4) {
        return;
    }
    if (m_state == &IOReadState::instance() || m_serialModule->isSerialDispatched(packet.type)) {
        m_serialModule->onSerialPacket(packet);
    }
}

void IOFSM::forEachModule(bool withNet0, const std::function<void(IOBase&)>& action)
{
    if (withNet0) {
        for (auto& entry : m_net0) {
            action(*entry.second);
        }
    }
    for (auto& entry : m_net1) {
        action(*entry.second);
    }
    if (m_serialModule != nullptr) {
        action(*m_serialModule);
    }
}

// Initialises the modules once; further calls return at once. Net 0 modules are initialised only
// by the master, but postInit runs for them on every unit.
void IOFSM::start()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_started) {
        return;
    }
    m_started = true;
    for (auto& entry : m_net0) {
        if (m_master) {
            entry.second->init();
        }
        entry.second->postInit();
    }
    for (auto& entry : m_net1) {
        entry.second->init();
        entry.second->postInit();
    }
    if (m_serialModule != nullptr) {
        m_serialModule->init();
    }
    m_timer.start(m_master ? 3000 : 1000);
}

// Blocks the caller until the configuration is loaded, asking again after each sleep of 100, and
// only then lets the sync processes start. Only the master starts its timer here.
void IOFSM::leaveInit()
{
    while (!m_configurationLoaded()) {
        m_sleep(100);
    }
    SyncProcess::startSync(m_syncGroup);
    if (m_master) {
        m_timer.start(100);
    }
}

// This and the event methods below share the recursive lock, so events from different tasks are
// handled one after the other, while a state can call public methods of this class from inside its
// handler.
void IOFSM::onCanMail(CanMail& mail)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_state->onCanMail(*this, mail);
}

void IOFSM::onTick()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_state->onTick(*this);
}

void IOFSM::onParameterChange(DbParamOrder& order)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_state->onParameterChange(*this, order);
}

void IOFSM::onSyncRegister()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_state->onSyncRegister(*this);
}

void IOFSM::onSyncReady()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_state->onSyncReady(*this);
}

void IOFSM::onPostRunReady()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_state->onPostRunReady(*this);
}

// Module numbers are unique only within a net, so the net picks the map. Nets above 1 have no
// modules and give null.
IOBase* IOFSM::findModule(const CanMail& mail) const
{
    const ModuleMap& map = mail.net == 0 ? m_net0 : m_net1;
    if (mail.net > 1) {
        return nullptr;
    }
    const auto found = map.find(mail.module);
    return found != map.end() ? found->second : nullptr;
}

// Routes mail outside the read phase. Emergencies and SDO answers always reach their module, but a
// PDO only if the module declares its code as dispatched, as for a status frame that may come at
// any time.
void IOFSM::dispatch(CanMail& mail)
{
    if (mail.isBroadcast()) {
        return;
    }
    IOBase* module = findModule(mail);
    if (module == nullptr) {
        return;
    }
    if (mail.functionCode == canopen::kEmergencyFunction) {
        module->onEmergency(mail);
    } else if (mail.functionCode == canopen::kSdoAnswerFunction) {
        module->onSdo(mail);
    } else if (isPdoCode(mail.functionCode) && module->isDispatched(mail.functionCode)) {
        module->onPdo(mail);
    }
}

// In the read phase PDOs skip the isDispatched question of dispatch; other mail goes the normal
// way.
void IOFSM::dispatchInRead(CanMail& mail)
{
    if (mail.isBroadcast()) {
        return;
    }
    if (!isPdoCode(mail.functionCode)) {
        dispatch(mail);
        return;
    }
    IOBase* module = findModule(mail);
    if (module == nullptr) {
        return;
    }
    const std::int32_t type = ModuleInfoProvider::instance()->getModuleInfo()->getModuleTypeOf(mail.module);
    // Dropping the frame here means a supervised module that is not operational cannot pass off
    // its values as fresh inputs.
    if (isSupervisedIoType(type) && module->getUnitState() != canopen::kOperationalState) {
        return;
    }
    if (!m_statisticsActive) {
        module->onPdo(mail);
        return;
    }
    m_readWatch.start();
    module->onPdo(mail);
    m_readWatch.stop();
    // Overwritten with each PDO, so at the end of the phase it holds the time of the last one.
    m_timing[1] = watchTime(m_cycleWatch);
}

void IOFSM::sendSync(std::uint16_t net)
{
    CanMail sync(CanMailHeader(net, canopen::kSyncFunction, true, CanMailHeader::kNoModule));
    sync.length = 0;
    m_can.send(sync, false);
}

void IOFSM::sendNmtStop(std::uint16_t net)
{
    CanMail stop(CanMailHeader(net, canopen::kNmtFunction, true, CanMailHeader::kNoModule));
    stop.length = 2;
    stop.data[0] = canopen::kNmtStop;
    // Node number 0 addresses all nodes of the net in a CANopen NMT command.
    stop.data[1] = 0;
    m_can.send(stop, true);
}

void IOFSM::cycleStart()
{
    IoSyncPerformance& performance = IoSyncPerformance::instance();
    m_cycleStart = now();
    // The timer starts before the work below, so that work counts towards the read window instead
    // of lengthening it.
    m_timer.start(static_cast<std::uint32_t>(m_readWindow < 1 ? 1 : m_readWindow));
    // Processes that have not finished the post-run of the last cycle make this one late. The time
    // is taken before the statistics flag and the watch are renewed, so it still belongs to the
    // last cycle.
    if (m_syncSupervision && m_readyAfterRun < m_registered) {
        performance.countSyncLate();
        timeCycle(5);
    }
    if (m_syncSupervision) {
        m_statisticsActive = performance.isEnabled();
        if (m_statisticsActive) {
            m_cycleStartLoad = m_cpuLoad();
            restartWatch(m_cycleWatch);
            restartWatch(m_readWatch);
        }
    }
    forEachModule(true, [](IOBase& module) { module.startCycle(); });
    if (m_statisticsActive) {
        m_timing[0] = watchTime(m_readWatch);
        m_readWatch.stop();
        m_readWatch.reset();
    }
    if (m_serialModule != nullptr) {
        m_serialModule->poll();
    }
    // The syncs follow startCycle, so the modules have already dropped their old frames when the
    // PDOs answering the sync are handled.
    if (m_master) {
        sendSync(0);
    }
    if (m_net1Cycle) {
        sendSync(1);
    }
    if (m_statisticsActive) {
        m_calculationWindow = performance.calculationWindow(m_currentInterval);
        m_readWindow = performance.readWindow(m_currentInterval);
        return;
    }
    if (m_requestedInterval != m_currentInterval) {
        SyncProcess::setCycleTime(m_requestedInterval, m_syncGroup);
    }
    m_currentInterval = m_requestedInterval;
    zel::io::setCycleIntervalMs(m_currentInterval);
    // Shares are percentages in whole numbers: an interval of 50 with a share of 30 gives 15. An
    // interval of 3 gives 0, which the timer calls raise to 1. The timer of this cycle already
    // runs, so a new read window counts from the next cycle, the calculation window from this one.
    m_calculationWindow = m_currentInterval * m_calculationShare / 100;
    m_readWindow = m_currentInterval * m_readShare / 100;
}

void IOFSM::endOfRead()
{
    // Zeroed before the trigger, so that only answers to this run count when writePhase compares
    // them with the registered processes.
    m_readyInCalculation = 0;
    SyncProcess::triggerSync(m_syncGroup);
    m_timer.start(static_cast<std::uint32_t>(m_calculationWindow < 1 ? 1 : m_calculationWindow));
    if (m_statisticsActive) {
        m_readEndLoad = m_cpuLoad();
        m_timing[2] = watchTime(m_readWatch);
        restartWatch(m_cycleWatch);
    }
    bool complete = true;
    // The call stands before the && so that every module is asked even after one was incomplete;
    // isInputComplete also does work, such as setting item states or sending polls.
    forEachModule(true, [&complete](IOBase& module) { complete = module.isInputComplete() && complete; });
    if (!complete) {
        IoSyncPerformance::instance().countInputsIncomplete();
    }
}

// Announces the timed-out output by assert, local event and mail to the subscribers, and sets the
// start state, before the emergency stop freezes the modules.
void IOFSM::handleOutputTimeout(const char* text, std::int32_t id, std::int32_t element, std::int32_t unit)
{
    printHook("%s\n", text);
    DebugInfo::reportAssertFormatted("IOFSM", 1090, "%d [%d]", id, element);
    const DataBaseIdent ident(id, unit, element);
    zel::events::SystemEventRegistry::instance()->getLocalDispatcher()->dispatch(
        boost::intrusive_ptr<zel::events::Event>(new zel::exception::OutputTimeoutEvent(ident)));
    zel::exception::OutputTimeoutMail mail;
    mail.set(ident);
    ZelProcessBase::sendToSubscribers(m_process, mail);
    Configuration::setStartState(kOutputTimeoutReason);
    emergencyStop();
}

void IOFSM::writePhase()
{
    if (m_syncSupervision && m_readyInCalculation < m_registered) {
        IoSyncPerformance::instance().countCalculationLate();
        timeCycle(3);
    }
    if (m_statisticsActive) {
        m_writeStartLoad = m_cpuLoad();
        restartWatch(m_cycleWatch);
    }
    // Checked before the outputs are written, so a missing alive signal freezes the modules in
    // this same phase.
    if (m_aliveSupervisionArmed && !m_alive && !m_emergencyStopDone) {
        emergencyStop();
    }
    if (m_outputsEnabled) {
        // A timeout in one module ends the whole pass: the modules after it, including later nets,
        // are not written in this cycle.
        try {
            if (m_master) {
                for (auto& entry : m_net0) {
                    entry.second->writeUnlessFrozen();
                }
            }
            for (auto& entry : m_net1) {
                entry.second->writeUnlessFrozen();
            }
            if (m_serialModule != nullptr) {
                m_serialModule->writeUnlessFrozen();
            }
        } catch (const zel::iofsm::IoOutTimeoutException& timeout) {
            const DataBaseIdent& ident = timeout.getIdent();
            handleOutputTimeout(timeout.what(), ident.id, ident.index, ident.unit);
        }
        timeCycle(4);
    }
    if (m_statisticsActive) {
        m_timing[6] = m_timing[1] + m_timing[5] + m_timing[4] + m_timing[3];
        IoSyncPerformance::instance().record(m_timing);
    }
    // The rest is measured from the cycle start, so delays inside the phases do not add up. With
    // start 1000, interval 100 and now 1070, 30 remain; at 1105 the result is -5, which counts as
    // an overrun and continues after 1.
    std::int32_t remaining = OSH_tickDiff(m_cycleStart + static_cast<std::uint32_t>(m_currentInterval), now());
    if (remaining <= 0) {
        IoSyncPerformance::instance().countOverrun();
        remaining = 1;
    }
    if (m_master) {
        // The master always times its next cycle itself. Another unit does so only with a net 1
        // cycle and while its missed-sync count is below the allowance; beyond that no timer is
        // started here.
        m_timer.start(static_cast<std::uint32_t>(remaining));
    } else if (m_net1Cycle && m_missedSyncCount < m_missedSyncAllowance) {
        ++m_missedSyncCount;
        m_selfStartedPending = true;
        m_timer.start(static_cast<std::uint32_t>(remaining));
    }
    // Taken over after the remaining time was computed, so the running cycle still ends by the old
    // interval.
    if (m_newIntervalPending) {
        m_currentInterval = m_requestedInterval;
        m_newIntervalPending = false;
        m_calculationWindow = m_currentInterval * m_calculationShare / 100;
    }
}

void IOFSM::endOfCycle()
{
    if (m_statisticsActive) {
        IoSyncPerformance::instance().recordLoads(m_writeStartLoad, m_readEndLoad, m_cycleStartLoad);
        restartWatch(m_cycleWatch);
    }
    // Zeroed before the trigger, as the next cycleStart checks this count for post-run answers.
    m_readyAfterRun = 0;
    SyncProcess::triggerPostRunSync(m_syncGroup);
}

// Only notes the request; the running cycle is not disturbed. Zero and negative values are
// reported and leave the old interval.
void IOFSM::setInterval(std::int32_t milliseconds)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (milliseconds <= 0) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, milliseconds);
        return;
    }
    m_requestedInterval = milliseconds;
    m_newIntervalPending = true;
}

void IOFSM::setShares(std::int32_t readShare, std::int32_t calculationShare)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // The two shares may not exceed the interval together; what they leave is the time to write.
    // Shares of 50 and 40 leave 10 percent.
    if (readShare < 0 || calculationShare < 0 || readShare + calculationShare > 100) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "%d %d", readShare, calculationShare);
        return;
    }
    m_readShare = readShare;
    m_calculationShare = calculationShare;
    IoSyncPerformance::instance().setShares(readShare, calculationShare);
}

void IOFSM::setAlive(bool alive)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_alive = alive;
}

void IOFSM::armAliveSupervision()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_aliveSupervisionArmed = true;
}

// Net 0 is left out unless this unit is master, in step with writePhase, which writes it only
// then.
void IOFSM::setOutputSupervision(bool on)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_outputSupervision = on;
    if (m_master) {
        for (auto& entry : m_net0) {
            entry.second->setOutputSupervision(on);
        }
    }
    for (auto& entry : m_net1) {
        entry.second->setOutputSupervision(on);
    }
    if (m_serialModule != nullptr) {
        m_serialModule->setOutputSupervision(on);
    }
}

// Acts once: the flag is set first, so later calls, such as one for a timeout after the alive
// check, return at once. Modules are frozen before the NMT stop goes out on their net.
void IOFSM::emergencyStop()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_emergencyStopDone) {
        return;
    }
    m_emergencyStopDone = true;
    printHook("Emergency stop in IOFSM\n");
    if (m_master) {
        for (auto& entry : m_net0) {
            entry.second->freezeOnEmergencyStop();
        }
        sendNmtStop(0);
    }
    for (auto& entry : m_net1) {
        entry.second->freezeOnEmergencyStop();
    }
    if (m_serialModule != nullptr) {
        m_serialModule->freezeOnEmergencyStop();
    }
    sendNmtStop(1);
}
