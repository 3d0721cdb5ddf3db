// The drill and jog input managers: the operator panel's inputs in the
// drilling mode only, the drill command queue and the idle jog panel in
// every other mode; the operator panel's jog input assembly.
#include <deque>

#include "DrillControl/FastTraverseCurrent.h"
#include "OperatorTestRig.h"
#include "Operator/DrillInputManagerKM.h"
#include "Operator/JogInputManagerKM.h"
#include "Operator/OpPanelJogInputAssembly.h"

namespace optest {

namespace {

using namespace rb::drillfsm;

// Answers 11 when empty, which the idle input reports as its command. Peeking leaves the command
// queued and taking removes it, so 7 and 1 posted in that order are taken in that order.
class QueueBroker : public IDrillCommandBroker {
public:
    int peekCommand() override { return queue.empty() ? 11 : queue.front(); }
    int takeCommand() override
    {
        if (queue.empty()) {
            return 11;
        }
        const int command = queue.front();
        queue.pop_front();
        return command;
    }
    void postCommand(int command) override { queue.push_back(command); }
    bool hasCommand() override { return !queue.empty(); }
    std::deque<int> queue;
};

class InputManagersTest : public OperatorRigTest {
protected:
    InputManagersTest()
    {
        // The idle input must exist before the drill manager, which is given its pointer as the
        // alternative to the panel.
        idle = rig.make<DrillInputIdle>([this] { return new DrillInputIdle(&broker); });
        drill = rig.make<DrillInputManagerKM>([this] { return new DrillInputManagerKM(rig.events(), &panel, idle); });
        jog = rig.make<JogInputManagerKM>([this] { return new JogInputManagerKM(rig.events(), &panelJog, &idleJog); });
    }
    // Reads command 4 as the sign that the drill manager uses the panel, and checks that the jog
    // manager has made the same choice, both by the returned panel and by its input source (1 for
    // the panel, 0 for idle). Callers thus test both managers with one call.
    bool onPanel()
    {
        const bool drilling = drill->getCommand() == 4;
        EXPECT_EQ(drilling, &jog->getJogInputPanel() == &panelJog);
        EXPECT_EQ(drilling ? 1 : 0, jog->getInputSource());
        return drilling;
    }

    QueueBroker broker;
    // Neither idle nor valid.
    optest::PanelDrillInput panel{false};
    JogInputIdle panelJog;
    JogInputIdle idleJog;
    DrillInputIdle* idle = nullptr;
    DrillInputManagerKM* drill = nullptr;
    JogInputManagerKM* jog = nullptr;
};

} // namespace

// No mode event has been dispatched yet, so both managers are still on their idle inputs.
TEST_F(InputManagersTest, IdleInputsAnswerFromTheCommandQueue)
{
    EXPECT_FALSE(onPanel());
    EXPECT_EQ(11, drill->getCommand());
    EXPECT_EQ(11, drill->takeCommand());
    EXPECT_TRUE(drill->isIdle());
    EXPECT_FALSE(drill->hasCommand());
    EXPECT_TRUE(drill->update());
    EXPECT_TRUE(drill->isLeverValid());
    // Two commands show that reading 7 leaves it queued, while taking it brings up 1.
    broker.postCommand(7);
    broker.postCommand(1);
    EXPECT_EQ(7, drill->getCommand());
    EXPECT_FALSE(drill->isIdle());
    EXPECT_TRUE(drill->hasCommand());
    EXPECT_EQ(7, drill->takeCommand());
    EXPECT_EQ(1, drill->getCommand());

    // The jog side has no queue behind it: it is neutral, valid and gives zero values throughout.
    JogInputIdle& idleJogPanel = idleJog;
    EXPECT_EQ(0, idleJogPanel.getJogCommand());
    EXPECT_EQ(0, idleJogPanel.getLeverFeedDirection());
    EXPECT_EQ(0.0, idleJogPanel.getRotationValue());
    EXPECT_EQ(0, idleJogPanel.getRotationCommand(-100, 100));
    EXPECT_EQ(0, idleJogPanel.getJogCurrent());
    EXPECT_TRUE(idleJogPanel.isNeutral());
    EXPECT_TRUE(idleJogPanel.update());
    EXPECT_TRUE(idleJogPanel.isValid());
}

// Diesel drilling appears after three different modes because its event changes nothing. It leaves
// the inputs idle at the start and after idle, but on the panel after drilling.
TEST_F(InputManagersTest, OnlyTheDrillingModeGivesThePanelInputs)
{
    const struct {
        boost::intrusive_ptr<zel::events::Event> event;
        bool panel;
    } steps[] = {
        {km::EvKMModeDieselDrilling::prototype(), false}, {km::EvKMModeDrilling::prototype(), true},
        {km::EvKMModeDieselDrilling::prototype(), true},  {km::EvKMModeSetup::prototype(), false},
        {km::EvKMModeDrilling::prototype(), true},        {km::EvKMModeIdle::prototype(), false},
        {km::EvKMModeDieselDrilling::prototype(), false},
    };
    for (const auto& step : steps) {
        dispatch(step.event);
        EXPECT_EQ(step.panel, onPanel()) << step.event->getTypeName();
        // The panel fake was built as not valid, so the lever counts as valid exactly when the
        // idle input is in use.
        EXPECT_EQ(step.panel ? false : true, drill->isLeverValid());
    }
}

// Here the mode events come from the real mode machine and not from the test, so the managers must
// follow what the machine announces on each key.
TEST_F(InputManagersTest, TheModeMachineSwitchesTheInputs)
{
    buildMachine();
    readyForSetup();
    dispatch(new km::KMAllocKeyEvent());
    EXPECT_FALSE(onPanel());
    dispatch(new km::KMModeSetupKeyEvent());
    ASSERT_STREQ("SKMModeSetup", activeLeaf());
    EXPECT_FALSE(onPanel());
    dispatch(new km::KMModeDrillingKeyEvent());
    ASSERT_STREQ("SKMModeDrilling", activeLeaf());
    EXPECT_TRUE(onPanel());
    // Deallocation has to bring the idle inputs back too, although no idle or set-up key was
    // pressed.
    dispatch(new km::KMDeallocKeyEvent());
    EXPECT_FALSE(onPanel());
}

TEST_F(InputManagersTest, TheAssemblyBuildsTheOperatorPanelJogInput)
{
    // The locals are destroyed in reverse order, so the managers go before the assembly and the
    // traverse current they depend on.
    rig.onContext([this] {
        rb::drillControl::FastTraverseCurrent current(false, *rig.datapoints());
        OpPanelJogInputAssembly assembly(rig.events(), &current, rig.datapoints(), DBI_KM_DRILL_DIRECTION_UPWARDS);
        std::unique_ptr<JogInputManagerOnlyOpPanel> manager = assembly.build();
        // A failed ASSERT leaves only this lambda, not the whole test.
        ASSERT_NE(nullptr, manager);
        EXPECT_EQ(1, manager->getInputSource());
        IJogInputPanel* atConstruction = &manager->getJogInputPanel();
        JogInputManagerKM kmJog(rig.events(), atConstruction, &idleJog);
        // Without a drilling event the new manager stays on the idle panel, even though the
        // assembled panel input was passed in.
        EXPECT_EQ(&idleJog, &kmJog.getJogInputPanel());
    });
}

} // namespace optest
