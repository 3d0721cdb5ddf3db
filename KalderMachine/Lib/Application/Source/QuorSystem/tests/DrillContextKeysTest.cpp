// Operator keys end to end on the machine's drill context, process 54: the
// decoder keys of panel 0 go through the machine's key map and key
// handling as mails to the running context, whose operating-mode machine
// takes the panel through allocation, idle, set-up and drilling and back.
// The context runs on its own thread in sync group 0, stepped by the test;
// its stop watches run on the manual clock. The key LEDs are the decoder
// LEDs of panel 0 (DecT2 unit 160) in their output item, the mails are
// taken at the display (-4) and the CCI (-53), the operator control (-12)
// and the move process (-135).
#include "KMQuorSystem/DrillContext.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Alloc/RigCommonAllocationMail.h"
#include "Base/Mail/AllocMail.h"
#include "Base/Mail/StatusBarMail.h"
#include "Base/alloc/OpControlProcess.h"
#include "Base/config/SystemConfiguration.h"
#include "Base/items/BaseDbTable.h"
#include "Base/keyled/IKeyLed.h"
#include "Base/keys/IKeyMap.h"
#include "DrillTest/RecordingEventReport.h"
#include "Hw/os_shell_tasks.h"
#include "KMConfiguration/KMConf.h"
#include "KMEvents/KMModeEvents.h"
#include "KMInterface/KMItemIds.h"
#include "KMInterface/KeyMap.h"
#include "KMQuorSystem/DrillMachineAssembly.h"
#include "KMQuorSystem/machine/MachineParts.h"
#include "MainDrillFSM/ManAutDrillFSM.h"
#include "Misc/AuxValveKalderMachine.h"
#include "MiscTest/MachineCycleRig.h"
#include "MotorControlFSM/IMotorResources.h"
#include "Operator/KeyHandleApp.h"
#include "ProgramLogServices.h"
#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/SymbolIds.h"
#include "RigCommonTest/RecordingMailSink.h"
#include "ZelBasic/IModuleInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelGeneral/activecxt/SyncEvents.h"
#include "ZelGeneral/can/OpPanelMap.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "ZelGeneral/can/UnitWatchdog.h"
#include "ZelGeneral/database/Configuration.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "can/PanelSupport.h"
#include "process/OwnProcess.h"

namespace contextkeys {

using Names = std::vector<std::string>;

// The decoder keys of panel 0 and their machine key codes.
constexpr std::int32_t kAllocationKey = 0;    // 32
constexpr std::int32_t kDriveMotorKey = 1;    // 33
constexpr std::int32_t kThrustMotorKey = 2;   // 34
constexpr std::int32_t kSetupModeKey = 13;    // 41
constexpr std::int32_t kDrillingModeKey = 17; // 42

// The LED output item of DecT2 unit 160, one element per key of the unit.
constexpr std::int32_t kPanel0Leds = -374;
constexpr std::int32_t kPanel0Unit = 160;

constexpr std::int32_t kDisplayProcess = -4;
constexpr std::int32_t kCciProcess = -53;

// A raw analogue count inside every sensor window.
constexpr std::int32_t kRawMidScale = 500;

// Far more than any step of the test needs: pulses of the sync group for a
// step, steps for work of several cycles.
constexpr int kMaxRounds = 3000;
constexpr int kMaxSteps = 500;
constexpr std::uint32_t kCycleMs = 10;

// Panel 0 of the program's layout: DecT2 units 160 (keys 0..) and 161
// (keys 1000..).
class Panel0 : public OpPanelMap {
protected:
    void fill() override
    {
        reservePanels(0, 1);
        addPanel(0, enabledPanel(OpPanel::kDecT2Panel, {{kPanel0Unit, 0, 0}, {kPanel0Unit + 1, 1000, 0}}));
    }
};

// The mode announcements the context's handlers see, and the run phases
// the context has completed (counted at each post-run phase). It accepts
// both kinds, so that the context offers it every one of them.
class ContextRecorder : public zel::events::IEventHandler {
public:
    bool handle(const zel::events::Event& event) override
    {
        if (dynamic_cast<const zel::activecxt::PostRunExecuteEvent*>(&event) != nullptr) {
            if (rb::motorcontrol::IMotorResources* systems = m_systems.load()) {
                m_feedStarted = systems->isFeedSystemStarted();
                m_rotationStarted = systems->isRotationSystemStarted();
            }
            m_runs.fetch_add(1);
            return true;
        }
        const char* name = dynamic_cast<const km::EvKMModeIdle*>(&event) != nullptr       ? "EvKMModeIdle"
                           : dynamic_cast<const km::EvKMModeSetup*>(&event) != nullptr    ? "EvKMModeSetup"
                           : dynamic_cast<const km::EvKMModeDrilling*>(&event) != nullptr ? "EvKMModeDrilling"
                           : dynamic_cast<const km::EvKMModeDieselDrilling*>(&event) != nullptr
                               ? "EvKMModeDieselDrilling"
                               : nullptr;
        if (name != nullptr) {
            add(name);
            return true;
        }
        return false;
    }
    Names take()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        Names out;
        out.swap(m_names);
        return out;
    }
    std::uint64_t runs() const { return m_runs.load(); }
    // The motor systems' state, sampled on the context's thread at the end
    // of every run once watched: the test's thread reads only the samples.
    void watch(rb::motorcontrol::IMotorResources* systems) { m_systems.store(systems); }
    bool feedSystemStarted() const { return m_feedStarted.load(); }
    bool rotationSystemStarted() const { return m_rotationStarted.load(); }

private:
    void add(const std::string& name)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_names.push_back(name);
    }

    std::mutex m_lock;
    Names m_names;
    std::atomic<std::uint64_t> m_runs{0};
    std::atomic<rb::motorcontrol::IMotorResources*> m_systems{nullptr};
    std::atomic<bool> m_feedStarted{false};
    std::atomic<bool> m_rotationStarted{false};
};

// The system configuration as the master's configuration frame brings it:
// every item at its default but the CCI, which is configured.
SystemConfiguration* systemWithCci()
{
    auto* system = new SystemConfiguration();
    std::uint8_t frame[Configuration::kFrameBytes] = {};
    frame[0] = system->getConfigurationId();
    std::int32_t bit = 8;
    for (int i = 0; i < system->getItemCount(); ++i) {
        const ConfigItem& item = system->getItem(i);
        const std::int32_t value = i == SystemConfiguration::CCI_1 ? 1 : item.value;
        const auto field = static_cast<std::uint32_t>(value - item.minimum);
        for (std::int32_t b = 0; b < Configuration::itemWidth(item); ++b, ++bit) {
            if (((field >> b) & 1U) != 0) {
                frame[bit / 8] = static_cast<std::uint8_t>(frame[bit / 8] | (1U << (bit % 8)));
            }
        }
    }
    EXPECT_TRUE(system->decode(frame));
    return system;
}

rigc::test::RecordingMailSink& sink(std::int32_t process)
{
    static rigc::test::RecordingMailSink* const cci = new rigc::test::RecordingMailSink(kCciProcess);
    if (process == kCciProcess) {
        return *cci;
    }
    static rigc::test::RecordingMailSink* const display = new rigc::test::RecordingMailSink(kDisplayProcess);
    static rigc::test::RecordingMailSink* const opControl =
        new rigc::test::RecordingMailSink(OpControlProcess::kProcessId);
    static rigc::test::RecordingMailSink* const move = new rigc::test::RecordingMailSink(DrillContext::kMoveProcess);
    return process == kDisplayProcess ? *display : process == DrillContext::kMoveProcess ? *move : *opControl;
}

// The whole run on one drill context: its objects, the keys and the checks.
class KeysRun {
public:
    void run();
    void runOilLevelCableCheck();

    KeysRun()
    {
        rig = new kmtest::MachineCycleRig();
        for (std::int32_t process :
             {kDisplayProcess, kCciProcess, DrillContext::kMoveProcess, OpControlProcess::kProcessId}) {
            sink(process).take();
        }
        // The base start-up: the system configuration with the CCI, the
        // panel map, the key map behind the key-LED
        // facade with the LED item of unit 160, the key enable.
        system = systemWithCci();
        panels = new Panel0();
        panels->initialise();
        handler = new KeyHandleApp(DrillContext::kProcessId, &report);
        keys = new KeyMap(*handler, nullptr, ManualTickCount::ticks);
        IKeyLed leds;
        leds.setKeyMap(keys);
        leds.bindLedItem(0, kPanel0Leds, kPanel0Unit);
        IKeyMap::setKeyEnable(true);
        quortest::setUpProgramLogServices();
        // The program's process map holds the drill context's process.
        if (!ProcessMap::instance()->isKnownProcess(DrillContext::kProcessId, 0)) {
            ProcessMap::instance()->add(ProcessMapEntry(
                DrillContext::kProcessId, ModuleInfoProvider::instance()->getModuleInfo()->getModuleType(),
                "DrillContext"));
        }
        conf = new kalder::KMConf();
        context = new DrillContext(conf, &report, new AuxValveKalderMachine(ManualTickCount::ticks), false,
                                   ManualTickCount::ticks);
        // Before the context's thread runs: no other thread uses its event
        // service yet.
        context->context().getEventService()->addEventHandler(&recorder);
        // The emergency stop released, the display unit alive: no emergency
        // stop is taken.
        setElement(DBI_INP_V_EMERGENCY_STOP, 0, false);
        displayAlive();
        // The thrust motor's sensors read normal: high voltage, oil level and
        // temperature within their windows.
        setElement(DBI_INP_V_HIGH_VOLTAGE_QUOR4, 0, true);
        setElement(DBI_INP_V_THRUST_OIL_LEVEL_LOW, 0, true);
        db.setLong(DataBaseIdent(DBI_INP_R_THRUST_OIL_TEMP, DataBaseIdent::kOwnUnit, 0), kRawMidScale);
        db.setFloat(DataBaseIdent(DBI_INP_V_THRUST_OIL_TEMP, DataBaseIdent::kOwnUnit, 0), 40.0);
        db.setLong(DataBaseIdent(DBI_INP_R_THRUST_OIL_LEVEL, DataBaseIdent::kOwnUnit, 0), kRawMidScale);
        db.setFloat(DataBaseIdent(DBI_INP_V_THRUST_OIL_LEVEL, DataBaseIdent::kOwnUnit, 0), 90.0);
        db.setLong(DataBaseIdent(DBI_INP_R_GEARBOX_OIL_TEMP, DataBaseIdent::kOwnUnit, 0), kRawMidScale);
        db.setFloat(DataBaseIdent(DBI_INP_V_GEARBOX_OIL_TEMP, DataBaseIdent::kOwnUnit, 0), 40.0);
        for (const auto& limit : {std::make_pair(DBI_DRI_LUBE_OIL_WARNING_TEMP, 70.0),
                                  std::make_pair(DBI_DRI_LUBE_OIL_SHUT_DOWN_TEMP, 80.0),
                                  std::make_pair(DBI_DRI_THRUST_OIL_WARNING_TEMP, 70.0),
                                  std::make_pair(DBI_DRI_THRUST_OIL_SHUT_DOWN_TEMP, 80.0),
                                  std::make_pair(DBI_DRI_THRUST_OIL_WARNING_LEVEL, 20.0),
                                  std::make_pair(DBI_DRI_THRUST_OIL_SHUT_DOWN_LEVEL, 10.0)}) {
            db.setFloat(DataBaseIdent(limit.first, DataBaseIdent::kOwnUnit, 0), limit.second);
        }
        // Panel 0 calibrated, its levers centred.
        setElement(DBI_PANEL_IS_CALIBRATED, 0, true);
        setElement(DBI_LEV_OP_IS_CENTERED, 0, true);
        // The program's start: the held tasks, the context's thread among
        // them, run.
        OSH_start();
        step();
    }

    // The display unit (10) alive, so that no emergency stop is taken.
    // Its heartbeat is due within the longest time-out, however long the
    // test machine takes for a step.
    static void displayAlive()
    {
        UnitStatusCollection& units = UnitStatusCollection::instance();
        units.setAliveTimeout(makeUnitId(controlunit::kFirstDisplayModule), UnitWatchdog::kMaxTimeoutMs);
        units.setAlive(makeUnitId(controlunit::kFirstDisplayModule), 5);
    }

    void setElement(std::int32_t id, std::int32_t element, bool value)
    {
        db.setBool(DataBaseIdent(id, DataBaseIdent::kOwnUnit, element), value);
    }
    bool getBool(std::int32_t id, std::int32_t element = 0)
    {
        bool ok = false;
        return db.getBool(DataBaseIdent(id, DataBaseIdent::kOwnUnit, element), ok);
    }
    std::int32_t getLong(std::int32_t id)
    {
        bool ok = false;
        return static_cast<std::int32_t>(db.getLong(DataBaseIdent(id, DataBaseIdent::kOwnUnit, 0), ok));
    }
    bool led(std::int32_t key)
    {
        bool ok = false;
        return db.getBool(DataBaseIdent(kPanel0Leds, -1, key), ok);
    }

    // One step: the clock moves on one cycle (10 ms), then the test pulses
    // the sync group until the context has completed two more run phases,
    // the second begun after everything the test did before.
    void step()
    {
        displayAlive();
        ManualTickCount::pass(kCycleMs);
        const std::uint64_t target = recorder.runs() + 2;
        for (int round = 0; round < kMaxRounds && recorder.runs() < target; ++round) {
            rig->cycle();
        }
        ASSERT_GE(recorder.runs(), target) << "the drill context does not run";
    }
    // Steps until the condition holds, for work of several cycles.
    template <class Condition>
    bool stepUntil(Condition done)
    {
        for (int i = 0; i < kMaxSteps && !done(); ++i) {
            step();
        }
        return done();
    }

    // A decoder key of panel 0 pressed and released, as the decoder key
    // process reports it to the key map.
    void press(std::int32_t key)
    {
        keys->keyEvent(key, 0, 0);
        keys->keyEvent(key, 1, 0);
    }

    // The allocation symbols of the status-bar mails at the display or the
    // CCI.
    std::vector<std::int32_t> statusBar(std::int32_t process = kDisplayProcess)
    {
        std::vector<std::int32_t> symbols;
        for (ZelMail mail : sink(process).take()) {
            if (mail.getMsgId() == StatusBarMail::kMessageId) {
                StatusBarMail status;
                status.fromMail(mail);
                if (status.getValue() == -9991 || status.getValue() == -9992) {
                    symbols.push_back(status.getValue());
                }
            }
        }
        return symbols;
    }
    // The motor symbols of the status bar mails a process received: symbol,
    // place and display code.
    std::vector<std::array<std::int32_t, 3>> motorSymbols(std::int32_t process)
    {
        std::vector<std::array<std::int32_t, 3>> symbols;
        for (ZelMail mail : sink(process).take()) {
            if (mail.getMsgId() == StatusBarMail::kMessageId) {
                StatusBarMail status;
                status.fromMail(mail);
                if (status.getValue() >= RB_SYMB_0 && status.getValue() <= RB_SYMB_2) {
                    symbols.push_back({status.getValue(), status.getSymbol(), status.getSymbolState()});
                }
            }
        }
        return symbols;
    }
    // The set-up flags of the allocation mails at the move process.
    std::vector<bool> setupAllocations()
    {
        std::vector<bool> flags;
        for (ZelMail mail : sink(DrillContext::kMoveProcess).take()) {
            if (mail.getMsgId() == RigCommonAllocationMail::kMessageId) {
                RigCommonAllocationMail allocation;
                allocation.fromMail(mail);
                flags.push_back(allocation.isAllocated());
            }
        }
        return flags;
    }
    // The allocation requests at the operator control, "1@0" for panel 0
    // requesting the machine.
    Names opControl()
    {
        Names requests;
        for (ZelMail mail : sink(OpControlProcess::kProcessId).take()) {
            if (mail.getMsgId() == AllocMail::kMessageId) {
                AllocMail alloc;
                alloc.fromMail(mail);
                requests.push_back(std::to_string(alloc.getAllocate() ? 1 : 0) + "@" +
                                   std::to_string(alloc.getOperator()));
            }
        }
        return requests;
    }

    DataBaseAccess& db = kmtest::machineDatabase();
    // The program's objects, never destroyed (as in the program): the
    // context's thread runs on to the end of the test program, and uses
    // the report and the recorder to the last.
    rb::test::RecordingEventReport& report = *new rb::test::RecordingEventReport();
    ContextRecorder& recorder = *new ContextRecorder();
    kmtest::MachineCycleRig* rig = nullptr;
    SystemConfiguration* system = nullptr;
    Panel0* panels = nullptr;
    KeyHandleApp* handler = nullptr;
    KeyMap* keys = nullptr;
    kalder::KMConf* conf = nullptr;
    DrillContext* context = nullptr;
};

void KeysRun::run()
{
    EXPECT_EQ(0, getLong(DBI_KM_MACHINE_MODE));
    EXPECT_EQ(std::vector<std::int32_t>{-9992}, statusBar());
    EXPECT_EQ(std::vector<std::int32_t>{-9992}, statusBar(kCciProcess));
    EXPECT_FALSE(led(kAllocationKey));

    // Allocation: the request goes to the operator control, which enters
    // panel 0 as the holder, and to the context.
    press(kAllocationKey);
    EXPECT_EQ(Names{"1@0"}, opControl());
    db.setLong(DataBaseIdent(BaseDbTable::DBI_ALLOC_BY_OP_NO, DataBaseIdent::kOwnUnit, 0), 0);
    step();
    EXPECT_EQ(2, getLong(DBI_KM_MACHINE_MODE));
    EXPECT_EQ(Names{"EvKMModeIdle"}, recorder.take());
    EXPECT_EQ(std::vector<std::int32_t>{-9991}, statusBar());
    EXPECT_EQ(std::vector<std::int32_t>{-9991}, statusBar(kCciProcess));
    EXPECT_TRUE(led(kAllocationKey));

    // Without driving power the mode keys do nothing.
    press(kSetupModeKey);
    press(kDrillingModeKey);
    step();
    EXPECT_EQ(2, getLong(DBI_KM_MACHINE_MODE));
    EXPECT_TRUE(recorder.take().empty());

    // The drive motor key starts the drive motor and, pressed again while
    // it starts, stops it; in idle the motor systems' events change no mode.
    press(kDriveMotorKey);
    step();
    EXPECT_EQ(1, context->machine().driveMotor().getStartStage());
    press(kDriveMotorKey);
    ASSERT_TRUE(stepUntil([&] { return context->machine().driveMotor().getStartStage() == 0; }));
    EXPECT_EQ(2, getLong(DBI_KM_MACHINE_MODE));
    EXPECT_EQ(Names{}, recorder.take());

    // The thrust motor key starts the thrust motor: its contactor closes,
    // and once the contactor replies the motor runs.
    press(kThrustMotorKey);
    ASSERT_TRUE(stepUntil([&] { return getBool(DBI_OUT_R_THRUST_PUMP); }));
    setElement(DBI_INP_V_THRUST_PUMP_CONTACTOR, 0, true);
    ASSERT_TRUE(stepUntil([&] { return getBool(DBI_THRUST_MOTOR_RUNNING); }));
    // The running motor's first cycle shows it on the status bar: the thrust
    // motor's symbol at its place, running, on the display and on the
    // network computer. Without the drill feed control the lube has no field
    // on the bar, so the thrust motor has the first motor place, 1.
    step();
    const std::vector<std::array<std::int32_t, 3>> thrustRunning = {{RB_SYMB_0, 1, 8}};
    EXPECT_EQ(thrustRunning, motorSymbols(kDisplayProcess));
    EXPECT_EQ(thrustRunning, motorSymbols(kCciProcess));
    // The thrust pump is the feed system: the drilling has its pumps on,
    // the rotation system waits for the drive pump.
    ManAutDrillFSM& drilling = context->machine().drillFsm();
    ASSERT_TRUE(stepUntil([&] { return drilling.getCurrentState() == drilling.getStates().mainStatePumpOn; }));
    recorder.watch(drilling.getMotorResources());
    step();
    EXPECT_TRUE(recorder.feedSystemStarted());
    EXPECT_FALSE(recorder.rotationSystemStarted());

    // The drive motor key again: the drive pump's contactor closes, and once
    // its feedback answers the drive motor runs and keeps running; with the
    // thrust motor running too, the lube motor starts.
    report.clear();
    press(kDriveMotorKey);
    ASSERT_TRUE(stepUntil([&] { return getBool(DBI_OUT_R_DRIVE_CONTACTOR_QUOR4); }));
    setElement(DBI_INP_V_AC_CONT_HYD_DRIVE_PUMP, 0, true);
    ASSERT_TRUE(stepUntil([&] { return getBool(DBI_HYDDRIVE_RUNNING); }));
    EXPECT_TRUE(stepUntil([&] { return recorder.rotationSystemStarted(); }));
    for (int i = 0; i < 20; ++i) {
        step();
    }
    EXPECT_TRUE(getBool(DBI_HYDDRIVE_RUNNING)) << ::testing::PrintToString(report.reports());
    EXPECT_EQ(2, context->machine().driveMotor().getStartStage());
    EXPECT_TRUE(getBool(DBI_OUT_R_HYD_LUBE_MOTOR_QUOR4) || getBool(DBI_OUT_R_ELECTRIC_LUBE_PUMP_QUOR4));
    // The drive motor shows at the second motor place; the lube motor, which
    // started with it, has no place on this bar.
    bool driveShown = false;
    for (const std::array<std::int32_t, 3>& symbol : motorSymbols(kDisplayProcess)) {
        if (symbol[0] == RB_SYMB_1) {
            driveShown = true;
            EXPECT_EQ(2, symbol[1]);
        } else if (symbol[0] == RB_SYMB_2) {
            EXPECT_EQ(-1, symbol[1]);
        }
    }
    EXPECT_TRUE(driveShown);

    // Set-up.
    press(kSetupModeKey);
    step();
    EXPECT_EQ(3, getLong(DBI_KM_MACHINE_MODE));
    EXPECT_EQ(Names{"EvKMModeSetup"}, recorder.take());
    EXPECT_TRUE(led(kSetupModeKey));
    EXPECT_EQ(std::vector<bool>{true}, setupAllocations());

    // Drilling: set-up ends (its LED off, the move process told), drilling
    // begins.
    press(kDrillingModeKey);
    step();
    EXPECT_EQ(4, getLong(DBI_KM_MACHINE_MODE));
    EXPECT_EQ(Names{"EvKMModeDrilling"}, recorder.take());
    EXPECT_FALSE(led(kSetupModeKey));
    EXPECT_TRUE(led(kDrillingModeKey));
    EXPECT_EQ(std::vector<bool>{false}, setupAllocations());

    // While drilling is active (the rotation motor's item) the set-up key is
    // refused.
    setElement(DBI_DRILLING_ACTIVE, 0, true);
    press(kSetupModeKey);
    step();
    EXPECT_EQ(4, getLong(DBI_KM_MACHINE_MODE));
    EXPECT_EQ(Names{}, recorder.take());
    EXPECT_TRUE(setupAllocations().empty());
    setElement(DBI_DRILLING_ACTIVE, 0, false);

    // Release of the allocation: the mode ends, idle is announced once more
    // for the functions that follow the mode, and the machine is
    // deallocated.
    press(kAllocationKey);
    EXPECT_EQ(Names{"0@0"}, opControl());
    db.setLong(DataBaseIdent(BaseDbTable::DBI_ALLOC_BY_OP_NO, DataBaseIdent::kOwnUnit, 0), -2);
    step();
    EXPECT_EQ(0, getLong(DBI_KM_MACHINE_MODE));
    EXPECT_EQ(Names{"EvKMModeIdle"}, recorder.take());
    EXPECT_EQ(std::vector<std::int32_t>{-9992}, statusBar());
    EXPECT_EQ(std::vector<std::int32_t>{-9992}, statusBar(kCciProcess));
    EXPECT_FALSE(led(kDrillingModeKey));
    EXPECT_FALSE(led(kAllocationKey));
}

// The drive motor key with the hydraulic oil level's raw count at the
// edges of its sensor's window (50 to 983, 30 counts of slack either side):
// a count beyond the slack is a broken cable, reported as the oil level's
// cable error, and the motor does not start; a count on the slack starts it.
void KeysRun::runOilLevelCableCheck()
{
    constexpr std::int32_t kOilLevelCableError = 20029;
    press(kAllocationKey);
    db.setLong(DataBaseIdent(BaseDbTable::DBI_ALLOC_BY_OP_NO, DataBaseIdent::kOwnUnit, 0), 0);
    step();
    ASSERT_EQ(2, getLong(DBI_KM_MACHINE_MODE));
    const struct {
        std::int32_t raw;
        bool broken;
    } cases[] = {{19, true}, {20, false}, {1000, false}, {1013, false}, {1014, true}};
    for (const auto& c : cases) {
        db.setLong(DataBaseIdent(DBI_INP_R_THRUST_OIL_LEVEL, DataBaseIdent::kOwnUnit, 0), c.raw);
        step();
        report.clear();
        press(kDriveMotorKey);
        step();
        const std::vector<rb::test::RecordingEventReport::Report> reports = report.reports();
        const bool cableError =
            std::find(reports.begin(), reports.end(),
                      rb::test::RecordingEventReport::stateReport(kOilLevelCableError, true)) != reports.end();
        EXPECT_EQ(c.broken, cableError) << c.raw << " " << ::testing::PrintToString(reports);
        EXPECT_EQ(c.broken ? 0 : 1, context->machine().driveMotor().getStartStage()) << c.raw;
        if (!c.broken) {
            press(kDriveMotorKey);
            ASSERT_TRUE(stepUntil([&] { return context->machine().driveMotor().getStartStage() == 0; })) << c.raw;
        }
    }
}

// The context's thread runs on to the program's end, so each run takes a
// process of its own that ends without running static destructors.
void expectCleanRun(void (KeysRun::*body)())
{
    basetest::expectPassesInOwnProcess([body] {
        ((new KeysRun())->*body)();
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
}

TEST(DrillContextKeysTest, KeysTakePanel0ThroughTheModesOfTheRunningContext)
{
    expectCleanRun(&KeysRun::run);
}

TEST(DrillContextKeysTest, TheDriveMotorKeyChecksTheOilLevelCableOnTheSensorsWindow)
{
    expectCleanRun(&KeysRun::runOilLevelCableCheck);
}

} // namespace contextkeys
