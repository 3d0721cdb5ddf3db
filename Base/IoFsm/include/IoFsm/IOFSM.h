// IOFSM: the I/O state machine. It owns the I/O module objects of this
// application module and runs the I/O cycle:
//
//     tick (master) or SYNC on net 0 (others)
//       -> cycle start: startCycle on every module, SYNC on net 0 (master)
//          and net 1, read window           (Read)
//     tick -> end of read: the sync processes' cyclic work is released for
//          the calculation window            (Calculation)
//     tick -> write phase: every module writes its outputs; end of cycle:
//          the post-run work is released      (Idle)
//
// The next cycle is timed from the cycle start, so the cycle does not drift.
// While sync supervision is on and IoSyncPerformance is enabled at a cycle's
// start, the cycle notes the processor load at its start, at the read end
// and at the write start, and records the three at its end.
// An output time-out, a lost unit (alive flag false while armed) or a
// disable-output mail make the emergency stop, once: the modules freeze and
// the NMT command stop remote node goes to every node of both nets.
//
// Every operation runs under the recursive mutex "IOFSM"; the module
// objects are touched under it alone. The timer, the clock and the CAN
// functions are given at construction (IoFsmSetup), so that tests drive the
// machine on a manual clock.
#ifndef IOFSM_IOFSM_H
#define IOFSM_IOFSM_H

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "Hw/os_shell_mailbox.h"
#include "IoFsm/IoSyncPerformance.h"
#include "ZelBasic/ITimeStampProvider.h"
#include "ZelBasic/StopWatch.h"
#include "ZelGeneral/can/UnitStatusClient.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class CanMail;
class DbParamOrder;
class IIoCan;
class IOBase;
struct VoIoDccmPacket;
class IOState;

// The cycle timer: one expiry per start, as a tick of the machine.
class IIoCycleTimer {
public:
    virtual ~IIoCycleTimer();
    virtual void start(std::uint32_t milliseconds) = 0;
};

struct IoFsmSetup {
    bool master = true;
    std::int32_t intervalMs = 200;
    // Required, not owned.
    IIoCan* can = nullptr;
    IIoCycleTimer* timer = nullptr;
    // The mailbox the SYNC of net 0 is registered for on a non-master.
    OSH_Mailbox canTaskMailbox = nullptr;
    // The I/O process; the sender of the output time-out mails.
    ProcessIdent process;
    // Millisecond ticks; null takes the OS shell's.
    std::uint32_t (*ticks)() = nullptr;
    // Whether the configuration is loaded, and the pause between two looks;
    // null takes the configurations' own flag and the OS shell's sleep.
    std::function<bool()> configurationLoaded;
    std::function<void(std::uint32_t)> sleep;
    // The processor load in percent, noted while the cycle statistics are
    // on; null takes the OS shell's.
    std::function<double()> cpuLoad;
    UnitStatusClient unitStatus;
};

class IOFSM {
public:
    static constexpr std::int32_t kDefaultReadShare = 32;
    static constexpr std::int32_t kDefaultCalculationShare = 34;

    explicit IOFSM(const IoFsmSetup& setup);
    ~IOFSM();
    IOFSM(const IOFSM&) = delete;
    IOFSM& operator=(const IOFSM&) = delete;

    // Net 0 or 1, under the module's number; the machine owns it. A second
    // module under one number, or another net, is a failed check and the
    // module is dropped.
    void addModule(std::int32_t net, std::unique_ptr<IOBase> module);
    // A module that someone else owns (the I/O table's custom modules).
    void addForeignModule(std::int32_t net, IOBase* module);
    // The serial-line module (at most one, a second is a failed check): it
    // is started, cycled, written and stopped with the others.
    void setSerialModule(std::unique_ptr<IOBase> module);
    bool hasSerialModule() const;

    // Once, before the first tick: init and postInit of the modules, then
    // the first timer (3000 ms on the master, 1000 ms otherwise).
    void start();

    void onCanMail(CanMail& mail);
    // A packet of the serial line: status, analog and digital packets go to
    // the serial module, the input packets only in the read window unless
    // the module takes them at any time.
    void onSerialPacket(const VoIoDccmPacket& packet);
    void onTick();
    void onParameterChange(DbParamOrder& order);
    void onSyncRegister();
    void onSyncReady();
    void onPostRunReady();

    void setInterval(std::int32_t milliseconds);
    void setShares(std::int32_t readShare, std::int32_t calculationShare);
    void setAlive(bool alive);
    void setOutputSupervision(bool on);
    void armAliveSupervision();
    void emergencyStop();

    bool isMaster() const { return m_master; }
    bool isEmergencyStopDone() const { return m_emergencyStopDone; }
    std::int32_t getCurrentInterval() const { return m_currentInterval; }
    const char* getStateName() const;

private:
    friend class IOInitState;
    friend class IOIdleState;
    friend class IOReadState;
    friend class IOCalculationState;
    friend class IOState;

    typedef std::map<std::int32_t, IOBase*> ModuleMap;

    std::uint32_t now() const;
    void forEachModule(bool withNet0, const std::function<void(IOBase&)>& action);
    IOBase* findModule(const CanMail& mail) const;
    void dispatch(CanMail& mail);
    void dispatchInRead(CanMail& mail);
    void cycleStart();
    void endOfRead();
    void writePhase();
    void endOfCycle();
    void leaveInit();
    void sendSync(std::uint16_t net);
    void sendNmtStop(std::uint16_t net);
    void handleOutputTimeout(const char* text, std::int32_t id, std::int32_t element, std::int32_t unit);

    mutable std::recursive_mutex m_mutex;
    IIoCan& m_can;
    IIoCycleTimer& m_timer;
    OSH_Mailbox m_canTaskMailbox;
    ProcessIdent m_process;
    std::uint32_t (*m_ticks)();
    std::function<bool()> m_configurationLoaded;
    std::function<void(std::uint32_t)> m_sleep;
    std::function<double()> m_cpuLoad;
    UnitStatusClient m_unitStatus;

    bool m_alive = true;
    bool m_emergencyStopDone = false;
    bool m_aliveSupervisionArmed = false;
    std::int32_t m_calculationShare = kDefaultCalculationShare;
    std::int32_t m_readShare = kDefaultReadShare;
    bool m_syncSupervision = true;
    bool m_outputsEnabled = true;
    std::int32_t m_readWindow;
    std::int32_t m_calculationWindow = 250;
    bool m_newIntervalPending = true;
    std::int32_t m_requestedInterval;
    std::int32_t m_readyAfterRun = 0;
    std::int32_t m_currentInterval = 1000;
    std::uint32_t m_cycleStart = 0;
    std::int32_t m_registered = 0;
    std::int32_t m_readyInCalculation = 0;
    bool m_master;
    bool m_net1Cycle;
    std::int32_t m_missedSyncAllowance = 0;
    std::int32_t m_missedSyncCount = 0;
    bool m_selfStartedPending = false;
    std::int32_t m_syncGroup = 0;
    bool m_outputSupervision = true;
    bool m_started = false;
    // The statistics of the cycle under way (sync supervision on and
    // IoSyncPerformance enabled at its start) and its load samples.
    bool m_statisticsActive = false;
    // The cycle's ticks as time stamps (1000 a second), the clock of the
    // cycle's stop watches.
    class CycleTicks : public zel::time::ITimeStampProvider {
    public:
        explicit CycleTicks(const IOFSM& fsm) : m_fsm(fsm) {}
        zel::time::TimeStamp now() override { return zel::time::TimeStamp(m_fsm.now(), 1000, 0); }

    private:
        const IOFSM& m_fsm;
    };
    static void restartWatch(zel::time::StopWatch& watch);
    // Milliseconds.
    static std::uint32_t watchTime(zel::time::StopWatch& watch);
    // The cycle watch's time into the timing value at, while statistics are
    // active.
    void timeCycle(int at);
    // A sync process is ready in the phase whose count is ready (sync
    // supervision on): when it is the last registered one, the cycle watch's
    // time goes into the timing value at.
    void countReady(std::int32_t& ready, int at);
    // The timing values of the cycles with statistics (ms): 0 the module's
    // cycle starts, 1 the last input handled, 2 the inputs' handling in the
    // read window, 3 the sync processes ready in calculation, 4 the outputs
    // written, 5 the sync processes ready after run, 6 the sum of 1, 5, 4, 3.
    CycleTicks m_cycleTicks{*this};
    zel::time::StopWatch m_cycleWatch{m_cycleTicks, 0, 0};
    zel::time::StopWatch m_readWatch{m_cycleTicks, 0, 0};
    std::uint32_t m_timing[IoSyncPerformance::kValues] = {};
    double m_cycleStartLoad = 0.0;
    double m_readEndLoad = 0.0;
    double m_writeStartLoad = 0.0;
    ModuleMap m_net0;
    ModuleMap m_net1;
    std::vector<std::unique_ptr<IOBase>> m_owned;
    std::unique_ptr<IOBase> m_serialModule;
    IOState* m_state;
};

#endif
