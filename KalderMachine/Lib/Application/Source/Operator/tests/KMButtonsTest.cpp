// The operator button actions: each key acting on its motor, output, item,
// flag or drill command, with its LED; the rotation-speed repeat on the
// manual clock; refused collaborators.
#include "Operator/KMButtons.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Base/Mail/AllocMail.h"
#include "DrillTest/RecordingEventReport.h"
#include "Operator/DrillInputManagerKM.h"
#include "Operator/KMMailHandler.h"
#include "ZelGeneral/process/MailServer.h"
#include "MiscTest/MachineCycleRig.h"
#include "OperatorTestRig.h"
#include "RBInterface/RigEventIds.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace optest {

using kalder::wrenches::WrenchCommandFlags;

namespace {

// What the fakes were asked, in order: "drive start", "power toggle",
// "speed up", "muck up 1", "command 7", ...
using optest::CallLog;

// The motor, muck chute and broker fakes write to one shared CallLog, so a test sees the order of
// calls across them, such as rotation power before drive. start and stop only log and leave status
// alone, so the status a test sets is what the next key press finds, until the test changes it.
class FakeThrust : public km::IKMThrustMotor {
public:
    explicit FakeThrust(CallLog& log) : m_log(log) {}
    std::int32_t getStatus() const override { return status; }
    void start(std::int32_t delayMs) override { m_log.add("thrust start " + std::to_string(delayMs)); }
    void stop() override { m_log.add("thrust stop"); }
    std::int32_t status = 0;

private:
    CallLog& m_log;
};

class FakeDrive : public km::IKMDriveMotor {
public:
    explicit FakeDrive(CallLog& log) : m_log(log) {}
    std::int32_t getStatus() const override { return status; }
    void start() override { m_log.add("drive start"); }
    void stop() override { m_log.add("drive stop"); }
    std::int32_t status = 0;

private:
    CallLog& m_log;
};

// Unlike the thrust and drive fakes, this one changes its own state: togglePower really flips
// power, so a second toggle in the same press would show in the log as the opposite word.
class FakeRotation : public km::IKMRotationMotor {
public:
    explicit FakeRotation(CallLog& log) : m_log(log) {}
    bool isPowerOn() const override { return power; }
    void togglePower() override
    {
        // Flipped before it is logged, so the entry names the new state: with power false
        // beforehand the log gets "power on".
        power = !power;
        m_log.add(std::string("power ") + (power ? "on" : "off"));
    }
    void stepSpeed(bool decrease) override { m_log.add(decrease ? "speed down" : "speed up"); }
    void restorePresetSpeed() override { m_log.add("speed preset"); }
    bool power = false;

private:
    CallLog& m_log;
};

class FakeMuckChute : public IMuckChuteOutputs {
public:
    explicit FakeMuckChute(CallLog& log) : m_log(log) {}
    void subscribeItems(const ProcessIdent&) override {}
    void onItemChanged(const DbParamOrder&) override {}
    bool setMuckChuteUp(bool on) override { return add("muck up", on); }
    bool setMuckChuteDown(bool on) override { return add("muck down", on); }
    bool setStingerUpMuckOpen(bool on) override { return add("stinger up", on); }
    bool setStingerDownMuckClose(bool on) override { return add("stinger down", on); }
    // The answer given to every output request. The request is logged before the answer is
    // returned, so a refused one still appears in the log.
    bool accept = true;

private:
    bool add(const char* name, bool on)
    {
        m_log.add(std::string(name) + (on ? " 1" : " 0"));
        return accept;
    }
    CallLog& m_log;
};

// Only postCommand leaves a trace here. The queue side answers the fixed number 11 and reports no
// waiting command, so "command 7" in the log can only come from a key that posted it.
class FakeBroker : public IDrillCommandBroker {
public:
    explicit FakeBroker(CallLog& log) : m_log(log) {}
    int peekCommand() override { return 11; }
    int takeCommand() override { return 11; }
    void postCommand(int command) override { m_log.add("command " + std::to_string(command)); }
    bool hasCommand() override { return false; }

private:
    CallLog& m_log;
};

// An empty command queue.
class QueueOnlyBroker : public IDrillCommandBroker {
public:
    int peekCommand() override { return 11; }
    int takeCommand() override { return 11; }
    void postCommand(int) override {}
    bool hasCommand() override { return false; }
};

class FakeRemotePanel : public IRemotePanelActivator {
public:
    bool isRemotePanelActive() override { return active; }
    bool active = false;
};

// The failed checks reported while installed, as "file line".

class KMButtonsTest : public OperatorRigTest {
protected:
    KMButtonsTest()
    {
        // The items start with nothing running and drilling off, so no key is held back unless a
        // test sets the item itself. The pipe count of 10 is the start value
        // PipeCounterStaysWithinItsLimits counts from.
        rig.setItems({{DBI_DRILLING_ACTIVE, false},
                      {DBI_ROTATION_MOTOR_RUNNING, false},
                      {DBI_GUI_THRUST_ON, false},
                      {DBI_DRI_NUMBERS_OF_PIPES, 10}});
    }

    // The defaults, plunge on and water option one off, are the one combination in which the
    // pipeloader keys act; the table in the pipeloader test shows the others.
    void build(bool plunge = true, bool water1 = false)
    {
        // The stop watch has to exist first, because the lambda below hands its pointer to the
        // buttons. Both read the manual tick count, so time passes for them when a test advances
        // it and not with the wall clock.
        stopWatch = rig.make<DrillStopWatch>([] { return new DrillStopWatch(&ManualTickCount::ticks); });
        buttons = rig.make<KMButtons>([this, plunge, water1] {
            return new KMButtons(rig.events(), &report, &thrust, &drive, &rotation, stopWatch, &muck, &pipeloader,
                                 &wrench, &broker, &remote, plunge, water1, &leds, &ManualTickCount::ticks);
        });
        // Events recorded while the objects were set up are thrown away, so that a test reading
        // the recorder starts from an empty list.
        recorder.recordInputs(false);
        recorder.take();
    }

    // Sends one key event straight to the buttons, without mail or the operating-mode machine.
    // State 0 is the press and 1 the release. State 2 differs by key: 37 ignores it, while 56 and
    // 82 switch their LED off as on a release.
    void press(std::int32_t code, std::int32_t state = 0)
    {
        boost::intrusive_ptr<km::KMKeyEvent> event(new km::KMKeyEvent());
        // The code goes into both the event and the mail it carries, while the state travels only
        // in the mail.
        KeyMail mail;
        mail.setKeyCode(code);
        mail.setKeyState(state);
        event->setKeyCode(code);
        event->setKeyMail(mail);
        dispatch(event);
    }

    // Declared ahead of the fakes, which keep a reference to it: members are built in this order
    // and destroyed in reverse, so the log outlives them.
    CallLog log;
    FakeThrust thrust{log};
    FakeDrive drive{log};
    FakeRotation rotation{log};
    FakeMuckChute muck{log};
    FakeBroker broker{log};
    FakeRemotePanel remote;
    KMPipeloaderButtonInput pipeloader{true};
    WrenchCommandFlags wrench;
    rb::test::RecordingEventReport report;
    FailedChecks asserts;
    optest::PanelDrillInput panelInput{true};
    QueueOnlyBroker queue;
    // Takes its commands from the empty queue declared above it, so the queue must stay the
    // earlier member.
    rb::drillfsm::DrillInputIdle idleInput{&queue};
    DrillStopWatch* stopWatch = nullptr;
    KMButtons* buttons = nullptr;
};

using Calls = std::vector<std::string>;

} // namespace

// Status 0 starts a motor, 1 and 2 stop it, and any other value is a failed check with no motor
// call. A stop is refused with an event report while the busy item is set. For example, key 33
// with status 2 and power on logs "power off" and then "drive stop", but with the rotation running
// it logs nothing and reports EV_ROTATION_ON_AT_STOP_DRIVE.
TEST_F(KMButtonsTest, MotorKeysToggleTheirMotors)
{
    build();
    const struct {
        std::int32_t code;
        std::int32_t status;
        bool powerBefore;
        bool busy; // rotation running (33) or thrust shown on (34)
        Calls calls;
        std::int32_t reported;
    } rows[] = {
        // Starting the drive leaves the rotation power on, stopping it off.
        {33, 0, false, false, {"power on", "drive start"}, 0},
        {33, 0, true, false, {"drive start"}, 0},
        {33, 2, true, false, {"power off", "drive stop"}, 0},
        {33, 1, false, false, {"drive stop"}, 0},
        {33, 2, true, true, {}, EV_ROTATION_ON_AT_STOP_DRIVE},
        {33, 3, false, false, {}, 0},
        {34, 0, false, false, {"thrust start 0"}, 0},
        {34, 2, false, false, {"thrust stop"}, 0},
        {34, 1, false, false, {"thrust stop"}, 0},
        {34, 2, false, true, {}, EV_THRUST_ON_AT_STOP_MOTOR},
        {34, -1, false, false, {}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.code) + " status " + std::to_string(row.status));
        // The motor that is not under test stays at status 0, so a key acting on the wrong motor
        // would show up as an unexpected start.
        drive.status = row.code == 33 ? row.status : 0;
        thrust.status = row.code == 34 ? row.status : 0;
        rotation.power = row.powerBefore;
        // Both items are written for each row, which also clears what the row before left set.
        rig.setBool(DBI_ROTATION_MOTOR_RUNNING, row.code == 33 && row.busy);
        rig.setBool(DBI_GUI_THRUST_ON, row.code == 34 && row.busy);
        // Reports pile up until cleared, and the comparison below wants those of this row alone.
        report.clear();
        // The key state is not looked at.
        press(row.code, 1);
        EXPECT_EQ(row.calls, log.take());
        std::vector<rb::test::RecordingEventReport::Report> expected;
        if (row.reported != 0) {
            expected.push_back(rb::test::RecordingEventReport::eventReport(row.reported));
        }
        EXPECT_EQ(expected, report.reports());
        // Rows with status 3 and -1 fall outside 0 to 2. Each must give exactly one failed check,
        // and the number in its text tells the drive key's check (330) from the thrust key's
        // (305).
        const bool badStatus = row.status < 0 || row.status > 2;
        EXPECT_EQ(badStatus ? Calls{std::string("KMButtons@") + (row.code == 33 ? "330" : "305")} : Calls{},
                  asserts.texts());
        asserts.clear();
        // The motor keys do not switch an LED themselves, whether the motor started, stopped or
        // refused.
        EXPECT_TRUE(leds.take().empty());
    }
}

// Each row is one press with the calls and LED changes it must cause, and an empty list means that
// nothing may happen. Some keys do only half: 89 posts command 7 without an LED, and 72 lights its
// LED without a logged call. Keys 82, 101 and 102 act on objects that do not write to this log, so
// their effect is tested further down.
TEST_F(KMButtonsTest, KeysActAndSwitchTheirLeds)
{
    build();
    const struct {
        std::int32_t code;
        std::int32_t state;
        Calls calls;
        Calls leds;
    } rows[] = {
        {37, 0, {"command 1"}, {"on 37"}},
        {37, 1, {}, {"off 37"}},
        {37, 2, {}, {}},
        {72, 0, {}, {"on 72"}},
        {73, 1, {}, {"off 73"}},
        {76, 0, {"muck up 1"}, {"on 76"}},
        {76, 1, {"muck up 0"}, {"off 76"}},
        {77, 0, {"muck down 1"}, {"on 77"}},
        {78, 0, {"stinger up 1"}, {"on 78"}},
        {79, 1, {"stinger down 0"}, {"off 79"}},
        {79, 2, {}, {}},
        {82, 0, {}, {"on 82"}},
        {82, 2, {}, {"off 82"}},
        {89, 0, {"command 7"}, {}},
        {89, 1, {}, {}},
        {92, 0, {"speed preset"}, {"on 92"}},
        {92, 1, {}, {"off 92"}},
        {101, 0, {}, {"on 101"}},
        {102, 1, {}, {"off 102"}},
        {40, 0, {}, {}},
        {107, 0, {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.code) + "/" + std::to_string(row.state));
        press(row.code, row.state);
        EXPECT_EQ(row.calls, log.take());
        EXPECT_EQ(row.leds, leds.take());
    }
    // Checked before the next press, because code 0 is expected to fail a check. Codes 40 and 107
    // in the table do nothing either, yet they count as known keys and raise no failure.
    EXPECT_TRUE(asserts.empty());
    press(0);
    EXPECT_EQ(Calls{"KMButtons@659"}, asserts.texts());
}

// whilePressed is the value a press writes, and the release writes its opposite. Key 63 gives true
// and then false, whereas 86 and 105 are inverted: false while held and true once let go.
TEST_F(KMButtonsTest, ItemKeysWriteWhileHeld)
{
    build();
    const struct {
        std::int32_t code;
        std::int32_t item;
        bool whilePressed;
    } rows[] = {
        {63, DBI_OUT_R_HORN, true},
        {86, DBI_WRENCH_OPEN_INTERLOCKED, false},
        {105, DBI_CLAMP_INTERLOCKED, false},
        {106, DBI_RB_SECOND_FUNCTION_PRESSED, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        press(row.code, 0);
        EXPECT_EQ(row.whilePressed, rig.getBool(row.item));
        EXPECT_EQ(Calls{"on " + std::to_string(row.code)}, leds.take());
        // State 2 must change neither the item nor the LED; only state 1 ends the hold for these
        // keys.
        press(row.code, 2);
        EXPECT_EQ(row.whilePressed, rig.getBool(row.item));
        EXPECT_TRUE(leds.take().empty());
        press(row.code, 1);
        EXPECT_EQ(!row.whilePressed, rig.getBool(row.item));
        EXPECT_EQ(Calls{"off " + std::to_string(row.code)}, leds.take());
    }
}

// Each press moves the count by one and a release leaves it alone: 10 goes to 11 with key 81, then
// two presses of 83 without a release between them bring it to 9. The count stops at 999 going up
// and at 0 going down.
TEST_F(KMButtonsTest, PipeCounterStaysWithinItsLimits)
{
    build();
    press(81);
    EXPECT_EQ(11, rig.getLong(DBI_DRI_NUMBERS_OF_PIPES));
    press(81, 1);
    press(83);
    press(83);
    EXPECT_EQ(9, rig.getLong(DBI_DRI_NUMBERS_OF_PIPES));
    EXPECT_EQ((Calls{"on 81", "off 81", "on 83", "on 83"}), leds.take());
    rig.setLong(DBI_DRI_NUMBERS_OF_PIPES, 999);
    press(81);
    EXPECT_EQ(999, rig.getLong(DBI_DRI_NUMBERS_OF_PIPES));
    rig.setLong(DBI_DRI_NUMBERS_OF_PIPES, 0);
    press(83);
    EXPECT_EQ(0, rig.getLong(DBI_DRI_NUMBERS_OF_PIPES));
}

// The rows hold pointers to members, so one loop can check each key against its own flag. A press
// sets the flag, state 2 keeps it and a release clears it.
TEST_F(KMButtonsTest, WrenchFlagsFollowTheirKeysUnlessDrilling)
{
    build();
    const struct {
        std::int32_t code;
        bool WrenchCommandFlags::*flag;
    } rows[] = {
        {50, &WrenchCommandFlags::closeFront},           {51, &WrenchCommandFlags::closeRear},
        {52, &WrenchCommandFlags::openFront},            {53, &WrenchCommandFlags::openRear},
        {46, &WrenchCommandFlags::engageDriveheadWrench}, {47, &WrenchCommandFlags::retractDriveheadWrench},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        press(row.code, 0);
        EXPECT_TRUE(wrench.*row.flag);
        // A fresh set of flags with just this row's flag raised. Comparing all bytes also catches
        // a key that raises a second flag, including one not listed in the rows. The comparison
        // relies on the struct holding plain flags without padding, and on the previous row having
        // released its key.
        const WrenchCommandFlags expectedOthers = [&] {
            WrenchCommandFlags only;
            only.*row.flag = true;
            return only;
        }();
        EXPECT_EQ(0, std::memcmp(&expectedOthers, &wrench, sizeof wrench));
        press(row.code, 2);
        EXPECT_TRUE(wrench.*row.flag);
        press(row.code, 1);
        EXPECT_FALSE(wrench.*row.flag);
        EXPECT_EQ((Calls{"on " + std::to_string(row.code), "off " + std::to_string(row.code)}), leds.take());
    }
    // While drilling is active the press is dropped whole: the flag stays down and the LED stays
    // dark.
    rig.setBool(DBI_DRILLING_ACTIVE, true);
    press(50, 0);
    EXPECT_FALSE(wrench.closeFront);
    EXPECT_TRUE(leds.take().empty());
}

// Each of the last three rows breaks one condition of the first, so each condition is shown to
// block the keys by itself. Blocked keys leave the LEDs alone too.
TEST_F(KMButtonsTest, PipeloaderKeysNeedPlungeNoRemotePanelAndNoWaterOptionOne)
{
    const struct {
        bool plunge;
        bool water1;
        bool remoteActive;
        bool acts;
    } rows[] = {
        {true, false, false, true},
        {false, false, false, false},
        {true, true, false, false},
        {true, false, true, false},
    };
    // Lives outside the loop because every KMButtons built below keeps using it until it is
    // deleted.
    DrillStopWatch watch(&ManualTickCount::ticks);
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.plunge) + std::to_string(row.water1) + std::to_string(row.remoteActive));
        KMPipeloaderButtonInput input(true);
        remote.active = row.remoteActive;
        KMButtons* made = nullptr;
        // Built by hand instead of with build(), since each row needs its own constructor
        // arguments and a fresh input. Construction and deletion both run on the rig's context.
        rig.onContext([&] {
            made = new KMButtons(rig.events(), &report, &thrust, &drive, &rotation, &watch, &muck, &input, &wrench,
                                 &broker, &remote, row.plunge, row.water1, &leds);
        });
        press(101, 0);
        press(102, 0);
        EXPECT_EQ(row.acts, input.isFirstButton());
        EXPECT_EQ(row.acts, input.isSecondButton());
        EXPECT_EQ(row.acts ? (Calls{"on 101", "on 102"}) : Calls{}, leds.take());
        press(101, 1);
        // Holds for every row: the button was either released just now or never taken as pressed.
        EXPECT_FALSE(input.isFirstButton());
        EXPECT_EQ(row.acts ? Calls{"off 101"} : Calls{}, leds.take());
        // Removed before the next row, or two sets of buttons would answer the same key. It also
        // has to go before input, which it points to, leaves scope.
        rig.onContext([&] { delete made; });
    }
}

// The first press steps at once, and further presses without a release step again only when more
// than 333 ms have passed since the last step. At exactly 333 ms nothing happens; 1 ms later the
// speed steps and the wait begins anew. The LED is switched on at each press, stepping or not,
// which gives five "on 56".
TEST_F(KMButtonsTest, SpeedKeysRepeatEvery333MsWhileHeld)
{
    build();
    press(56);
    EXPECT_EQ(Calls{"speed up"}, log.take());
    press(56);
    EXPECT_TRUE(log.take().empty());
    rig.advance(333);
    press(56);
    EXPECT_TRUE(log.take().empty());
    rig.advance(1);
    press(56);
    EXPECT_EQ(Calls{"speed up"}, log.take());
    press(56);
    EXPECT_TRUE(log.take().empty());
    // State 2 ends the hold just as a release does, so the wait is dropped and the next key does
    // not have to sit it out.
    press(56, 2);
    EXPECT_EQ((Calls{"on 56", "on 56", "on 56", "on 56", "on 56", "off 56"}), leds.take());
    // The next press steps at once, the other way for 57.
    press(57);
    EXPECT_EQ(Calls{"speed down"}, log.take());
    rig.advance(400);
    press(57);
    EXPECT_EQ(Calls{"speed down"}, log.take());
    // The release resets the repeat, so key 56 steps without the clock having moved.
    press(57, 1);
    press(56);
    EXPECT_EQ(Calls{"speed up"}, log.take());
}

// Key 84 toggles the watch on each press and ignores the release. Key 82 stops it, which is why
// the watch is started once more before 82 is pressed.
TEST_F(KMButtonsTest, DrillStopWatchKeys)
{
    build();
    press(84);
    EXPECT_TRUE(stopWatch->isRunning());
    press(84, 1);
    press(84);
    EXPECT_FALSE(stopWatch->isRunning());
    press(84);
    press(82);
    EXPECT_FALSE(stopWatch->isRunning());
    EXPECT_EQ((Calls{"on 84", "off 84", "on 84", "on 84", "on 82"}), leds.take());
}

// Only switching the LED on depends on the answer. The release request is refused as well, because
// accept is still false, but the LED goes off all the same.
TEST_F(KMButtonsTest, RefusedMuckChuteRequestLeavesTheLedOff)
{
    build();
    muck.accept = false;
    press(76);
    EXPECT_TRUE(leds.take().empty());
    press(76, 1);
    EXPECT_EQ((Calls{"muck up 1", "muck up 0"}), log.take());
    EXPECT_EQ(Calls{"off 76"}, leds.take());
}

TEST_F(KMButtonsTest, MissingCollaboratorsAreRefused)
{
    DrillStopWatch watch;
    rig.onContext([&] {
        // Caught by hand because the message matters here: it must name the member that was null.
        // The second case below only checks the type of the exception.
        try {
            KMButtons refused(rig.events(), &report, &thrust, nullptr, &rotation, &watch, &muck, &pipeloader, &wrench,
                              &broker, &remote, true, false, &leds);
            ADD_FAILURE() << "built without a drive motor";
        } catch (const zel::assert::AssertNotNullFailure& failure) {
            EXPECT_NE(std::string::npos, std::string(failure.what()).find("KMButtons::m_pDriveMotor"));
        }
        EXPECT_THROW(KMButtons(rig.events(), &report, &thrust, &drive, &rotation, &watch, &muck, &pipeloader,
                               &wrench, &broker, nullptr, true, false, &leds),
                     zel::assert::AssertNotNullFailure);
    });
}

// The whole path at once: a mail sent to the context's process passes the mail handler and the
// operating-mode machine before it reaches the buttons as a key event. The mode number goes from 0
// to 2 on allocation, 3 for set-up, 4 for drilling and back to 0 on release.
TEST_F(KMButtonsTest, KeyMailsToTheContextTakeAPanelThroughTheModes)
{
    buildMachine();
    build();
    rig.make<km::KMMailHandler>([this] { return new km::KMMailHandler(rig.mails(), rig.events()); });
    auto* drillInput = rig.make<rb::drillfsm::DrillInputManagerKM>(
        [this] { return new rb::drillfsm::DrillInputManagerKM(rig.events(), &panelInput, &idleInput); });
    readyForSetup();
    rig.setBool(DBI_HYDDRIVE_RUNNING, true);
    // The results of this call and the next are dropped on purpose; both lists must be empty
    // before the first mail, so later checks see only what the mails caused.
    leds.take();
    statusBar();
    const auto post = [this](const Message& message) {
        ZelMail mail = panelMail(message);
        MailServer::instance()->send(rig.ident(), mail);
    };
    // Delivery takes a varying number of cycles, so the condition is polled for at most 500 of
    // them. It is evaluated once more for the return value, so a condition must still hold when
    // asked twice.
    const auto waitFor = [this](const std::function<bool()>& done) {
        for (int cycles = 0; cycles < 500 && !done(); ++cycles) {
            rig.cycle();
        }
        return done();
    };
    const auto key = [&](std::int32_t code, std::int32_t state) {
        KeyMail mail;
        mail.setKeyCode(code);
        mail.setKeyState(state);
        post(mail);
    };

    // No panel holds the machine: the key reaches no button.
    key(33, 0);
    // There is no result to wait for, so a fixed number of cycles gives the key time to arrive
    // before the log is checked.
    rig.cycle(3);
    EXPECT_TRUE(log.take().empty());

    AllocMail take;
    take.setAllocate(true);
    take.setKind(0);
    post(take);
    ASSERT_TRUE(waitFor([this] { return mode() == 2; }));
    EXPECT_EQ(Calls{"on 32@0"}, leds.take());
    EXPECT_EQ(std::vector<std::int32_t>{-9991}, statusBar());

    key(41, 0);
    ASSERT_TRUE(waitFor([this] { return mode() == 3; }));
    EXPECT_EQ(std::vector<bool>{true}, setupAllocations());
    key(33, 0);
    // Reading the log empties it, so the calls are gathered here. Otherwise the second evaluation
    // in waitFor would find an empty log and report failure.
    Calls motors;
    ASSERT_TRUE(waitFor([&] {
        for (const std::string& call : log.take()) {
            motors.push_back(call);
        }
        return !motors.empty();
    }));
    EXPECT_EQ((Calls{"power on", "drive start"}), motors);
    key(63, 0);
    ASSERT_TRUE(waitFor([this] { return rig.getBool(DBI_OUT_R_HORN); }));
    // In set-up mode the drill input still answers 11, as when idle. Only mode 4 changes it to 4,
    // so the number shows which input is in use.
    EXPECT_EQ(11, drillInput->getCommand());

    key(42, 0);
    ASSERT_TRUE(waitFor([this] { return mode() == 4; }));
    EXPECT_EQ(std::vector<bool>{false}, setupAllocations());
    EXPECT_EQ(4, drillInput->getCommand());

    AllocMail release;
    release.setAllocate(false);
    release.setKind(0);
    post(release);
    ASSERT_TRUE(waitFor([this] { return mode() == 0; }));
    // The panel gave the machine up: the inputs are idle again.
    EXPECT_EQ(11, drillInput->getCommand());
    // The recorder also holds key and allocation events. Keeping the names that begin with
    // "EvKMMode" leaves just the mode changes, with Idle both first, on allocation, and last, on
    // release.
    const std::vector<std::string> modes = [this] {
        std::vector<std::string> names;
        for (const std::string& name : recorder.take()) {
            if (name.rfind("EvKMMode", 0) == 0) {
                names.push_back(name);
            }
        }
        return names;
    }();
    EXPECT_EQ((Calls{"EvKMModeIdle", "EvKMModeSetup", "EvKMModeDrilling", "EvKMModeIdle"}), modes);
}

} // namespace optest
