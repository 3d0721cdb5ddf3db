#include "DrillCycleRig.h"

#include <vector>

#include "CountingDataBase.h"
#include "Diagnostics/IDiagnostics.h"
#include "Diagnostics/LubeMotor/ILubeMotorDiagnostics.h"
#include "DiagnosticsTest/ReadyLubeDiagnostics.h"
#include "DrillControl/DrillFeedControlFsm.h"
#include "DrillControlTest/DrillFakes.h"
#include "DrillControlTest/MachinePosition.h"
#include "DrillControl/IThrust.h"
#include "Gearbox/IGearControl.h"
#include "Gearbox/IKeyLed.h"
#include "MainDrillFSM/DrillCommandBroker.h"
#include "MainDrillFSM/DrillInput.h"
#include "MainDrillFSM/DrillingState.h"
#include "MainDrillFSM/IThrustCylinderSensors.h"
#include "MainDrillFSM/JogInput.h"
#include "MainDrillFSM/JogInputManager.h"
#include "MainDrillFSM/ManAutDrillFSM.h"
#include "MainDrillFSM/ManAutDrillFSMBuilder.h"
#include "MainDrillFSM/RBDrillActions.h"
#include "MainDrillFSM/ThrustLeverChangeSpeed.h"
#include "MainDrillFSM/TraversePositions.h"
#include "MotorControlFSM/IAuxValve.h"
#include "MotorControlFSM/IMotorKeyLed.h"
#include "MotorControlFSM/IWarningBeaconActions.h"
#include "MotorControlFSM/LubeMotorControlFSM.h"
#include "MotorControlFSM/MotorResources.h"
#include "MotorControlFSM/MotorStatusBarMail.h"
#include "MotorControlFSM/ThrustMotorControlFSM.h"
#include "MotorControlFSM/WarningBeaconMachine.h"
#include "PeripheralDevices/WarningBeaconRequests.h"
#include "QuorSystem/IEventReport.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommonTest/ItemOrders.h"
#include "HydDriveTest/QuietDrive.h"
#include "RotationMotorFSM/RMFSM.h"
#include "Tools/IDebugLogger.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/database/DbParamOrderMailHandler.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"
#include "ZelGeneral/datapoint/DbDatapointServer.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMailbox.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelBasic/ModuleInfoProvider.h"

namespace drillbench {

namespace {

using rigc::test::boolOrder;
using rigc::test::longOrder;

// Simulated time in milliseconds, advanced only by cycle. No wall clock is involved, so a run
// repeats with the same times: starting at 1000, the first cycle runs at 1200 and the tenth at
// 3000. The counter is shared by the whole program, so a second rig would advance it as well.
std::uint32_t g_ticks = 1000;
// Handed out as a function pointer to the motor machines, the beacon and the main machine, so that
// all of them measure time on the same counter.
std::uint32_t rigTicks()
{
    return g_ticks;
}

// The drill context's event service, on one thread: what a cycle
// dispatches or publishes is handed to every handler after the cycle.
class RigEventService : public zel::events::IEventService {
public:
    using EventPtr = boost::intrusive_ptr<zel::events::Event>;
    void dispatch(const EventPtr& event) override { m_queue.push_back(event); }
    zel::thread::IThread* getThread() const override { return nullptr; }
    bool isOwnThread() const override { return true; }
    // Does not wait: the event is only queued, and its handlers run at the next deliver. A caller
    // must not count on the result when this returns.
    void dispatchAndWait(const EventPtr& event) override { dispatch(event); }
    void addEventHandler(zel::events::IEventHandler* h) override { m_handlers.push_back(h); }
    void removeEventHandler(zel::events::IEventHandler* h) noexcept override
    {
        // The slot is set to null instead of being erased, so a handler may remove itself or
        // another while deliver is walking the list: the indexes stay valid and deliver skips the
        // empty slot. A handler added twice loses both entries.
        for (auto& handler : m_handlers) {
            if (handler == h) {
                handler = nullptr;
            }
        }
    }
    // Subscriptions are not kept. Every event goes to every handler added by addEventHandler, and
    // each handler has to pick out the events that concern it.
    void subscribe(const boost::shared_ptr<zel::events::IEventSubscription>&) override {}
    void subscribe(zel::events::IEventSubscription*) override {}
    void unsubscribe(const boost::shared_ptr<zel::events::IEventSubscription>&) noexcept override {}
    void unsubscribe(zel::events::IEventSubscription*) noexcept override {}
    void publish(const EventPtr& event) override { m_queue.push_back(event); }
    void deliver()
    {
        // Both loops go by index and read the size afresh, because a handler may queue events or
        // add handlers, which can move the vectors' storage. An event queued during delivery is
        // handed out in this same call, so handlers that keep answering each other with new events
        // would never let it end.
        for (std::size_t i = 0; i < m_queue.size(); ++i) {
            // A counted copy rather than a reference into the queue: a handler that dispatches may
            // make the queue reallocate while this event is still in use.
            const EventPtr event = m_queue[i];
            for (std::size_t h = 0; h < m_handlers.size(); ++h) {
                if (m_handlers[h] != nullptr) {
                    m_handlers[h]->handle(*event);
                }
            }
        }
        // Cleared only after the loop, when the events queued by handlers have been delivered too.
        m_queue.clear();
    }

private:
    std::vector<EventPtr> m_queue;
    std::vector<zel::events::IEventHandler*> m_handlers;
};

class RigReport : public rb::IEventReport {
public:
    void reportState(std::int32_t, bool, const ProcessIdent&) override {}
    void report(std::int32_t, const ProcessIdent&) override {}
};

// The arguments of a log call are still evaluated by the caller, but nothing is formatted or
// written.
class RigLogger : public ruDedu::tools::IDebugLogger {
public:
    void print(const char*, ...) override {}
    void printXY(int, int, const char*, ...) override {}
};

// Permits everything; reports no error and no warning.
class RigDiagnostics : public IDiagnostics {
public:
    bool checkLeversAndDriveStart() override { return true; }
    bool driveHasNoError() override { return true; }
    bool driveHasError() override { return false; }
    bool driveIsMotorErrorClear() override { return true; }
    bool driveIsReady() override { return true; }
    bool driveIsAvailable() override { return true; }
    std::int32_t checkCollisionAndThrust() override { return 1; }
    bool isThrustReady() override { return true; }
    bool isThrustMotorRunning() override { return true; }
    bool isSecondaryConditionMet() override { return true; }
    bool isTertiaryConditionMet() override { return true; }
    bool thrustHasWarning() override { return false; }
    bool thrustHasError() override { return false; }
    bool checkLeversAndThrustStart() override { return true; }
    bool lubeHasWarning() override { return false; }
    bool lubeHasError() override { return false; }
    bool lubeCheckTemperature() override { return true; }
    bool update() override { return true; }
    bool checkWrenchesAndThrust() override { return true; }
    bool checkRotation1() override { return true; }
    bool checkRotationOnce1() override { return true; }
    bool checkRotation2() override { return true; }
    bool checkRotationOnce2() override { return true; }
    bool checkDrillStart() override { return true; }
    bool driveCheckRunningWithCondition() override { return true; }
    bool checkWrenchesAndGear() override { return true; }
    bool checkDrillContinue() override { return true; }
    bool checkMakeBreak1() override { return true; }
    bool checkGearAndRunningOnce1() override { return true; }
    bool checkMakeBreak2() override { return true; }
    bool checkGearAndRunningOnce2() override { return true; }
    bool checkMakeBreak3() override { return true; }
    bool checkGearAndRunningOnce3() override { return true; }
    void setFlag(bool flag) override { m_flag = flag; }
    bool getFlag() override { return m_flag; }
    bool driveIsFirstInputClear() override { return true; }
    bool driveIsSecondInputClear() override { return true; }
    bool isDriveMotorStartOk(bool) override { return true; }
    bool hasDriveMotorWarning() override { return false; }
    bool getHydDriveContactor() override { return true; }
    bool isHydDriveWorking() override { return true; }
    bool driveIsRunning() override { return true; }

private:
    // The one answer here that is not fixed: getFlag gives back what setFlag stored last, and
    // false before that.
    bool m_flag = false;
};

// The rotation drive: operation enabled (state 4) once powered.
class RigDrive : public hyddrivetest::QuietDrive {
public:
    // The target is taken over at once and the first argument is ignored, so a ramp costs no
    // cycles.
    void rampRpm(double, double target) override { rpm = target; }
    void setRpm(double value) override { rpm = value; }
    double rpm = 0.0;
};

class RigTorqueParameters : public rb::drillControl::ITorqueParameters {
public:
    double getTorqueStep(long) override { return 10.0; }
};

class RigPower : public IPowerManagement {
public:
    bool isPowerLimitReached() override { return false; }
};

// A lever at rest: rotation is never asked for through this input, and startDrilling commands
// through drillLever instead.
class RigRotationLever : public IRotationJogInput {
public:
    double pollRotationLever() override { return 0.0; }
    std::int32_t pollRotationValveCurrent(std::int32_t, std::int32_t) override { return 0; }
};

// Gear 1 stays engaged at ratio 1.0 and no shift is ever under way. The select calls are accepted
// without effect, so getCurrentGear still answers 1 after selectGear3.
class RigGears : public rb::gearbox::IGearControl {
public:
    void setMechGearbox(rb::gearbox::IMechGearbox*) override {}
    void setHydGearbox(rb::gearbox::IShiftableGearbox*) override {}
    void setPlanetGearbox(rb::gearbox::IGearbox*) override {}
    bool isGearEngaged() const override { return true; }
    void update() override {}
    void selectGear1() override {}
    void selectGear2() override {}
    void selectGear3() override {}
    long getCurrentGear() const override { return 1; }
    double getCurrentGearRatio() const override { return 1.0; }
    double getGearRatio(long) const override { return 1.0; }
    bool isShifting() const override { return false; }
    bool isShiftAllowed() override { return true; }
    void stopShift() override {}
    bool isRatioValid() const override { return true; }
};

class RigJogManager : public rb::drillfsm::IJogInputManager {
public:
    rb::drillfsm::IJogInputPanel& getJogInputPanel() override { return panel; }
    int getInputSource() override { return 1; }
    // Handed out by reference, so this manager has to outlive whoever keeps the panel.
    rb::drillfsm::JogInputIdle panel;
};

class RigJogPermission : public IJogFeedPermission {
public:
    bool isOkToJogFeed(int) override { return true; }
    bool isOkToAutoTraverse() override { return true; }
};

class RigKeyLed : public rb::gearbox::IKeyLed {
public:
    void ledOn(long) override {}
    void ledOff(long) override {}
    void setLed(long, long) override {}
};

class RigMotorKeyLed : public IMotorKeyLed {
public:
    void ledOn(std::int32_t) override {}
    void ledOff(std::int32_t) override {}
    void setLed(std::int32_t, std::int32_t) override {}
};

class RigAuxValve : public rb::motorcontrol::IAuxValve {
public:
    void request(std::int32_t) override {}
    void release(std::int32_t) override {}
    void releaseAll() override {}
};

class RigStatusBar : public IMotorStatusBarMail {
public:
    void send(std::int32_t, std::int32_t) override {}
};

class RigBeaconOutputs : public IWarningBeaconActions {
public:
    void setHorn(bool) override {}
    void setBeacon(bool) override {}
    // The same time for either argument: 2000 ms, which is ten cycles of kCycleMs.
    std::int32_t getHornTimeMs(bool) override { return 2000; }
};

// The feed valves: the pressure and flow valve currents, the feed
// direction and the traverse current on the rig's output items, each
// written when commanded.
class RigFeedValves : public rb::drillControl::IThrust {
public:
    // Keeps references only. The datapoints come from the server in Parts, which is therefore
    // declared ahead of the valves.
    RigFeedValves(zel::datapoint::LongDatapoint& pressure, zel::datapoint::LongDatapoint& flow,
                  zel::datapoint::BoolDatapoint& feedDown, zel::datapoint::BoolDatapoint& feedUp,
                  zel::datapoint::LongDatapoint& traverseCurrent, zel::datapoint::BoolDatapoint& thrustOn)
        : m_pressure(pressure), m_flow(flow), m_feedDown(feedDown), m_feedUp(feedUp),
          m_traverseCurrent(traverseCurrent), m_thrustOn(thrustOn)
    {
    }
    // Read from the item that feed and stop write, not from a flag of its own.
    bool isThrustOn() override { return m_thrustOn.get(); }
    std::int32_t pressure() const { return m_pressureCurrent; }
    // Returns the commanded current unchanged, without limiting it. Zero is the stopped traverse,
    // as stopTraverse uses it.
    long traverse(long current) override
    {
        m_traverseCurrent.set(static_cast<std::int32_t>(current));
        return current;
    }
    void stopTraverse() override { traverse(0); }
    long getTraverseCurrent() override { return m_traverseCurrent.get(); }
    void setFlow(long flow) override { m_flow.set(static_cast<std::int32_t>(flow)); }
    void setPressure(long pressure) override
    {
        // The copy is what RigCylinderSensors reads, so the rod pressure follows a new command
        // without a detour through the database item.
        m_pressureCurrent = static_cast<std::int32_t>(pressure);
        m_pressure.set(m_pressureCurrent);
    }
    // Ends the feed in both directions. The traverse current is left as it is; stopTraverse is the
    // call for that.
    void stop() override
    {
        m_pressure.set(0);
        m_flow.set(0);
        m_feedDown.set(false);
        m_feedUp.set(false);
        m_thrustOn.set(false);
    }
    // Sets both currents, then exactly one of the two directions, then thrust on. For example
    // feed(400, 500, true) writes pressure 400, flow 500, down true and up false, and the sensors
    // then report a rod pressure of 200.
    void feed(long pressure, long flow, bool downwards) override
    {
        setPressure(pressure);
        setFlow(flow);
        m_feedDown.set(downwards);
        m_feedUp.set(!downwards);
        m_thrustOn.set(true);
    }

private:
    zel::datapoint::LongDatapoint& m_pressure;
    zel::datapoint::LongDatapoint& m_flow;
    zel::datapoint::BoolDatapoint& m_feedDown;
    zel::datapoint::BoolDatapoint& m_feedUp;
    zel::datapoint::LongDatapoint& m_traverseCurrent;
    zel::datapoint::BoolDatapoint& m_thrustOn;
    // The last current given to setPressure; until the first command it is 0, and so is the rod
    // pressure.
    std::int32_t m_pressureCurrent = 0;
};

// The cylinders follow the pressure valve: drilling downwards the rod side
// carries the feed force, half a bar per unit of the valve current, and the
// cap side is free, so that the drill feed control's regulation of the rod
// pressure closes its loop on the valve.
class RigCylinderSensors : public rb::drillControl::IThrustCylinderSensors {
public:
    explicit RigCylinderSensors(const RigFeedValves& valves) : m_valves(valves) {}
    double getCapPressure() override { return 0.0; }
    // Computed on each call from the valve's present current: 400 gives 200.0. There is no lag, so
    // the regulation sees the full effect of its last command at its next reading.
    double getRodPressure() override { return 0.5 * static_cast<double>(m_valves.pressure()); }
    // The filtered values equal the raw ones, which is why updating and resetting the filters has
    // nothing to do.
    double getCapPressureFiltered() override { return getCapPressure(); }
    double getRodPressureFiltered() override { return getRodPressure(); }
    void updateFilters() override {}
    void resetFilters() override {}
    bool areSensorsOk() override { return true; }

private:
    // Refers to the valves in Parts, which must be declared before the sensors.
    const RigFeedValves& m_valves;
};

// The drill context's process: its mailbox takes the items' change mails.
constexpr std::int32_t kRigProcess = 3990;

ProcessIdent rigProcess()
{
    ProcessMap* map = ProcessMap::instance();
    // The process map is a singleton that outlasts the rig, so the entry is added only when it is
    // not there yet and a second call finds it known.
    if (!map->isKnownProcess(kRigProcess, 0)) {
        map->add(ProcessMapEntry(kRigProcess, ModuleInfoProvider::instance()->getModuleInfo()->getModuleType(),
                                 "DrillBench"));
    }
    return ProcessIdent(kRigProcess);
}

// Returns a value only so that it can stand in the initialiser list of Parts: the registration
// then runs after the mailbox exists and before the datapoint server is built.
bool registerMailbox(const ProcessIdent& process, const ProcessMailbox& mailbox)
{
    MailServer::instance()->registerProcess(process, mailbox.getHandle());
    return true;
}

} // namespace

// Everything the rig is made of. Members are constructed in the order of their declaration, and
// many take the address of an earlier one, so the order matters: server before feedValves,
// feedValves before sensors, drillDirection before broker, events and beacon before the motors.
// Moving a member up can hand out something not yet constructed.
struct DrillCycleRig::Parts {
    Parts()
        : access(benchAccess()),
          process(rigProcess()),
          mailbox(MailboxSize{4096}, MailboxName{"DrillBenchMbx"}),
          registered(registerMailbox(process, mailbox)),
          server(&access, process, nullptr),
          feedValves(longPoint(DBI_OUT_R_THRUST_OIL_PRES), longPoint(DBI_OUT_R_THRUST_OIL_FLOW),
                     boolPoint(DBI_OUT_R_THRUST_CYL_FEED_DOWN), boolPoint(DBI_OUT_R_THRUST_CYL_FEED_UP),
                     longPoint(DBI_OUT_R_THRUST_CYL_TRAVERSE), boolPoint(DBI_GUI_THRUST_ON)),
          broker(drillDirection),
          changeSpeed(longPoint(DBI_DRI_FEED_PRES_MIN_CURRENT), longPoint(DBI_DRI_FEED_PRES_MAX_CURRENT),
                      longPoint(DBI_DRI_FEED_FLOW_MIN_CURRENT), longPoint(DBI_DRI_FEED_FLOW_MAX_CURRENT)),
          traversePositions(10, floatPoint(DBI_TRAVERSE_WRENCH_POS_TOLERANCE)),
          motorResources(false, true, true, &events, &boolPoint(DBI_HYDDRIVE_RUNNING),
                         &boolPoint(DBI_THRUST_MOTOR_RUNNING), &boolPoint(DBI_LUBE_MOTOR_RUNNING),
                         &boolPoint(DBI_DIESEL_ENGINE_ON)),
          thrustMotor(thrustMotorInputs()),
          lubeMotor(lubeMotorInputs()),
          beaconMachine(&beacon, &beaconOutputs, &rigTicks)
    {
    }

    // The collaborators both motors share, on the given start key.
    template <class Inputs>
    Inputs motorInputs(std::int32_t startKey)
    {
        // Runs while Parts is still being constructed, from the initialisers of the two motors.
        // Each member whose address is taken here has to be declared above them.
        Inputs in;
        in.statusBar = &statusBar;
        in.diagnostics = &diagnostics;
        in.eventReport = &report;
        in.eventService = &events;
        in.debugLogger = &logger;
        in.keyLed = &motorKeyLed;
        in.startKey = startKey;
        in.auxValve = &auxValve;
        in.ticks = &rigTicks;
        return in;
    }
    ThrustMotorControlFSM::Inputs thrustMotorInputs()
    {
        // Adds what only the thrust motor takes. The unload time of 200 ms is as long as one
        // cycle, and startDrilling runs two cycles before it checks the motor.
        auto in = motorInputs<ThrustMotorControlFSM::Inputs>(34);
        in.warningBeacon = &beacon;
        in.keepAuxValve = 1;
        in.unloadTimeMs = 200;
        return in;
    }
    LubeMotorControlFSM::Inputs lubeMotorInputs()
    {
        auto in = motorInputs<LubeMotorControlFSM::Inputs>(122);
        in.electricPump = true;
        return in;
    }

    // These three lookups give the server's datapoint for one of the rig's own items. Callers such
    // as RigFeedValves hold on to the reference, so the server has to stay alive as long as they
    // do.
    zel::datapoint::BoolDatapoint& boolPoint(std::int32_t id)
    {
        return server.getBoolDatapoint(zel::datapoint::DbDatapointConfig(DataBaseIdent::own(id)));
    }
    zel::datapoint::LongDatapoint& longPoint(std::int32_t id)
    {
        return server.getLongDatapoint(zel::datapoint::DbDatapointConfig(DataBaseIdent::own(id)));
    }
    zel::datapoint::FloatDatapoint& floatPoint(std::int32_t id)
    {
        return server.getFloatDatapoint(zel::datapoint::DbDatapointConfig(DataBaseIdent::own(id)));
    }

    DataBaseAccess& access;
    ProcessIdent process;
    ProcessMailbox mailbox;
    // Not a state to be queried: the member exists so that its initialiser registers the mailbox
    // at the right moment.
    bool registered;
    zel::datapoint::DbDatapointServer server;
    RigEventService events;
    RigReport report;
    RigLogger logger;
    RigDiagnostics diagnostics;
    RigDrive drive;
    RigTorqueParameters torque;
    RigPower power;
    RigRotationLever rotationLever;
    drilltest::FakeRotationDirection rotationDirection;
    RigGears gears;
    drilltest::HeldDrillInput drillLever;
    RigJogManager jogManager;
    RigJogPermission jogPermission;
    drilltest::FixedFastTraverse fastTraverse;
    drilltest::FakePenetrationRate penetrationRate{1.5};
    RigKeyLed keyLed;
    RigMotorKeyLed motorKeyLed;
    RigAuxValve auxValve;
    RigStatusBar statusBar;
    RigBeaconOutputs beaconOutputs;
    drilltest::FakeCylinders cylinders;
    drilltest::ZeroCompensation compensation;
    drilltest::FakeCrosshead crosshead{1000.0};
    drilltest::FakeHeight height{-5000.0};
    rb::test::ReadyLubeDiagnostics lube;
    drilltest::MachineLimits limits;
    drilltest::MachinePositionHolder positionLimits{limits};
    RigFeedValves feedValves;
    RigCylinderSensors sensors{feedValves};
    drilltest::FakeDirection drillDirection;
    DrillCommandBroker broker;
    ThrustLeverChangeSpeed changeSpeed;
    rb::autoTraverse::TraversePositions traversePositions;
    rb::motorcontrol::MotorResources motorResources;
    WarningBeaconRequests beacon;
    ThrustMotorControlFSM thrustMotor;
    LubeMotorControlFSM lubeMotor;
    WarningBeaconMachine beaconMachine;
    // Empty until the constructor has filled in the machine's inputs, which need the finished
    // Parts. cycle uses it without a check.
    std::unique_ptr<rb::application::rotmotor::RMFSM> rotationMotor;
    ManAutDrillFSMBuilder builder;
    // Set from the builder's result and not deleted here. cycle, isDrilling and stateName use it
    // unchecked, so they may run only after the build.
    ManAutDrillFSM* fsm = nullptr;
};

// The order counts: first the items are written, then the rotation motor is built, then the main
// machine that takes its pointer, and only then does the start sequence run cycles.
DrillCycleRig::DrillCycleRig() : m_parts(std::make_unique<Parts>())
{
    Parts& p = *m_parts;
    DataBaseAccess& db = p.access;
    // Pressure and flow currents both span 0 to 1000. At half a bar per unit, the full pressure
    // current stands for 500 bar on the rod side.
    db.setLong(DataBaseIdent::own(DBI_DRI_FEED_PRES_MIN_CURRENT), 0);
    db.setLong(DataBaseIdent::own(DBI_DRI_FEED_PRES_MAX_CURRENT), 1000);
    db.setLong(DataBaseIdent::own(DBI_DRI_FEED_FLOW_MIN_CURRENT), 0);
    db.setLong(DataBaseIdent::own(DBI_DRI_FEED_FLOW_MAX_CURRENT), 1000);
    db.setBool(DataBaseIdent::own(DBI_DRI_DRILL_FEED_CONTROL_ON), true);
    // Per drill mode: weight on bit ordered 200 kN, the operator's maximum
    // 300 kN, the regulation's bands (20 kN, 10 %) and its gains on the
    // pressure valve, and the valves' actuation ranges. The thrust lever
    // stands at 40 % pressure and 50 % flow.
    const std::pair<std::int32_t, double> perMode[] = {{DBI_DRI_BFC_ORDERED_WOB, 200.0},
                                                       {DBI_DRI_BFC_USER_MAX_WOB, 300.0},
                                                       {DBI_DRI_BFC_MIN_BELOW_ERR_ABSOLUTE, 20.0},
                                                       {DBI_DRI_BFC_MIN_ABOVE_ERR_ABSOLUTE, 20.0},
                                                       {DBI_DRI_BFC_MIN_BELOW_ERR_PERCENT, 10.0},
                                                       {DBI_DRI_BFC_MIN_ABOVE_ERR_PERCENT, 10.0},
                                                       {DBI_DRI_DFC_BITFORCE_PRESSURE_VALVE_P, 0.005},
                                                       {DBI_DRI_DFC_BITFORCE_PRESSURE_VALVE_I, 0.0005},
                                                       {DBI_DRI_PRESSURE_VALVE_MIN_ACTUATION_PERCENT, 10.0},
                                                       {DBI_DRI_PRESSURE_VALVE_MAX_ACTUATION_PERCENT, 100.0},
                                                       {DBI_DRI_FLOW_VALVE_MIN_ACTUATION_PERCENT, 10.0},
                                                       {DBI_DRI_FLOW_VALVE_MAX_ACTUATION_PERCENT, 100.0}};
    for (const auto& item : perMode) {
        // Each of the twelve settings is written for both modes, so the rig regulates alike
        // whichever is selected: the ordered weight on bit is 200.0 in mode 0 and in mode 1.
        for (std::int32_t mode : {0, 1}) {
            db.setFloat(DataBaseIdent(item.first, DataBaseIdent::kOwnUnitAtConstruction, mode), item.second);
        }
    }
    db.setFloat(DataBaseIdent::own(DBI_THRUST_LEVER_FEED_PRES), 40.0);
    db.setFloat(DataBaseIdent::own(DBI_THRUST_LEVER_FEED_FLOW), 50.0);
    db.setLong(DataBaseIdent::own(DBI_DRIVE_MOTOR_SELFHOLDING_TIMER), 5);
    db.setLong(DataBaseIdent::own(DBI_OUT_R_DRIVE_OIL_PRESSURE), 100);
    db.setFloat(DataBaseIdent::own(DBI_DRI_MAKEUP_HOLD_TIME), 2.0);

    // The rotation motor keeps the thrust outputs it is given without using
    // them.
    rb::application::rotmotor::RMFSM::Inputs rotation;
    // The main machine gets the same drive further down, so both see one speed and one state.
    rotation.drive = &p.drive;
    rotation.thrust = &p.feedValves;
    rotation.torqueParameters = &p.torque;
    rotation.gearControl = &p.gears;
    rotation.diagnostics = &p.diagnostics;
    rotation.powerManagement = &p.power;
    rotation.jogInput = &p.rotationLever;
    rotation.eventService = &p.events;
    rotation.eventReport = &p.report;
    rotation.debugLogger = &p.logger;
    rotation.rotationDirection = &p.rotationDirection;
    rotation.quickStopRampTime = 1.0;
    // Must agree with the step by which cycle advances the tick counter; both come from kCycleMs.
    // The same holds for the main machine's cycle time.
    rotation.cycleTimeMs = static_cast<std::int32_t>(kCycleMs);
    rotation.ticks = &rigTicks;
    p.rotationMotor = rb::application::rotmotor::buildRotationMotorFsm(nullptr, rotation);

    // All the pointers lead into Parts, which sits on the heap behind m_parts, so the addresses
    // stay valid for the rig's life.
    ManAutDrillFSMBuilder::Inputs in;
    in.eventService = &p.events;
    in.rotationMotor = p.rotationMotor.get();
    in.datapointServer = &p.server;
    in.eventReport = &p.report;
    in.debugLogger = &p.logger;
    in.feedValves = &p.feedValves;
    in.diagnostics = &p.diagnostics;
    in.jogFeedPermission = &p.jogPermission;
    // The input through which startDrilling plays the operator's lever.
    in.drillInputManager = &p.drillLever;
    in.jogInputManager = &p.jogManager;
    in.positionLimits = p.positionLimits.get();
    in.drillDirection = &p.drillDirection;
    in.fastTraverseCurrent = &p.fastTraverse;
    in.penetrationRateCalculation = &p.penetrationRate;
    in.motorResources = &p.motorResources;
    in.keyLed = &p.keyLed;
    in.thrustCylinderCalculations = &p.cylinders;
    // The sensors that follow the pressure valve, not a fixed fake: through them the feed control
    // sees the result of its own command.
    in.thrustCylinderSensors = &p.sensors;
    in.compensationTable = &p.compensation;
    in.rotationDirection = &p.rotationDirection;
    in.drillCommandBroker = &p.broker;
    in.thrustLeverChangeSpeed = &p.changeSpeed;
    in.heightPos = &p.height;
    in.crosshead = &p.crosshead;
    in.traversePositions = &p.traversePositions;
    in.rotationDrive = &p.drive;
    in.lubeDiagnostics = &p.lube;
    in.bitForceOptionFitted = true;
    in.drillFeedControlOption = true;
    in.cycleTimeMs = static_cast<int>(kCycleMs);
    in.ticks = &rigTicks;
    p.fsm = p.builder.build(in);
    // A failed start does not throw. The rig exists either way, and the caller has to look at
    // failure() before measuring anything.
    m_failure = startDrilling();
}

// Takes the rig through pumps, rotation and feed, and returns at the first step that is not
// reached, with a text naming it. It runs at most 53 cycles (2, up to 20, 1, up to 20, 10), or
// 10.6 s of simulated time.
std::string DrillCycleRig::startDrilling()
{
    Parts& p = *m_parts;
    DataBaseAccess& db = p.access;
    // The pumps: the lube and thrust motors start and run, the diesel engine
    // and the hydraulic drive run.
    p.lubeMotor.onItemChanged(longOrder(DBI_LUBE_MOTOR_SELFHOLDING_TIMER, 5));
    p.lubeMotor.onItemChanged(boolOrder(DBI_INP_V_HIGH_VOLTAGE_QUOR4, true));
    p.lubeMotor.start(0);
    // Given only after start, since a pump delivers oil flow once it turns.
    p.lubeMotor.onItemChanged(boolOrder(DBI_INP_V_LUBE_OIL_FLOW, true));
    p.thrustMotor.start(0);
    db.setBool(DataBaseIdent::own(DBI_INP_V_THRUST_PUMP_CONTACTOR), true);
    // These are the four items motorResources was built on; the bench writes them itself to report
    // all the pumps as running.
    for (std::int32_t id : {DBI_DIESEL_ENGINE_ON, DBI_LUBE_MOTOR_RUNNING, DBI_THRUST_MOTOR_RUNNING,
                            DBI_HYDDRIVE_RUNNING}) {
        db.setBool(DataBaseIdent::own(id), true);
    }
    // The rotation motor powered up, its drive enabled.
    p.rotationMotor->togglePower();
    // Set by hand right after the power request, so that the rotation motor's next cycle already
    // finds the drive enabled.
    p.drive.state = 4;
    // Two cycles, because a cycle handles change mails after its machines have run: what the first
    // one delivers can be acted on only in the second.
    cycle();
    cycle();
    // The motors are checked before the main machine, so that the text names the earlier step if
    // both are behind.
    if (p.lubeMotor.getCurrentState() != p.lubeMotor.onState() ||
        p.thrustMotor.getCurrentState() != p.thrustMotor.onState()) {
        return "the lube and thrust motors did not start";
    }
    if (p.fsm->getCurrentState() != p.fsm->getStates().mainStatePumpOn) {
        return "the main drill state machine is not in pump on: " + stateName();
    }

    // Rotation start with the lever held, then let go; then pilot feed.
    const auto hold = [&](int command, DrillingState* until) {
        // The state is tested before each cycle, so none is run if it is already reached. The
        // limit of 20 cycles, 4 s of simulated time, keeps a start that hangs from looping
        // forever.
        for (int i = 0; i < 20 && p.fsm->getCurrentState() != until; ++i) {
            // Set anew before every cycle, so that each one begins with the lever held.
            p.drillLever.command = command;
            cycle();
        }
        // Tested once more, as the loop also ends when the cycles are used up, and the last of
        // them may still have reached the state.
        return p.fsm->getCurrentState() == until;
    };
    if (!hold(5, p.fsm->getStates().ssDrillNoFeed)) {
        return "the rotation did not start: " + stateName();
    }
    // One cycle with the lever let go, so that the feed command comes as a new one and not as a
    // continuation of the rotation start.
    p.drillLever.command = 11;
    cycle();
    if (!hold(3, p.fsm->getStates().ssDrillForwardFeedAndRota)) {
        return "the pilot feed did not start: " + stateName();
    }
    // Lets go and runs on for ten cycles, or 2 s: the feed has to hold without the lever, and the
    // drill feed control gets time to become active.
    p.drillLever.command = 11;
    for (int i = 0; i < 10; ++i) {
        cycle();
    }
    // The state was reached above already; this asks whether it has lasted and whether the feed
    // control is active as well.
    if (!isDrilling()) {
        return "not drilling under the drill feed control: " + stateName();
    }
    // Empty means success, and the constructor stores it as the failure text.
    return std::string();
}

// Defaulted here and not in the header, because the unique_ptr needs the complete Parts to delete
// it.
DrillCycleRig::~DrillCycleRig() = default;

void DrillCycleRig::cycle()
{
    Parts& p = *m_parts;
    // Time moves first, so all machines of this cycle read the same tick.
    g_ticks += kCycleMs;
    // The motors run ahead of the main machine, which therefore works with their state of this
    // cycle and not of the previous one.
    p.rotationMotor->execute();
    p.lubeMotor.cycle();
    p.thrustMotor.cycle();
    p.beaconMachine.cycle();
    p.fsm->cycle();
    // Events go before the mails, so that an item written by an event handler can still have its
    // change mail handled in this cycle.
    p.events.deliver();
    // The change mails of the items written, to their subscribers.
    ZelMail mail;
    // Empties the mailbox, including mails that arrive while earlier ones are handled. Mails with
    // another message id are taken out and dropped.
    while (p.mailbox.tryReceive(mail)) {
        if (mail.getMsgId() == DbParamOrder::kMessageId) {
            p.server.handle(DbParamOrderMailEvent(0, mail));
        }
    }
}

bool DrillCycleRig::isDrilling() const
{
    const Parts& p = *m_parts;
    // The state alone is not enough, as it does not tell whether the drill feed control is doing
    // the feeding.
    return p.fsm->getCurrentState() == p.fsm->getStates().ssDrillForwardFeedAndRota &&
           p.builder.getDrillFeedControl()->isActive();
}

std::string DrillCycleRig::stateName() const
{
    const Parts& p = *m_parts;
    const DrillStates& s = p.fsm->getStates();
    // Compares by pointer with the states a start passes through or may end in. It serves the
    // failure texts, so a state that is not listed gives a general answer and no error.
    const std::pair<DrillingState*, const char*> names[] = {
        {s.mainStatePumpOff, "DMainStatePumpOff"},
        {s.mainStatePumpOn, "DMainStatePumpOn"},
        {s.stateDrillIdlePumpOn, "DStateDrillIdlePumpOn"},
        {s.ssDrillNoFeed, "DSSDrillNoFeed"},
        {s.ssDrillForwardFeed, "DSSDrillForwardFeed"},
        {s.ssDrillForwardFeedAndRota, "DSSDrillForwardFeedAndRota"},
        {s.ssDrillJamFeedStopped, "DSSDrillJamFeedStopped"}};
    for (const auto& name : names) {
        if (name.first == p.fsm->getCurrentState()) {
            return name.second;
        }
    }
    return "another state";
}

// Asks the control itself and not the valve's output item. The value describes regulated drilling
// only while isDrilling holds.
double DrillCycleRig::pressureActuation() const
{
    return m_parts->builder.getDrillFeedControl()->getPressureActuation();
}

} // namespace drillbench
