// The axes of the simulated operator panels over simulated inputs of the
// central and a boom net: raw values, middle position, twins, inversion,
// switches, sliders and the bindings of unknown and absent signals.
#include "HelvikBase/oppanel/OpPanelAxes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "HelvikBase/DbIdFactory.h"
#include "HelvikBase/IoType.h"
#include "HelvikBase/oppanel/OuSimLeverAxis.h"
#include "HelvikModuleInfoFixture.h"
#include "HelvikTestSupport.h"
#include "TestDataBase.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "oppanel/PanelTestSupport.h"

namespace {

using helviktest::analogInput;
using helviktest::digitalInput;

using OpPanelAxesTest = helviktest::PanelTest;

TEST_F(OpPanelAxesTest, LeverAxisWritesMainTwinAndMiddlePosition)
{
    SimulatedAinItem* main = analogInput(VoDecT2LeverAxis, 407);
    SimulatedAinItem* twin = analogInput(VoDecT2AnalogIn, 408, 1);  // on the boom net
    SimulatedDiginItem* middle = digitalInput(VoDecT2DigitalIn, 410);
    helviktest::startDataBase();
    // The value 600 differs from the neutral 511, so an axis that wrote its rest position while
    // being bound would be noticed below.
    main->setValue(600);
    OpPanelLeverAxis axis;
    axis.setMainSignal(407);
    axis.setTwinSignal(408);
    axis.setMiddlePositionSignal(410);
    EXPECT_EQ(600, main->getValue());  // binding writes nothing
    EXPECT_EQ(0, axis.getMin());
    EXPECT_EQ(511, axis.getNeutral());
    EXPECT_EQ(1023, axis.getMax());

    struct Case {
        double deflection;
        std::int32_t main;
        std::int32_t twin;
        bool middle;
    };
    // A full deflection is 460 raw steps either side of 511, and the product is cut towards zero
    // before it is added for main and subtracted for the twin. So 0.0565 gives 25.99, cut to 25,
    // hence 536 and 486. The middle position still holds at 25 steps but not at 27 (0.06 gives
    // 27.6). Larger deflections stop at the ends, and not-a-number counts as the middle.
    const Case cases[] = {
        {-1.0, 51, 971, false}, {0.0, 511, 511, true},   {1.0, 971, 51, false},
        {0.054, 535, 487, true}, {0.0565, 536, 486, true}, {0.06, 538, 484, false},
        {-0.0565, 486, 536, true}, {-0.06, 484, 538, false},
        // Beyond the ends, and not a number.
        {2.5, 971, 51, false}, {-1e300, 51, 971, false}, {std::nan(""), 511, 511, true},
    };
    for (const Case& c : cases) {
        axis.set(c.deflection);
        EXPECT_EQ(c.main, main->getValue()) << c.deflection;
        EXPECT_EQ(c.twin, twin->getValue()) << c.deflection;
        EXPECT_EQ(c.middle, middle->getValue()) << c.deflection;
    }
    axis.set(1.0);
    EXPECT_DOUBLE_EQ(1.0, axis.get());
    EXPECT_STREQ("971, MP:0, Twin:51", axis.text().c_str());
    axis.set(-1.0);
    EXPECT_DOUBLE_EQ(-1.0, axis.get());

    // Inversion works on both writing and reading: set(1.0) now drives the main input to the low
    // end, 51, yet get() still returns the 1.0 that was asked for.
    axis.setInverted(true);
    axis.set(1.0);
    EXPECT_EQ(51, main->getValue());
    EXPECT_DOUBLE_EQ(1.0, axis.get());
    EXPECT_EQ(0u, checks.count());
}

// With an analog input as middle position there is no on and off to write, so the axis uses the
// ends of the raw range: 1023 in the middle, 0 outside it.
TEST_F(OpPanelAxesTest, AnAnalogMiddlePositionGetsItsMaximumOrMinimum)
{
    SimulatedAinItem* main = analogInput(VoDecT2LeverAxis, 1);
    SimulatedAinItem* middle = analogInput(VoDecT2AnalogIn, 2);
    helviktest::startDataBase();
    OpPanelLeverAxis axis;
    axis.setMainSignal(1);
    axis.setMiddlePositionSignal(2);
    axis.set(0.0);
    EXPECT_EQ(511, main->getValue());
    EXPECT_EQ(1023, middle->getValue());
    axis.set(0.5);
    EXPECT_EQ(0, middle->getValue());
    // 0.5 of 460 is 230, so main is 511 + 230 = 741. No twin is bound, and the text leaves that
    // part out.
    EXPECT_STREQ("741, MP:0", axis.text().c_str());
}

// The signal -2 stands for no signal and is passed over silently, while an unknown number such as
// 999 fails a check. In both cases the main input bound earlier stays bound.
TEST_F(OpPanelAxesTest, UnknownAndAbsentSignalsKeepTheBinding)
{
    SimulatedAinItem* main = analogInput(VoDecT2LeverAxis, 407);
    helviktest::startDataBase();
    OpPanelLeverAxis axis;
    EXPECT_DOUBLE_EQ(0.0, axis.get());  // no main input: a failed check
    EXPECT_EQ(1u, checks.count());
    EXPECT_STREQ("", axis.text().c_str());
    axis.setMainSignal(407);
    axis.setMainSignal(-2);
    axis.setTwinSignal(-2);
    axis.setMiddlePositionSignal(-2);
    EXPECT_EQ(1u, checks.count());
    axis.setMainSignal(999);
    EXPECT_TRUE(checks.contains("OpPanelAxes.cpp(999)"));
    // Main still follows the axis up to 971, which shows that neither -2 nor 999 replaced input
    // 407.
    axis.set(1.0);
    EXPECT_EQ(971, main->getValue());
}

TEST_F(OpPanelAxesTest, AnAxisTellsItsObserversWhenItsInputChanges)
{
    struct Count : Observer {
        void update(Observable&) override { ++updates; }
        int updates = 0;
    } observer;
    SimulatedAinItem* main = analogInput(VoDecT2LeverAxis, 407);
    helviktest::startDataBase();
    OpPanelLeverAxis axis;
    axis.setMainSignal(407);
    SimulatedLeverAxisWrapper wrapper(&axis);
    wrapper.addObserver(&observer);
    // The input is changed directly, not through the axis, so the single update must have
    // travelled from the input by way of the axis to the wrapper's observer.
    main->setValue(700);
    EXPECT_EQ(1, observer.updates);
    EXPECT_NEAR((700.0 - 511) / 460, wrapper.getDeflection(), 1e-12);
    EXPECT_STREQ("700", wrapper.getText().c_str());
    wrapper.removeObserver(&observer);
    // This moves the input from 700 back to neutral, a real change, so an observer that was still
    // registered would count a second update.
    wrapper.setDeflection(0.0);
    EXPECT_EQ(1, observer.updates);
    EXPECT_EQ(&axis, wrapper.getObservable());
}

// Two switches stand for the two directions, so the axis can only read back -1, 0 or 1, whatever
// deflection was set.
TEST_F(OpPanelAxesTest, DigitalAxisSwitchesBeyondHalfADeflection)
{
    SimulatedDiginItem* positive = digitalInput(VoDecT2DigitalIn, 422);
    SimulatedDiginItem* negative = digitalInput(VoDecT2DigitalIn, 423);
    digitalInput(VoDecT2DigitalIn, 500, 1);
    helviktest::startDataBase();
    OpPanelDigitalLeverAxis axis;
    axis.setPositiveSignal(422);
    axis.setNegativeSignal(423);
    struct Case {
        double deflection;
        bool positive;
        bool negative;
        double get;
    };
    // The limit itself does not switch: 0.5 and -0.5 leave both inputs off, 0.51 turns the
    // positive one on. The zero cases in between also show that the switch set before is cleared
    // again.
    const Case cases[] = {{0.5, false, false, 0}, {0.51, true, false, 1}, {-0.5, false, false, 0},
                          {-0.7, false, true, -1}, {0.0, false, false, 0}};
    for (const Case& c : cases) {
        axis.set(c.deflection);
        EXPECT_EQ(c.positive, positive->getValue()) << c.deflection;
        EXPECT_EQ(c.negative, negative->getValue()) << c.deflection;
        EXPECT_DOUBLE_EQ(c.get, axis.get()) << c.deflection;
    }
    axis.setInverted(true);
    axis.set(1.0);
    EXPECT_TRUE(negative->getValue());
    EXPECT_DOUBLE_EQ(1.0, axis.get());
    // The text shows the state of the switches without inversion, -1 for the negative one, while
    // get() undoes the inversion and returns 1.0.
    EXPECT_STREQ("-1", axis.text().c_str());
    EXPECT_EQ(0u, checks.count());
    axis.setPositiveSignal(500);  // a boom-net switch is not the central net's
    EXPECT_EQ(1u, checks.count());
}

TEST_F(OpPanelAxesTest, SliderRunsFromFiveToNinetyFivePercent)
{
    SimulatedAinItem* main = analogInput(VoDecT2AnalogIn, 10);
    SimulatedAinItem* negated = analogInput(VoDecT2AnalogIn, 11);
    helviktest::startDataBase();
    OpPanelSliderAxis axis;
    axis.setMainSignal(10);
    axis.setNegatedSignal(11);
    // Both ends are 460 steps from 511, about 5 and 95 percent of 1023. The case 0.5 stands last
    // because the text checked after the loop depends on it: 511 + 230 = 741 and, negated, 511 -
    // 230 = 281.
    const std::pair<double, std::int32_t> cases[] = {{7.0, 971}, {-1.0, 51}, {0.0, 511}, {1.0, 971}, {0.5, 741}};
    for (const auto& c : cases) {
        axis.set(c.first);
        EXPECT_EQ(c.second, main->getValue()) << c.first;
        EXPECT_EQ(axis.toRaw(-c.first), negated->getValue()) << c.first;
    }
    EXPECT_STREQ("741, N:281", axis.text().c_str());
    // Raw values beyond the slider's own ends can still come from the input: (1023 - 511) / 460 is
    // about 1.11, and reading limits it to 1.0. Raw 0 is limited to -1.0 in the same way.
    main->setValue(1023);
    EXPECT_DOUBLE_EQ(1.0, axis.get());
    main->setValue(0);
    EXPECT_DOUBLE_EQ(-1.0, axis.get());
    axis.setInverted(true);
    EXPECT_DOUBLE_EQ(1.0, axis.get());
    EXPECT_EQ(0u, checks.count());
}

// Here the axis writes a data base element instead of an input, and a full deflection reaches the
// item's bounds of -100 and 100 exactly.
TEST_F(OpPanelAxesTest, AnOperatorUnitAxisWritesItsItemElementWithoutMargins)
{
    const std::int32_t id = DbIdFactory::instance()->nextId();
    DataBaseTable::instance()->addItem(
        DataBaseTableItem(id, "MU_TEST_JOYSTICK", DB_KIND_LONG, 1, 7, 2, -100, 0, 100, 0, nullptr, -1));
    helviktest::startDataBase();
    const DataBaseIdent element(id, DataBaseIdent::kOwnUnitAtConstruction, 1);
    const DataBaseIdent other = DataBaseIdent::own(id);
    OuSimLeverAxis axis(element, false);
    OuSimLeverAxis inverted(element, true);
    bool ok = false;
    // Values are cut towards zero, so -0.255 gives -25.5 and is stored as -25. The case -3e9 is
    // far outside what a 32-bit integer holds and must still end at -100.
    const std::pair<double, std::int32_t> cases[] = {{-1.0, -100}, {0.0, 0},     {1.0, 100},
                                                     {0.5, 50},    {-0.255, -25}, {-3e9, -100}};
    for (const auto& c : cases) {
        axis.setDeflection(c.first);
        EXPECT_EQ(c.second, DataBaseAccess().getLong(element, ok)) << c.first;
    }
    // The writes went to the element at index 1 alone; the value behind the item's plain ident is
    // untouched.
    EXPECT_EQ(0, DataBaseAccess().getLong(other, ok));
    axis.setDeflection(0.5);
    EXPECT_DOUBLE_EQ(0.5, axis.getDeflection());
    // Both axes share one element, so the 50 written through the first reads as -0.5 through the
    // inverted one.
    EXPECT_DOUBLE_EQ(-0.5, inverted.getDeflection());
    EXPECT_STREQ("50", axis.getText().c_str());
    inverted.setDeflection(1.0);
    EXPECT_EQ(-100, DataBaseAccess().getLong(element, ok));
    EXPECT_EQ(nullptr, axis.getObservable());
}

} // namespace
