// DrillContext: the machine program's drill context (process 54), the one
// owner and driver of the machine functions. Its constructor has the
// machine built by a DrillMachineAssembly over the context's services (see
// there for the objects, their order and the machine options) and starts
// its active sync context "DrillContext". On that context's thread, every
// sync cycle:
//
//   part B, its own run-step handler (registered before any machine object
//   uses the event service): the dual-pulse speed sensor, the gear
//   control, the speed and torque calculation, the diagnostics, the pipe
//   loader, the wrenches, the stingers, the auxiliary valve, the water
//   system, the windscreen wiper, the load valve, the flashing warning
//   lights, the idle shutdown supervision, the penetration rate, the height
//   position, the automatic shutdown, the oil leakage supervision, the hole
//   length, the automatic drilling and its trigger, the jog input events,
//   the pipe loader's input events;
//   then the run-step handlers registered in between;
//   part A, the sync processor (registered at the sync adapter): the cycle's
//   mails, the main drill state machine, the lube, thrust and drive motors,
//   the warning beacon, the drill clock (the buttons' stop watch) shown in
//   DBI_DRI_STOP_WATCH, the two length sensors, the
//   hydraulic drive command, the rotation motor, the muck chute interlock,
//   the emergency-stop check;
//   post-run: once the drive motor, having been starting or running, is
//   neither, the lube motor is stopped.
//
// A mail thus acts on the objects of part A in the cycle that processes it,
// on those of part B from the next cycle on. Init entry subscribes the items
// of the main drill state machine, the rotation motor, the auxiliary valve,
// the hydraulic drive command, the position limits, the muck chute outputs
// and the force calculator; run entry prepares the main drill state machine
// and subscribes the motors'.
//
// Mails (message id: action):
//   -102 KeyMail                 publishes rb::EvOpPanelKeyPressed
//   -20  DbParamOrder            to the main drill state machine, the
//                                auxiliary valve, the drive, lube and thrust
//                                motors, the hydraulic drive command, the
//                                rotation motor, the position limits, the
//                                muck chute outputs and the force calculator
//   28   LengthSensorOrderMail   order 1 latches the length sensor, 2 the
//                                traverse position sensor; another order is
//                                a failed check
//   -32737 DrillOrder            to the main drill state machine
//   -32735 allocation mail       to the main drill state machine; a first
//                                field other than -16002 or -16001 is also a
//                                failed check
//   -119, -112, -115, -1, -32734, -32733, -32731: no action
//   any other id: a failed check.
//
// Emergency stop: while unit 10 is alive and DBI_INP_V_EMERGENCY_STOP reads
// false nothing happens. Otherwise, once per activation, EV_EMERGENCY_STOP
// is reported, DBI_EMERGENCY_STOP_ACTIVATED set, the main drill state
// machine, the rotation, lube, drive and thrust motors commanded to their
// emergency stop and an AbortOrder mailed to the move process. Once the
// input reads released with unit 10 alive, the item is cleared and the
// check armed again, so that the next activation is reported and commanded
// too.
//
// The operator input: the key and allocation mails also reach the machine
// mail handler, whose key events drive the operating-mode machine
// (DBI_KM_MACHINE_MODE) and the buttons; the drill and jog input follow the
// operator panel in the drilling mode and the drill command broker
// otherwise. A published rb::drillfsm::EvStopDrillingWithEmergencyRampDown
// posts the quick stop, drill command 0, to the broker.
//
// "BasicContextLog.txt" on disk 2 takes the context's event log, written
// from construction on.
//
// Ten seconds after construction rb::EvSystemUpAndRunning is dispatched on
// the context. The drill context is never destroyed in the program; the
// destructor serves the tests.
#ifndef KMQUORSYSTEM_DRILLCONTEXT_H
#define KMQUORSYSTEM_DRILLCONTEXT_H

#include <cstdint>
#include <memory>

#include "Hw/ZelStopWatch.h"
#include "ZelGeneral/activecxt/ContextServicesFwd.h"
#include "ZelGeneral/activecxt/SyncProcessAdapter.h"
#include "ZelGeneral/can/UnitStatusClient.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/process/ProcessSetup.h"

namespace kalder {
class KMConf;
}
namespace rb {
class IEventReport;
}
namespace zel {
namespace activecxt {
class ActiveSyncContext;
}
namespace datapoint {
class BoolDatapoint;
}
namespace log {
class ILogGroup;
class ILogService;
namespace detail {
class ILogWriter;
}
} // namespace log
} // namespace zel
class AuxValveKalderMachine;
class DrillMachineAssembly;
class ZelMail;

class DrillContext : public zel::events::IEventHandler, public zel::mail::ISyncProcessor {
public:
    static constexpr std::int32_t kProcessId = 54;
    // The mailbox: the construction's item subscriptions each leave a change
    // mail in it, some 730 with every option, which wait there until the
    // program's run lets the context's thread go; 700 places would stall the
    // start-up for ten seconds at each of the rest and lose their
    // notifications.
    static constexpr ProcessSetup kSetup{TaskPriority::kDrillContext, StackSize{40960}, MailboxSize{1000}};
    static constexpr std::int32_t kEmergencyStopEvent = -199980;
    static constexpr std::int32_t kMoveProcess = -135;
    static constexpr std::int32_t kSystemUpDelayMs = 10000;

    // None is owned and none may be null. The tick source runs the machine
    // objects' watches (the OS tick count when null); the process id is 54
    // in the program.
    DrillContext(kalder::KMConf* conf, rb::IEventReport* eventReport, AuxValveKalderMachine* auxValve,
                 bool cciConfigured, ZelStopWatch::TickSource ticks = nullptr,
                 std::int32_t processId = kProcessId);
    ~DrillContext() override;
    DrillContext(const DrillContext&) = delete;
    DrillContext& operator=(const DrillContext&) = delete;

    // Part B of each run step.
    bool handle(const zel::events::Event& event) override;
    void handleMail(ZelMail& mail);
    void processMails(zel::mail::IMailBox& mailbox);

    void onInitEntry() override;
    void onInitExecute() override {}
    void onRunEntry() override;
    void onRunExecute(zel::mail::IMailBox& mailbox) override;
    void onPostRunExecute(zel::mail::IMailBox& mailbox) override;

    void checkEmergencyStop();

    zel::activecxt::ActiveSyncContext& context() { return *m_context; }
    // The machine objects the context drives.
    DrillMachineAssembly& machine() { return *m_machine; }
    zel::log::detail::ILogWriter& contextLogWriter() { return *m_pContextLogWriter; }

private:
    void buildContextLog();

    kalder::KMConf* m_pConf;
    rb::IEventReport* m_pEventReport;
    AuxValveKalderMachine* m_pAuxValve;
    ProcessIdent m_ident;
    zel::log::ILogService* m_pLogService = nullptr;
    zel::log::ILogGroup* m_pContextLog = nullptr;
    zel::log::detail::ILogWriter* m_pContextLogWriter = nullptr;
    std::unique_ptr<zel::activecxt::ActiveSyncContext> m_context;
    zel::events::IEventService* m_pEvents = nullptr;
    // Destroyed before the context whose services its objects use.
    std::unique_ptr<DrillMachineAssembly> m_machine;
    bool m_driveMotorActive = false;

    zel::datapoint::BoolDatapoint* m_pEmergencyStopInput = nullptr;
    zel::datapoint::BoolDatapoint* m_pEmergencyStopActivated = nullptr;
    bool m_emergencyStopLatched = false;
    UnitStatusClient m_unitStatus;
};

#endif
