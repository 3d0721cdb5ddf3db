// The pipe loader's inputs over the machine's items: the operator panel's
// lever and plunge keys, the crane radio switches, the two selectors by
// the remote activation, the commands a remote does not give, and the
// input event sender.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include <boost/mpl/vector.hpp>

#include "AutoShutDown/OperatorActivityEvents.h"
#include "KMInterface/KMItemIds.h"
#include "MiscTest/MachineCycleRig.h"
#include "MiscTest/SubscribedHandler.h"
#include "Pipeloader/CraneRadioPipeloaderInputs.h"
#include "Pipeloader/KMPipeloaderInputEventSender.h"
#include "Pipeloader/PipeloaderInputBuilder.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using namespace kalder::pipeloader;

// The values are atomic because the test sets them on its own thread while the inputs read them on
// the rig's context.
class SettableLever : public rb::pipeloader::ILeverLeft {
public:
    long getZDirection() const override { return z.load(); }
    bool read() override
    {
        // Counted so that a test can see that the input refreshes the lever and does not only
        // query its axes.
        ++reads;
        return true;
    }
    double getY() const override { return y.load(); }
    double getX() const override { return x.load(); }
    bool isSingleAxis() const override { return true; }
    std::atomic<double> x{0.0};
    std::atomic<double> y{0.0};
    std::atomic<long> z{0};
    std::atomic<int> reads{0};
};

class PipeloaderInputsTest : public ::testing::Test {
protected:
    // Each test calls this first, with or without the plunge mechanism; until then buttons and
    // builder are null and the helpers below cannot be used.
    void build(bool plunge)
    {
        DataBaseAccess& db = kmtest::machineDatabase();
        const std::int32_t falseItems[] = {DBI_REMOTE_ACTIVATED,
                                           DBI_RB_SECOND_FUNCTION_PRESSED,
                                           DBI_INP_V_CRANE_RADIO_PIPELOADER_CLAMP_OPEN,
                                           DBI_INP_V_CRANE_RADIO_PIPELOADER_CLAMP_CLOSE,
                                           DBI_INP_V_CRANE_RADIO_PLUNGE_UP,
                                           DBI_INP_V_CRANE_RADIO_PLUNGE_DOWN,
                                           DBI_INP_V_CRANE_RADIO_PLUNGE_GRIPER_OPEN,
                                           DBI_INP_V_CRANE_RADIO_PLUNGE_GRIPER_CLOSE};
        for (std::int32_t id : falseItems) {
            db.setBool(DataBaseIdent::own(id), false);
        }
        // The interlock starts on, so a lever test has to release it before the clamp may open.
        db.setBool(DataBaseIdent::own(DBI_CLAMP_INTERLOCKED), true);
        db.setLong(DataBaseIdent::own(DBI_PIPELOADER_PLACEMENT), 0);
        // Made before the builder, which takes the plain pointer.
        buttons = std::make_unique<KMPipeloaderButtonInput>(plunge);
        builder = rig.make<PipeloaderInputBuilder>(
            [this, plunge] { return new PipeloaderInputBuilder(buttons.get(), rig.datapoints(), plunge, &lever); });
        rig.cycle();
    }
    // Asks the selector anew on the context's thread, so a test can change a value and look at the
    // answer without running a cycle. T is named by the caller because it cannot be deduced from a
    // lambda.
    template <class T>
    T on(const std::function<T(IKMPipeloaderInput&)>& ask)
    {
        return rig.fromContext([&] { return ask(*builder->getSelector()); });
    }
    PipeloaderMotionCommand swing()
    {
        return on<PipeloaderMotionCommand>([](IKMPipeloaderInput& in) { return in.getSwingCommand(); });
    }
    PipeloaderMotionCommand zoom()
    {
        return on<PipeloaderMotionCommand>([](IKMPipeloaderInput& in) { return in.getZoomCommand(); });
    }
    int clamp() { return on<int>([](IKMPipeloaderInput& in) { return in.getClampCommand(); }); }
    int plunge() { return on<int>([](IKMPipeloaderInput& in) { return in.getPlungeCommand(); }); }
    int gripper() { return on<int>([](IKMPipeloaderInput& in) { return in.getGripperCommand(); }); }
    bool neutral() { return on<bool>([](IKMPipeloaderInput& in) { return in.isNeutral(); }); }
    void keys(bool first, bool second)
    {
        // Both keys change in one step on the context, so no input is asked while only one of them
        // has its new state.
        rig.onContext([&] {
            buttons->setFirstButton(first);
            buttons->setSecondButton(second);
        });
    }

    // The lever and the buttons stand before the rig and so outlive it, as the builder made
    // through the rig points to both.
    SettableLever lever;
    std::unique_ptr<KMPipeloaderButtonInput> buttons;
    kmtest::MachineCycleRig rig;
    PipeloaderInputBuilder* builder = nullptr;
};

} // namespace

TEST_F(PipeloaderInputsTest, TheLeverGivesSwingZoomAndClamp)
{
    build(false);
    struct Case {
        std::int32_t placement;
        double x;
        std::int32_t direction, speed;
    };
    // The speed is the deflection in percent without its sign, and the sign gives the direction.
    // With placements 0 and 2 a negative x gives direction 1; 1 and 3 are mirrored. A deflection
    // of 0.004 is 0.4 percent: the direction is already 2 while the speed is cut to 0. Only an
    // exact 0.0 gives no direction.
    const Case cases[] = {{0, -0.5, 1, 50}, {1, -0.5, 2, 50}, {2, -0.5, 1, 50}, {3, 0.5, 1, 50},
                          {0, 0.5, 2, 50},  {0, 0.004, 2, 0}, {0, 0.0, 0, 0},   {0, -1.0, 1, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        SCOPED_TRACE(c.x);
        rig.setLong(DBI_PIPELOADER_PLACEMENT, c.placement);
        lever.x = c.x;
        EXPECT_EQ(c.direction, swing().direction);
        EXPECT_EQ(c.speed, swing().speed);
    }
    // The zoom takes its sign the other way round from the swing at placement 0: negative y gives
    // direction 2, positive y gives 1.
    lever.y = -0.25;
    EXPECT_EQ(2, zoom().direction);
    EXPECT_EQ(25, zoom().speed);
    lever.y = 0.75;
    EXPECT_EQ(1, zoom().direction);
    EXPECT_GT(lever.reads.load(), 0);

    lever.z = 1;
    // The interlock blocks opening only. Closing works with it off and on, as the last two checks
    // show.
    EXPECT_EQ(0, clamp()) << "clamp interlocked";
    rig.setBool(DBI_CLAMP_INTERLOCKED, false);
    EXPECT_EQ(2, clamp());
    lever.z = -1;
    EXPECT_EQ(1, clamp());
    rig.setBool(DBI_CLAMP_INTERLOCKED, true);
    EXPECT_EQ(1, clamp()) << "closing regardless";
}

TEST_F(PipeloaderInputsTest, ThePlungeKeysCommandTheGripperWithTheSecondFunction)
{
    build(true);
    // The first key stands for command 1 and the second for 2. The second function decides whether
    // the command goes to the plunge or to the gripper, never to both.
    keys(true, false);
    EXPECT_EQ(1, plunge());
    EXPECT_EQ(0, gripper());
    keys(false, true);
    EXPECT_EQ(2, plunge());

    rig.setBool(DBI_RB_SECOND_FUNCTION_PRESSED, true);
    keys(true, false);
    EXPECT_EQ(0, plunge());
    EXPECT_EQ(1, gripper());
    // The first key is still down here. Without the lock the gripper command would turn into a
    // plunge movement the moment the second function is let go, so both answers stay 0 until the
    // keys have been released.
    rig.setBool(DBI_RB_SECOND_FUNCTION_PRESSED, false);
    EXPECT_EQ(0, plunge()) << "the second function released before the key";
    EXPECT_EQ(0, gripper());
    keys(false, false);
    EXPECT_EQ(0, plunge());
    keys(true, false);
    EXPECT_EQ(1, plunge()) << "both keys were released";
}

TEST_F(PipeloaderInputsTest, WithoutThePlungeMechanismTheRemoteTakesTheClampAndStopsTheLever)
{
    build(false);
    // The lever stays deflected through the whole test, so each 0 below shows that it is no longer
    // asked.
    lever.x = -0.5;
    lever.z = -1;
    rig.setBool(DBI_REMOTE_ACTIVATED, true);
    EXPECT_EQ(0, swing().direction);
    EXPECT_EQ(0, zoom().direction);
    EXPECT_EQ(0, clamp()) << "from the crane radio";
    // Neutral although the lever is deflected: while the remote is active only its own switches
    // count.
    EXPECT_TRUE(neutral());
    rig.setBool(DBI_INP_V_CRANE_RADIO_PIPELOADER_CLAMP_OPEN, true);
    EXPECT_EQ(2, clamp());
    // The open switch is still on. Contradicting switches give no command rather than a preference
    // for one.
    rig.setBool(DBI_INP_V_CRANE_RADIO_PIPELOADER_CLAMP_CLOSE, true);
    EXPECT_EQ(0, clamp()) << "both switches";
    // The lever's commands are back at once, without passing through neutral, and the radio's
    // switches, still on, no longer matter.
    rig.setBool(DBI_REMOTE_ACTIVATED, false);
    EXPECT_EQ(1, swing().direction);
    EXPECT_EQ(1, clamp());
    EXPECT_FALSE(neutral());
}

TEST_F(PipeloaderInputsTest, WithThePlungeMechanismTheRemoteTakesOnlyPlungeAndGripper)
{
    build(true);
    // Lever and panel key are both active before the remote takes over, so the checks show which
    // of them it displaces: the key, but not the lever.
    lever.x = -0.5;
    lever.z = -1;
    keys(true, false);
    rig.setBool(DBI_REMOTE_ACTIVATED, true);
    EXPECT_EQ(1, swing().direction);
    EXPECT_EQ(1, clamp());
    EXPECT_EQ(0, plunge()) << "the panel's key is not asked";
    // The neutral answer follows the radio alone here, even though the lever still commands swing
    // and clamp.
    EXPECT_TRUE(neutral()) << "the crane radio's switches";
    rig.setBool(DBI_INP_V_CRANE_RADIO_PLUNGE_DOWN, true);
    rig.setBool(DBI_INP_V_CRANE_RADIO_PLUNGE_GRIPER_CLOSE, true);
    EXPECT_EQ(2, plunge());
    EXPECT_EQ(1, gripper());
    EXPECT_FALSE(neutral());
}

TEST_F(PipeloaderInputsTest, WhatARemoteDoesNotGiveIsAFailedCheckAnsweredWithNoCommand)
{
    build(false);
    // The switches are on so that a command the remote does support gives a value other than 0. A
    // 0 in the table then stands for an unsupported command and not for a switch at rest.
    rig.setBool(DBI_INP_V_CRANE_RADIO_PIPELOADER_CLAMP_OPEN, true);
    rig.setBool(DBI_INP_V_CRANE_RADIO_PLUNGE_DOWN, true);
    rig.setBool(DBI_INP_V_CRANE_RADIO_PLUNGE_GRIPER_CLOSE, true);
    // Both remotes are made directly, without the selector, which would otherwise choose between
    // them and the lever.
    auto* clampOnly = rig.make<CraneRadioInput>([this] {
        return new CraneRadioPipeloaderInput(rig.boolPoint(DBI_INP_V_CRANE_RADIO_PIPELOADER_CLAMP_OPEN),
                                             rig.boolPoint(DBI_INP_V_CRANE_RADIO_PIPELOADER_CLAMP_CLOSE));
    });
    auto* plungeMechanism = rig.make<CraneRadioInput>([this] {
        return new CraneRadioPipeloaderPlungeMechanismInput(
            rig.boolPoint(DBI_INP_V_CRANE_RADIO_PLUNGE_UP), rig.boolPoint(DBI_INP_V_CRANE_RADIO_PLUNGE_DOWN),
            rig.boolPoint(DBI_INP_V_CRANE_RADIO_PLUNGE_GRIPER_OPEN),
            rig.boolPoint(DBI_INP_V_CRANE_RADIO_PLUNGE_GRIPER_CLOSE));
    });
    rig.cycle();

    using Ask = std::int32_t (*)(IKMPipeloaderInput&);
    struct Case {
        const char* command;
        Ask ask;
        // The answer of each remote, and whether it is a failed check.
        std::int32_t clampOnly;
        bool clampOnlyFails;
        std::int32_t plungeMechanism;
        bool plungeMechanismFails;
    };
    // The lambdas capture nothing and so convert to the plain function pointer Ask. That needs a
    // return type of exactly std::int32_t, hence the braces around the int commands.
    const Case cases[] = {
        {"swing direction", [](IKMPipeloaderInput& in) { return in.getSwingCommand().direction; }, 0, true, 0, true},
        {"swing speed", [](IKMPipeloaderInput& in) { return in.getSwingCommand().speed; }, 0, true, 0, true},
        {"zoom direction", [](IKMPipeloaderInput& in) { return in.getZoomCommand().direction; }, 0, true, 0, true},
        {"zoom speed", [](IKMPipeloaderInput& in) { return in.getZoomCommand().speed; }, 0, true, 0, true},
        {"clamp", [](IKMPipeloaderInput& in) { return std::int32_t{in.getClampCommand()}; }, 2, false, 0, true},
        {"plunge", [](IKMPipeloaderInput& in) { return std::int32_t{in.getPlungeCommand()}; }, 0, true, 2, false},
        {"gripper", [](IKMPipeloaderInput& in) { return std::int32_t{in.getGripperCommand()}; }, 0, true, 1, false},
    };
    // Each failed check is the remotes' own, from their source file.
    const char* const source = "CraneRadioPipeloaderInputs.cpp";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Made anew for each case and cleared between the two remotes, so each count belongs to a
        // single question.
        FailedChecks checks;
        EXPECT_EQ(c.clampOnly, rig.fromContext([&] { return c.ask(*clampOnly); }));
        EXPECT_EQ(c.clampOnlyFails ? 1U : 0U, checks.count()) << "without the plunge mechanism";
        // Equal counts mean that no failed check came from another source file.
        EXPECT_EQ(checks.count(), checks.count(source)) << "without the plunge mechanism";
        checks.clear();
        EXPECT_EQ(c.plungeMechanism, rig.fromContext([&] { return c.ask(*plungeMechanism); }));
        EXPECT_EQ(c.plungeMechanismFails ? 1U : 0U, checks.count()) << "with the plunge mechanism";
        EXPECT_EQ(checks.count(), checks.count(source)) << "with the plunge mechanism";
    }
}

TEST_F(PipeloaderInputsTest, TheSenderPublishesOnChangesOnly)
{
    build(true);
    // Received as a member of the pipe loader's input event family.
    struct Received : kmtest::SubscribedHandler<boost::mpl::vector<rb::pipeloader::PipeloaderInputEvents>> {
        using SubscribedHandler::SubscribedHandler;
        using EventHandler::handle;
        // The handler is subscribed to the whole event family, so the concrete event has to be
        // recovered by a cast.
        void handle(const rb::pipeloader::PipeloaderInputEvents& family) override
        {
            const auto* event = dynamic_cast<const rb::pipeloader::EvPipeloaderInputChanged*>(&family);
            ASSERT_NE(nullptr, event);
            EXPECT_FALSE(event->getFlag());
            EXPECT_EQ(0, event->getValue());
            // The event arrives on another thread than the one that calls seen(), so both take the
            // lock, and seen() returns a copy.
            std::lock_guard<std::mutex> guard(lock);
            neutral.push_back(event->isNeutral());
        }
        std::vector<bool> seen()
        {
            std::lock_guard<std::mutex> guard(lock);
            return neutral;
        }
        std::mutex lock;
        std::vector<bool> neutral;
    };
    auto* received = rig.make<Received>([this] { return new Received(rig.events()); });
    auto* sender = rig.make<KMPipeloaderInputEventSender>(
        [this] { return new KMPipeloaderInputEventSender(rig.events(), builder->getSelector(), false, true); });
    // Replaces update() calls in the test: the sender compares the inputs once per cycle, so a
    // change counts only if a cycle runs while it is present.
    rig.setCycle([sender] { sender->update(); });
    rig.cycle(3);
    EXPECT_EQ(std::vector<bool>{}, received->seen()) << "nothing given at the start";

    // Three cycles with the clamp closing give one event, since nothing changes after the first.
    lever.z = -1;
    rig.cycle(3);
    EXPECT_EQ(std::vector<bool>{false}, received->seen()) << "the clamp alone changed";
    // The swing direction changes from none to 2 and is published. The cycle before the next value
    // matters, because 0.6 has to be seen as a change from speed 30 to 60 in the same direction.
    lever.x = 0.3;
    rig.cycle();
    lever.x = 0.6;
    rig.cycle(2);
    EXPECT_EQ((std::vector<bool>{false, false}), received->seen()) << "a change of speed alone is none";
    // Swing and clamp go back together before the next cycle and so give one event, now neutral.
    lever.x = 0.0;
    lever.z = 0;
    rig.cycle(2);
    EXPECT_EQ((std::vector<bool>{false, false, true}), received->seen());
}

TEST(KMPipeloaderButtonInputTest, AKeyOfAMissingPlungeMechanismIsAFailedCheckOnTheLineOfItsSetter)
{
    KMPipeloaderButtonInput input(false);
    FailedChecks checks;
    input.setFirstButton(true);
    input.setSecondButton(true);
    // Each text names the place of the failed check in the button input's source, so moving the
    // setters there changes the expected strings.
    EXPECT_EQ((std::vector<std::string>{"KMPipeloaderButtonInput@40", "KMPipeloaderButtonInput@53"}), checks.texts());
    // The refused key press is not stored either.
    EXPECT_FALSE(input.isFirstButton());
}
