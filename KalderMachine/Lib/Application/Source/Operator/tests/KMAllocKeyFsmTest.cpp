// The operating-mode machine on the drill context: allocation, the mode
// keys under their guards, the ways back to idle, deallocation, and the
// keys each mode hands on.
#include "Operator/KMAllocKeyFsm.h"

#include "OperatorTestRig.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/activecxt/SyncEvents.h"

namespace optest {

namespace {

using Names = std::vector<std::string>;

// Gives each test a machine that has been built but not allocated. The recorder, LED log and
// status bar hand over their content and start again empty, so reading them without using the
// result clears them.
class KMAllocKeyFsmTest : public OperatorRigTest {
protected:
    KMAllocKeyFsmTest()
    {
        recorder.recordInputs(false);
        buildMachine();
        // A new machine switches LED 32 off and writes status text -9992; both are thrown away
        // here so that tests see only their own effects.
        leds.take();
        statusBar();
    }

    // Drops the idle event, the LED of key 32 and the status text that allocation causes. Tests
    // that check those effects dispatch the event themselves.
    void allocate()
    {
        dispatch(new km::KMAllocKeyEvent());
        recorder.take();
        leds.take();
        statusBar();
    }
    // Back to the deallocated machine with every input cleared.
    void reset()
    {
        // Deallocating first takes the machine out of its mode before the power inputs go false,
        // so their loss cannot act on a running mode.
        dispatch(new km::KMDeallocKeyEvent());
        // The allocated panel number is not in this list; a test that depends on it has to set it,
        // as the guard table does in each row.
        for (std::int32_t id : {DBI_THRUST_MOTOR_RUNNING, DBI_HYDDRIVE_RUNNING, DBI_DIESEL_ENGINE_ON,
                                DBI_DRILLING_ACTIVE, DBI_GUI_THRUST_ON, DBI_LEV_OP_IS_CENTERED}) {
            rig.setBool(id, false);
        }
        recorder.take();
        leds.take();
        statusBar();
        // Leaving set-up mode records a false allocation, so this log is emptied after the
        // deallocation.
        setupAllocations();
    }
};

} // namespace

TEST_F(KMAllocKeyFsmTest, StartsDeallocatedAndAllocatesOnce)
{
    // A separate machine is needed to see the start-up output, since the fixture has already
    // discarded its own.
    OperatorMachine fresh;
    fresh.recorder.recordInputs(false);
    fresh.buildMachine();
    EXPECT_STREQ("SKMDeallocKey", fresh.activeLeaf());
    EXPECT_EQ(0, fresh.mode());
    EXPECT_EQ(std::vector<std::int32_t>{-9992}, fresh.statusBar());
    EXPECT_EQ(Names{"off 32"}, fresh.leds.take());

    // The panel number decides where the LED lights: panel 1 gives "on 32@1".
    rig.setLong(optest::kAllocByOpNo, 1);
    dispatch(new km::KMAllocKeyEvent());
    EXPECT_STREQ("SKMIdle", activeLeaf());
    EXPECT_EQ(2, mode());
    EXPECT_EQ(Names{"EvKMModeIdle"}, recorder.take());
    EXPECT_EQ(Names{"on 32@1"}, leds.take());
    EXPECT_EQ(std::vector<std::int32_t>{-9991}, statusBar());

    // The panel number is changed so that a second allocation would be visible if the machine
    // acted on it. Mode 2 stays, and no event, LED or status text follows.
    rig.setLong(optest::kAllocByOpNo, 2);
    dispatch(new km::KMAllocKeyEvent());
    EXPECT_EQ(2, mode());
    EXPECT_TRUE(recorder.take().empty());
    EXPECT_TRUE(leds.take().empty());
    EXPECT_TRUE(statusBar().empty());
}

// Each row sets the inputs, allocates, presses one mode key and compares the state reached. Set-up
// needs centred levers and the thrust motor or diesel engine, with neither drilling nor operator
// thrust active. The drilling key leads to mode 4 if the thrust motor or drive runs, and to mode 7
// if only the diesel engine does. A refused key leaves the machine in idle, mode 2.
TEST_F(KMAllocKeyFsmTest, ModeKeysFollowTheDrivingPowerAndTheGuards)
{
    enum Key { kSetup, kDrilling };
    const struct {
        const char* what;
        // Panel -1 stands for no panel. In the last row the centred input is false, yet set-up is
        // reached, because the lever guard then does not apply.
        std::int32_t panel;
        bool centred, thrust, drive, diesel, drilling, operatorThrust;
        Key key;
        const char* leaf;
        std::int32_t mode;
    } rows[] = {
        {"thrust motor: set-up", 0, true, true, false, false, false, false, kSetup, "SKMModeSetup", 3},
        {"drilling active refuses set-up", 0, true, true, false, false, true, false, kSetup, "SKMIdle", 2},
        {"operator thrust refuses set-up", 0, true, true, false, false, false, true, kSetup, "SKMIdle", 2},
        {"levers off centre: no set-up", 0, false, true, false, false, false, false, kSetup, "SKMIdle", 2},
        {"levers off centre: no drilling", 0, false, true, false, false, false, false, kDrilling, "SKMIdle", 2},
        {"levers off centre: no diesel", 0, false, false, false, true, false, false, kDrilling, "SKMIdle", 2},
        {"drive only: set-up key dropped", 0, true, false, true, false, false, false, kSetup, "SKMIdle", 2},
        {"drive only: drilling", 0, true, false, true, false, false, false, kDrilling, "SKMModeDrilling", 4},
        {"thrust and diesel: drilling", 0, true, true, false, true, false, false, kDrilling, "SKMModeDrilling", 4},
        {"diesel and drive: drilling", 0, true, false, true, true, false, false, kDrilling, "SKMModeDrilling", 4},
        {"diesel only: diesel drilling", 0, true, false, false, true, false, false, kDrilling,
         "SKMModeDieselDrilling", 7},
        {"diesel only: set-up", 0, true, false, false, true, false, false, kSetup, "SKMModeSetup", 3},
        {"no power: nothing", 0, true, false, false, false, false, false, kDrilling, "SKMIdle", 2},
        {"no panel: levers count as centred", -1, false, true, false, false, false, false, kSetup, "SKMModeSetup", 3},
    };
    for (const auto& row : rows) {
        // A row must not inherit the mode of the row before it, so the machine is deallocated and
        // the inputs are cleared each time.
        reset();
        rig.setItems({{optest::kAllocByOpNo, row.panel},
                      {DBI_LEV_OP_IS_CENTERED, row.centred},
                      {DBI_THRUST_MOTOR_RUNNING, row.thrust},
                      {DBI_HYDDRIVE_RUNNING, row.drive},
                      {DBI_DIESEL_ENGINE_ON, row.diesel},
                      {DBI_DRILLING_ACTIVE, row.drilling},
                      {DBI_GUI_THRUST_ON, row.operatorThrust}});
        allocate();
        if (row.key == kSetup) {
            dispatch(new km::KMModeSetupKeyEvent());
        } else {
            dispatch(new km::KMModeDrillingKeyEvent());
        }
        // Leaf name and mode number are checked separately, as the number is a value of its own: 2
        // idle, 3 set-up, 4 drilling, 7 diesel drilling.
        EXPECT_STREQ(row.leaf, activeLeaf()) << row.what;
        EXPECT_EQ(row.mode, mode()) << row.what;
    }
}

// Follows one stay in set-up mode: entry lights LED 41 and requests the set-up allocation once,
// and exit undoes both.
TEST_F(KMAllocKeyFsmTest, SetupModeEntryExitAndTheMotorSystems)
{
    readyForSetup();
    allocate();
    dispatch(new km::KMModeSetupKeyEvent());
    EXPECT_EQ(3, mode());
    EXPECT_EQ(Names{"EvKMModeSetup"}, recorder.take());
    EXPECT_EQ(Names{"on 41"}, leds.take());
    EXPECT_EQ(std::vector<bool>{true}, setupAllocations());

    // Set-up survives the stop of the rotation system; only the stop of the auxiliary system ends
    // it.
    dispatch(rb::motorcontrol::EvRotationSystemStopped::prototype());
    EXPECT_STREQ("SKMModeSetup", activeLeaf());
    dispatch(rb::motorcontrol::EvAuxilarySystemStopped::prototype());
    EXPECT_STREQ("SKMIdle", activeLeaf());
    EXPECT_EQ(2, mode());
    EXPECT_EQ(Names{"EvKMModeIdle"}, recorder.take());
    EXPECT_EQ(Names{"off 41"}, leds.take());
    EXPECT_EQ(std::vector<bool>{false}, setupAllocations());
}

// Drilling ends in two ways: an execution tick that finds neither the thrust motor nor the drive
// running, or the stop event of the rotation system.
TEST_F(KMAllocKeyFsmTest, DrillingReturnsToIdleOnceThePowerIsGone)
{
    readyForSetup();
    // Two power sources run, so that one can be taken away without ending the mode.
    rig.setBool(DBI_HYDDRIVE_RUNNING, true);
    allocate();
    dispatch(new km::KMModeDrillingKeyEvent());
    EXPECT_EQ(4, mode());
    EXPECT_EQ(Names{"on 42"}, leds.take());
    rig.setBool(DBI_THRUST_MOTOR_RUNNING, false);
    rig.cycle(3); // each cycle's execution tick finds the drive still running
    EXPECT_STREQ("SKMModeDrilling", activeLeaf());
    rig.setBool(DBI_HYDDRIVE_RUNNING, false);
    // No stop event is dispatched here; the tick alone has to notice that the last source is gone.
    rig.cycle(2);
    EXPECT_STREQ("SKMIdle", activeLeaf());
    EXPECT_EQ(2, mode());
    EXPECT_EQ(Names{"off 42"}, leds.take());

    // From drilling the rotation system's stop also ends the mode.
    rig.setBool(DBI_THRUST_MOTOR_RUNNING, true);
    // The return to idle kept the allocation, so the drilling key works again without another
    // allocate().
    dispatch(new km::KMModeDrillingKeyEvent());
    EXPECT_EQ(4, mode());
    // The thrust input is still true, which shows that the event ends the mode by itself. The same
    // event leaves set-up running.
    dispatch(rb::motorcontrol::EvRotationSystemStopped::prototype());
    EXPECT_EQ(2, mode());
}

TEST_F(KMAllocKeyFsmTest, DieselDrillingBecomesDrillingWhenASystemStarts)
{
    // Both start events must cause the change, so each gets a full run from a deallocated machine.
    for (const boost::intrusive_ptr<zel::events::Event>& start :
         {boost::intrusive_ptr<zel::events::Event>(rb::motorcontrol::EvAuxilarySystemStarted::prototype()),
          boost::intrusive_ptr<zel::events::Event>(rb::motorcontrol::EvRotationSystemStarted::prototype())}) {
        reset();
        rig.setBool(DBI_LEV_OP_IS_CENTERED, true);
        // Only the diesel engine runs; with a motor running as well, the drilling key would go
        // straight to mode 4.
        rig.setBool(DBI_DIESEL_ENGINE_ON, true);
        allocate();
        dispatch(new km::KMModeDrillingKeyEvent());
        EXPECT_EQ(7, mode());
        EXPECT_EQ(Names{"EvKMModeDieselDrilling"}, recorder.take());
        // A stopping auxiliary system ends set-up but must leave diesel drilling alone, because
        // the engine is its power source.
        dispatch(rb::motorcontrol::EvAuxilarySystemStopped::prototype());
        EXPECT_EQ(7, mode());
        // The motor input goes true before the start event, so the drilling mode finds its power
        // once it is entered.
        rig.setBool(DBI_THRUST_MOTOR_RUNNING, true);
        dispatch(start);
        EXPECT_EQ(4, mode());
        // The LED log was last emptied in allocate(), so it covers both modes: on when diesel
        // drilling starts, off as it is left, and on again as drilling starts. Key 42's LED serves
        // both modes.
        EXPECT_EQ((Names{"on 42", "off 42", "on 42"}), leds.take());
        EXPECT_EQ(Names{"EvKMModeDrilling"}, recorder.take());
    }
    // Diesel drilling ends when the engine stops.
    reset();
    rig.setBool(DBI_LEV_OP_IS_CENTERED, true);
    rig.setBool(DBI_DIESEL_ENGINE_ON, true);
    allocate();
    dispatch(new km::KMModeDrillingKeyEvent());
    // Only the input changes, so the following cycles have to find the engine stopped.
    rig.setBool(DBI_DIESEL_ENGINE_ON, false);
    rig.cycle(2);
    EXPECT_EQ(2, mode());
}

// Deallocating from set-up must run that mode's exit before the machine's own: LED 41 goes off
// before LED 32, and the set-up allocation is withdrawn.
TEST_F(KMAllocKeyFsmTest, DeallocationEndsTheModeAndAnnouncesIdle)
{
    readyForSetup();
    allocate();
    dispatch(new km::KMModeSetupKeyEvent());
    recorder.take();
    leds.take();
    setupAllocations();
    dispatch(new km::KMDeallocKeyEvent());
    EXPECT_STREQ("SKMDeallocKey", activeLeaf());
    EXPECT_EQ(0, mode());
    EXPECT_EQ(std::vector<bool>{false}, setupAllocations());
    EXPECT_EQ((Names{"off 41", "off 32"}), leds.take());
    EXPECT_EQ(std::vector<std::int32_t>{-9992}, statusBar());
    // No consumer keeps the set-up mode once no panel holds the machine.
    EXPECT_EQ(Names{"EvKMModeIdle"}, recorder.take());

    // A second deallocation must not announce idle again, and a key is then published by nobody,
    // although 33 is forwarded in every allocated mode tested for it.
    dispatch(new km::KMDeallocKeyEvent());
    EXPECT_TRUE(recorder.take().empty());
    key(33, 0);
    EXPECT_TRUE(recorder.take().empty()) << "no mode state routes a key";
}

// Each row enters a mode, presses one key and compares the published events, the LED changes and
// the number of mails sent to -135. State 0 is a press and 1 a release, as the event names show.
TEST_F(KMAllocKeyFsmTest, EachModeRoutesItsKeys)
{
    using Leds = std::vector<std::string>;
    enum Mode { kIdle, kSetupMode, kDrillingMode, kDieselMode };
    // The same key can act differently by mode: 105 gives its own event and LED in set-up but is
    // forwarded in drilling, and 56 is forwarded in drilling but dropped in idle and diesel
    // drilling. State 2 also differs by key: in set-up 105 treats it like a release, while 72
    // ignores it. Key 95 in drilling is both published as its own event and forwarded.
    const struct {
        Mode mode;
        std::int32_t code, state;
        Names events;
        Leds leds;
        std::int32_t moveMails;
    } rows[] = {
        {kIdle, 33, 0, {"KMKeyEvent 33/0"}, {}, 0},
        {kIdle, 106, 2, {"KMKeyEvent 106/2"}, {}, 0},
        {kIdle, 35, 0, {"EvButtonBailingWaterPressed"}, {}, 0},
        {kIdle, 35, 1, {}, {}, 0},
        {kIdle, 36, 0, {"EvExtAirButtonPressed"}, {}, 0},
        {kIdle, 64, 0, {"EvWiperButtonPressed"}, {}, 0},
        {kIdle, 64, 1, {"EvWiperButtonReleased"}, {}, 0},
        {kIdle, 75, 1, {"EvMuckChuteWaterReleased"}, {}, 0},
        {kIdle, 95, 0, {"EvRemotePanelAllocationButtonPressed"}, {}, 0},
        {kIdle, 97, 0, {"EvWaterFlowIncreasePressed"}, {"on 97"}, 0},
        {kIdle, 97, 1, {"EvWaterFlowIncreaseReleased"}, {"off 97"}, 0},
        {kIdle, 98, 0, {"EvWaterFlowDecreasePressed"}, {"on 98"}, 0},
        {kIdle, 98, 2, {}, {}, 0},
        {kIdle, 99, 0, {"EvWaterpumpOnOffPressed"}, {}, 0},
        {kIdle, 72, 0, {}, {}, 0},
        {kIdle, 60, 0, {}, {}, 0},
        {kIdle, 56, 0, {}, {}, 0},
        {kSetupMode, 38, 0, {"EvStingerInterlockPushed"}, {"on 38"}, 1},
        {kSetupMode, 38, 1, {"EvStingerInterlockReleased"}, {"off 38"}, 1},
        {kSetupMode, 71, 0, {"EvStingerAutoButtonPressed"}, {}, 0},
        {kSetupMode, 71, 1, {}, {}, 0},
        {kSetupMode, 72, 0, {"EvDerrickPlunchLockButton 1"}, {"on 72"}, 0},
        {kSetupMode, 72, 1, {"EvDerrickPlunchLockButton 0"}, {"off 72"}, 0},
        {kSetupMode, 72, 2, {}, {}, 0},
        {kSetupMode, 73, 0, {"EvDerrickPlunchUNLockButton 1"}, {"on 73"}, 0},
        {kSetupMode, 105, 0, {"EvDerrickPlunchEnabledButton 1"}, {"on 105"}, 0},
        {kSetupMode, 105, 2, {"EvDerrickPlunchEnabledButton 0"}, {"off 105"}, 0},
        {kSetupMode, 60, 0, {"EvDerrickTiltSupportUpButton 1"}, {"on 60"}, 0},
        {kSetupMode, 61, 1, {"EvDerrickTiltSupportDownButton 0"}, {"off 61"}, 0},
        {kSetupMode, 77, 1, {"KMKeyEvent 77/1"}, {}, 0},
        {kSetupMode, 97, 0, {"EvWaterFlowIncreasePressed"}, {"on 97"}, 0},
        {kSetupMode, 46, 0, {}, {}, 0},
        {kDrillingMode, 56, 0, {"KMKeyEvent 56/0"}, {}, 0},
        {kDrillingMode, 92, 1, {"KMKeyEvent 92/1"}, {}, 0},
        {kDrillingMode, 46, 2, {"KMKeyEvent 46/2"}, {}, 0},
        {kDrillingMode, 95, 0, {"EvRemotePanelAllocationButtonPressed", "KMKeyEvent 95/0"}, {}, 0},
        {kDrillingMode, 105, 0, {"KMKeyEvent 105/0"}, {}, 0},
        {kDrillingMode, 60, 0, {"EvDerrickTiltSupportUpButton 1"}, {"on 60"}, 0},
        {kDrillingMode, 72, 0, {}, {}, 0},
        {kDrillingMode, 38, 0, {}, {}, 0},
        {kDrillingMode, 71, 0, {}, {}, 0},
        {kDieselMode, 56, 0, {}, {}, 0},
        {kDieselMode, 53, 1, {"KMKeyEvent 53/1"}, {}, 0},
        {kDieselMode, 79, 0, {"KMKeyEvent 79/0"}, {}, 0},
        {kDieselMode, 33, 0, {"KMKeyEvent 33/0"}, {}, 0},
    };
    for (const auto& row : rows) {
        reset();
        rig.setBool(DBI_LEV_OP_IS_CENTERED, true);
        // Diesel drilling is reached only without motor power, so this mode gets the engine alone;
        // the others get the thrust motor.
        if (row.mode == kDieselMode) {
            rig.setBool(DBI_DIESEL_ENGINE_ON, true);
        } else {
            rig.setBool(DBI_THRUST_MOTOR_RUNNING, true);
        }
        allocate();
        if (row.mode == kSetupMode) {
            dispatch(new km::KMModeSetupKeyEvent());
        } else if (row.mode != kIdle) {
            dispatch(new km::KMModeDrillingKeyEvent());
        }
        // Entering the mode leaves events, LED changes and possibly a set-up allocation behind.
        // They are cleared so that the comparison sees only what the key does.
        recorder.take();
        leds.take();
        setupAllocations();
        key(row.code, row.state);
        EXPECT_EQ(row.events, recorder.take()) << row.mode << " " << row.code << "/" << row.state;
        EXPECT_EQ(row.leds, leds.take()) << row.mode << " " << row.code << "/" << row.state;
        const std::vector<ZelMail> moved = takeMails(-135);
        // Only key 38 expects a mail, one for its press and one for its release; all other rows
        // prove that none is sent.
        ASSERT_EQ(static_cast<std::size_t>(row.moveMails), moved.size()) << row.code;
        for (ZelMail mail : moved) {
            ASSERT_EQ(KeyMail::kMessageId, mail.getMsgId());
            KeyMail copy;
            copy.fromMail(mail);
            EXPECT_EQ(row.code, copy.getKeyCode());
            EXPECT_EQ(row.state, copy.getKeyState());
            // The copy keeps code and state, and its word must be -2.
            EXPECT_EQ(-2, copy.getWord());
        }
    }
}

// The machine passes a key on as KMKeyEvent, a different type from the incoming event, so the mail
// inside has to be carried over whole.
TEST_F(KMAllocKeyFsmTest, ForwardedKeyIsANewEventWithTheIncomingMail)
{
    allocate();
    boost::intrusive_ptr<km::KMIncomingKeyEvent> incoming(new km::KMIncomingKeyEvent());
    KeyMail mail;
    mail.setKeyCode(84);
    mail.setKeyState(1);
    // The word is set to 17 so that a lost or rebuilt mail would show up in the comparison below.
    mail.setWord(17);
    incoming->setKeyCode(84);
    incoming->setKeyMail(mail);
    dispatch(incoming);
    const boost::intrusive_ptr<km::KMKeyEvent> forwarded = recorder.lastKeyEvent();
    ASSERT_NE(nullptr, forwarded);
    EXPECT_EQ(84, forwarded->getKeyCode());
    EXPECT_EQ(KeyMail::kMessageId, forwarded->getKeyMail().getMessageId());
    EXPECT_EQ(84, forwarded->getKeyMail().getKeyCode());
    EXPECT_EQ(1, forwarded->getKeyMail().getKeyState());
    EXPECT_EQ(17, forwarded->getKeyMail().getWord());
    // Unlike the shared mode events, a key event carries data, so its clone must be a separate
    // object with the same mail.
    const boost::intrusive_ptr<zel::events::Event> copy = forwarded->clone();
    EXPECT_NE(forwarded.get(), copy.get());
    EXPECT_EQ(17, static_cast<const km::KMKeyEvent&>(*copy).getKeyMail().getWord());
}

// A machine of its own for the option; an unsupported option is reported
// once and works as none.
static void expectAirRegulatorKeysForWaterOption(std::int32_t option)
{
    // The collector exists before the machine is built, so a report made while building is counted
    // as well.
    FailedChecks checks;
    OperatorMachine machine;
    machine.recorder.recordInputs(false);
    machine.buildMachine(option);
    machine.dispatch(new km::KMAllocKeyEvent());
    machine.recorder.take();
    machine.leds.take();
    // Both keys are pressed before either is released, which gives the order of the four events
    // below.
    for (std::int32_t state : {0, 1}) {
        machine.key(101, state);
        machine.key(102, state);
    }
    const Names published =
        option == 1 ? Names{"EvAirRegIncPressed", "EvAirRegDecPressed", "EvAirRegIncReleased", "EvAirRegDecReleased"}
                    : Names{};
    EXPECT_EQ(published, machine.recorder.take()) << option;
    // Only key 102 has an LED of its own here; 101 publishes its events without one.
    EXPECT_EQ(option == 1 ? (Names{"on 102", "off 102"}) : Names{}, machine.leds.take()) << option;
    const std::size_t reported = option == 2 ? 1u : 0u;
    EXPECT_EQ(reported, checks.count()) << option;
    // The total and the count for this text must agree, so option 2 gives this single report and
    // nothing else, and options 0 and 1 give none.
    EXPECT_EQ(reported, checks.count("USE_WATER_SYSTEM 2 is not supported")) << option;
}

TEST_F(KMAllocKeyFsmTest, AirRegulatorKeysWorkWithTheWaterSystem)
{
    expectAirRegulatorKeysForWaterOption(1);
}

TEST_F(KMAllocKeyFsmTest, AirRegulatorKeysDoNothingWithoutTheWaterSystem)
{
    expectAirRegulatorKeysForWaterOption(0);
}

TEST_F(KMAllocKeyFsmTest, AirRegulatorKeysDoNothingWithAnUnsupportedWaterSystem)
{
    // Behaves as option 0 does for the keys; the one report is the only difference the helper
    // looks for.
    expectAirRegulatorKeysForWaterOption(2);
}

// Covers two properties of the events: the mode events are shared single objects, and an event
// knows its distance to a base class.
TEST_F(KMAllocKeyFsmTest, SharedEventsAndTheirFamilies)
{
    using namespace km;
    using namespace km::allockey;
    // Cloning a shared event returns the same object, so comparing addresses is enough to
    // recognise it.
    EXPECT_EQ(EvKMModeIdle::prototype().get(), EvKMModeIdle::prototype()->clone().get());
    const zel::util::TypeInfo own(typeid(EvTrigModeSetup));
    // The distance counts steps up the class tree: 0 for the class itself, 1 for its family, 2 for
    // Event, and -1 for a family it does not belong to.
    EXPECT_EQ(0, EvTrigModeSetup::prototype()->inheritanceDistance(own));
    EXPECT_EQ(1, EvTrigModeSetup::prototype()->inheritanceDistance(zel::util::TypeInfo(typeid(KMAllocKeyFsmEvents))));
    EXPECT_EQ(2, EvTrigModeSetup::prototype()->inheritanceDistance(zel::util::TypeInfo(typeid(zel::events::Event))));
    EXPECT_EQ(-1, EvTrigModeSetup::prototype()->inheritanceDistance(zel::util::TypeInfo(typeid(KMModeEvents))));
    // Two entries into idle announce the same object.
    allocate();
    // allocate() has emptied the recorded names, but the last event object can still be asked for.
    const zel::events::Event* first = recorder.lastInstance();
    dispatch(new KMDeallocKeyEvent());
    dispatch(new KMAllocKeyEvent());
    EXPECT_EQ(EvKMModeIdle::prototype().get(), first);
    EXPECT_EQ(first, recorder.lastInstance());
}

} // namespace optest
