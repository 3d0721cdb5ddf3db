/*
 * Checks a lever axis from raw reading to scaled value, with its error flags and its calibration.
 * The rig adds the lever's items to the fixture's table, binds one axis to them and sends the
 * starting parameters as change orders. read then plays a cycle with a reading and miss one
 * without, both ending in supervise. Flags outlast the cycle that set them, so the sequence of
 * readings in a test matters as much as their values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "IoFsm/LeverAxisT2.h"
#include "IoFsmTest/IoItemTestSupport.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using namespace iotest;

// The ids run on from 740 to 756, clear of the fixture's own kOutBool at 710.
enum LeverTestItem : std::int32_t {
    kLevRaw = 740,
    kLevValue,
    kLevErrors,
    kLevDeviation,
    kLevNeutral,
    kLevGainUp,
    kLevGainDown,
    kLevOffset,
    kLevCalibSwitch,
    kLevCalibResult,
    kLevMinReached,
    kLevMaxReached,
    kLevUpperFraction,
    kLevLowerFraction,
    kLevDeadBand,
    kLevMinTravel,
    kLevSwitchBand
};

// Not 0, so orders for the axis's own items differ from those for the calibration switch and the
// dead band, which are bound to element 0.
constexpr std::int32_t kLevElement = 1;

// The item fixture with the lever's items (raw range 0 ... 10000) and one
// axis configured on element 1: neutral 5000, offset 100, gains 0.001,
// calibrated.
class LeverAxisRig : public IoItemFixture {
public:
    explicit LeverAxisRig(bool oneSided = false)
    {
        table.addItem(ioRow(kLevRaw, DB_KIND_LONG, 0, 10000));
        for (std::int32_t id : {kLevValue, kLevDeviation, kLevGainUp, kLevGainDown, kLevUpperFraction,
                                kLevLowerFraction, kLevDeadBand}) {
            table.addItem(ioRow(id, DB_KIND_FLOAT));
        }
        for (std::int32_t id : {kLevErrors, kLevNeutral, kLevOffset, kLevMinTravel, kLevSwitchBand}) {
            table.addItem(ioRow(id, DB_KIND_LONG));
        }
        for (std::int32_t id : {kLevCalibSwitch, kLevCalibResult, kLevMinReached, kLevMaxReached}) {
            table.addItem(ioRow(id, DB_KIND_BOOL, 0, 1));
        }
        // The fixture's database was made before these rows were added, so it is dropped and built
        // again over the full table. The axis follows last because it takes its access from the
        // fixture.
        db.reset();
        db = std::make_unique<IoTestDataBase>(&table, &nvRam);
        axis = std::make_unique<LeverAxisT2>(access(), &table);

        LeverAxisDbTableItem entry;
        entry.m_lRawItemId = kLevRaw;
        entry.m_lValueItemId = kLevValue;
        entry.m_lStatusItemId = kLevErrors;
        entry.m_lDeflectionItemId = kLevDeviation;
        entry.m_lZeroItemId = kLevNeutral;
        entry.m_lGainPosItemId = kLevGainUp;
        entry.m_lGainNegItemId = kLevGainDown;
        entry.m_lOffsetItemId = kLevOffset;
        entry.m_lCalibModeItemId = kLevCalibSwitch;
        entry.m_lCalibQualifier = 0;
        entry.m_lCalibratedItemId = kLevCalibResult;
        entry.m_lLowerReachedItemId = kLevMinReached;
        entry.m_lUpperReachedItemId = kLevMaxReached;
        entry.m_lUpperLimitItemId = kLevUpperFraction;
        entry.m_lLowerLimitItemId = kLevLowerFraction;
        entry.m_lDeadZoneItemId = kLevDeadBand;
        entry.m_lDeadZoneQualifier = 0;
        entry.m_lMinDeflectionItemId = kLevMinTravel;
        entry.m_lZeroZoneItemId = kLevSwitchBand;
        entry.m_bOneSided = oneSided;
        entry.m_lQualifier = kLevElement;
        axis->configure(process, entry);

        // These orders stand for a finished calibration. With gain 0.001 and offset 100, full
        // deflection lies 1100 counts from neutral, at 6100 and 3900.
        change(floatOrder(kLevGainUp, 0.001F, kLevElement));
        change(floatOrder(kLevGainDown, 0.001F, kLevElement));
        change(longOrder(kLevOffset, 100, kLevElement));
        change(longOrder(kLevNeutral, 5000, kLevElement));
        change(boolOrder(kLevCalibResult, true, kLevElement));
    }

    // By value, so a test can pass an order built on the spot and still hand the axis a named
    // object.
    void change(DbParamOrder order) { axis->onParameterChange(order); }
    // One cycle with a reading.
    void read(std::int32_t raw)
    {
        // The mark is cleared before setRaw. The other way round the reading just taken would be
        // forgotten, and supervise would count the cycle as a miss.
        axis->clearNewReading();
        axis->setRaw(raw);
        axis->update();
        axis->supervise();
    }
    // One cycle without one.
    void miss()
    {
        // No setRaw and no update, so supervise finds the mark still clear and counts one more
        // cycle without a reading.
        axis->clearNewReading();
        axis->supervise();
    }
    double value() { return readFloat(kLevValue, kLevElement); }

    std::unique_ptr<LeverAxisT2> axis;
};

TEST(LeverAxisT2Test, ConfigureSetsTheLimitsFromTheRawRangeAndSubscribesTheParameters)
{
    LeverAxisRig rig;
    // Until limit fractions arrive, the limits lie 400 counts, 4 percent of the 10000 range,
    // inside each end.
    EXPECT_EQ(400, rig.axis->getLowerLimit());
    EXPECT_EQ(9600, rig.axis->getUpperLimit());
    // Eleven parameters are bound: neutral, two gains, offset, calibration switch and result, two
    // limit fractions, dead band, minimum travel and switch band. The loading flag makes twelve.
    EXPECT_EQ(12U, rig.db->subscriptions.size()) << "the parameters bound (no supply) and the loading flag";
    EXPECT_TRUE(rig.axis->isCalibrated());
    EXPECT_EQ(0U, rig.axis->getErrorFlags());

    // Each fraction is measured inwards from its own end: 10000 - 0.125 * 10000 = 8750 and 0.25 *
    // 10000 = 2500.
    rig.change(IoItemFixture::floatOrder(kLevUpperFraction, 0.125F, kLevElement));
    rig.change(IoItemFixture::floatOrder(kLevLowerFraction, 0.25F, kLevElement));
    EXPECT_EQ(8750, rig.axis->getUpperLimit());
    EXPECT_EQ(2500, rig.axis->getLowerLimit());

    LeverAxisT2 fresh(rig.access(), &rig.table);
    LeverAxisDbTableItem entry;
    entry.m_lRawItemId = kLevRaw;
    entry.m_lStatusItemId = kLevErrors;
    entry.m_lCalibratedItemId = kLevCalibResult;
    // Nothing has set the calibration result for element 2, so this axis starts uncalibrated. Its
    // flag is in the item right after configure, before any reading.
    entry.m_lQualifier = 2;
    fresh.configure(rig.process, entry);
    EXPECT_FALSE(fresh.isCalibrated());
    EXPECT_EQ(LeverAxisT2::kNotCalibrated, fresh.getErrorFlags());
    EXPECT_EQ(1, rig.readLong(kLevErrors, 2)) << "the flags go into their item";
}

TEST(LeverAxisT2Test, ScalingTable)
{
    struct Case {
        bool oneSided;
        float gain;
        float deadBandPercent;
        std::int32_t raw;
        double value;
    };
    // Without a dead band the value is (|raw - 5000| - 100) * gain with the sign of the
    // deflection: 5600 gives 500 * 0.001 = 0.5, and up to 100 counts give 0. One-sided levers give
    // 0 below neutral. With the dead band, 5600 gives (600 - 228) / (1024 - 128) = 372 / 896,
    // about 0.415.
    const Case cases[] = {
        {false, 0.001F, 0.0F, 5600, 0.5},
        {false, 0.001F, 0.0F, 5050, 0.0},
        {false, 0.001F, 0.0F, 5100, 0.0},
        {false, 0.001F, 0.0F, 4400, -0.5},
        {false, 0.001F, 0.0F, 4900, 0.0},
        {true, 0.001F, 0.0F, 4000, 0.0},
        {true, 0.001F, 0.0F, 5600, 0.5},
        // Gain 1/1024 and dead band 0.125 (exact in float): k = 128, the
        // zone widens to 228 and full deflection still gives 1.
        {false, 1.0F / 1024, 12.5F, 5600, 372.0 / 896.0},
        {false, 1.0F / 1024, 12.5F, 5000 + 100 + 1024, 1.0},
        {false, 1.0F / 1024, 12.5F, 5228, 0.0},
        {false, 1.0F / 1024, 12.5F, 5000 - 100 - 1024, -1.0},
    };
    for (const Case& c : cases) {
        LeverAxisRig rig(c.oneSided);
        rig.change(IoItemFixture::floatOrder(kLevGainUp, c.gain, kLevElement));
        rig.change(IoItemFixture::floatOrder(kLevGainDown, c.gain, kLevElement));
        rig.change(IoItemFixture::floatOrder(kLevDeadBand, c.deadBandPercent, 0));
        rig.read(c.raw);
        EXPECT_NEAR(c.value, rig.axis->getValue(), 1e-6) << c.raw << " " << c.deadBandPercent;
        EXPECT_NEAR(c.value, rig.value(), 1e-6) << c.raw;
        EXPECT_EQ(c.raw, rig.readLong(kLevRaw, kLevElement));
        // The deflection item holds the plain distance from neutral, before offset and dead band:
        // 5050 stores 50 although its value is 0.
        EXPECT_FLOAT_EQ(static_cast<float>(c.raw - 5000), rig.readFloat(kLevDeviation, kLevElement));
    }
}

TEST(LeverAxisT2Test, DeadBandOutsideItsRangeIsClampedWithAFailedCheck)
{
    LeverAxisRig rig;
    {
        // The inner block ends this collector before the next one starts, so each order is judged
        // by its own failed check.
        FailedChecks checks;
        rig.change(IoItemFixture::floatOrder(kLevDeadBand, -5.0F, 0));
        EXPECT_TRUE(checks.contains("LeverAxisT2@257"));
    }
    // -5 percent was clamped to 0, so 5600 scales to 0.5 just as it does without a dead band.
    rig.read(5600);
    EXPECT_NEAR(0.5, rig.value(), 1e-6) << "no dead band";
    FailedChecks checks;
    rig.change(IoItemFixture::floatOrder(kLevDeadBand, 95.0F, 0));
    EXPECT_TRUE(checks.contains("LeverAxisT2@262"));
}

TEST(LeverAxisT2Test, ErrorBitsZeroTheValueAndClearOnlyNearNeutral)
{
    struct Case {
        std::int32_t raw;
        std::uint32_t bit;
    };
    for (const Case& c : {Case{9700, LeverAxisT2::kAboveUpperLimit}, Case{300, LeverAxisT2::kBelowLowerLimit}}) {
        LeverAxisRig rig;
        // A good reading first gives 0.5, so the 0 after the next reading must come from the limit
        // bit.
        rig.read(5600);
        rig.read(c.raw);
        EXPECT_EQ(c.bit, rig.axis->getErrorFlags()) << c.raw;
        EXPECT_EQ(static_cast<std::int32_t>(c.bit), rig.readLong(kLevErrors, kLevElement));
        EXPECT_EQ(0.0, rig.value());
        rig.read(5600);
        EXPECT_EQ(c.bit, rig.axis->getErrorFlags()) << "kept while the lever is out";
        EXPECT_EQ(0.0, rig.value());
        // A limit bit is cleared before the new value is scaled: the reading
        // after the first one in neutral clears it.
        rig.read(5000);
        EXPECT_EQ(c.bit, rig.axis->getErrorFlags());
        rig.read(5000);
        EXPECT_EQ(0U, rig.axis->getErrorFlags());
        rig.read(5600);
        EXPECT_NEAR(0.5, rig.value(), 1e-6);
    }

    LeverAxisRig rig;
    rig.read(5600);
    rig.axis->setExternalError(true);
    EXPECT_EQ(LeverAxisT2::kExternalError, rig.axis->getErrorFlags());
    // Item -88 is the loading flag. The lever still stands at 5600, well out of neutral, so
    // without this order the external error bit would be kept.
    rig.change(IoItemFixture::boolOrder(-88, true));
    rig.axis->setExternalError(false);
    EXPECT_EQ(0U, rig.axis->getErrorFlags()) << "cleared at once while loading parameters";
}

TEST(LeverAxisT2Test, FourCyclesWithoutAReadingDriveTheAxisToNeutral)
{
    LeverAxisRig rig;
    rig.read(5600);
    // Three misses in a row are tolerated; the fourth raises the flag, sets the value to 0 and
    // overwrites the raw item with the neutral 5000.
    for (int cycle = 0; cycle < 3; ++cycle) {
        rig.miss();
        EXPECT_EQ(0U, rig.axis->getErrorFlags()) << cycle;
    }
    rig.miss();
    EXPECT_EQ(LeverAxisT2::kNoReading, rig.axis->getErrorFlags());
    EXPECT_EQ(0.0, rig.value());
    EXPECT_EQ(5000, rig.readLong(kLevRaw, kLevElement));

    rig.read(5600);
    EXPECT_EQ(LeverAxisT2::kNoReading, rig.axis->getErrorFlags()) << "a reading out of neutral keeps it";
    EXPECT_EQ(0.0, rig.value());
    // One reading in neutral is enough for this bit, whereas the limit bits need a second one.
    rig.read(5000);
    EXPECT_EQ(0U, rig.axis->getErrorFlags());
    rig.read(5600);
    EXPECT_NEAR(0.5, rig.value(), 1e-6);
}

TEST(LeverAxisT2Test, CalibrationLearnsNeutralTravelAndGains)
{
    LeverAxisRig rig;
    rig.change(IoItemFixture::longOrder(kLevMinTravel, 150, kLevElement));
    // The lever rests at 5100 when calibration starts, and travel is measured from there, not from
    // the old neutral 5000.
    rig.read(5100);
    rig.change(IoItemFixture::boolOrder(kLevCalibSwitch, true, 0));
    EXPECT_TRUE(rig.axis->isCalibrating());
    EXPECT_FALSE(rig.readBool(kLevCalibResult, kLevElement));
    EXPECT_EQ(LeverAxisT2::kNotCalibrated, rig.axis->getErrorFlags());

    // 5200 is only 100 counts from 5100 and the minimum is 150. The later 5400 and 4700 are 300
    // and 400 away, so both ends then count as reached.
    rig.read(5200);
    EXPECT_FALSE(rig.readBool(kLevMaxReached, kLevElement)) << "within the minimum travel";
    rig.read(5400);
    rig.read(4700);
    EXPECT_TRUE(rig.readBool(kLevMaxReached, kLevElement));
    EXPECT_TRUE(rig.readBool(kLevMinReached, kLevElement));
    EXPECT_NEAR(4700.0 / 5000.0 - 1.0, rig.value(), 1e-6) << "the raw value over the half range";
    // The lever goes back to neutral before the switch is turned off, so that the not-calibrated
    // bit can clear.
    rig.read(5100);

    rig.change(IoItemFixture::boolOrder(kLevCalibSwitch, false, 0));
    EXPECT_FALSE(rig.axis->isCalibrating());
    EXPECT_TRUE(rig.axis->isCalibrated());
    EXPECT_EQ(5100, rig.axis->getNeutral());
    // A gain is 1 over the travel less the offset of 100: 5400 - 5100 - 100 = 200 upwards and 5100
    // - 4700 - 100 = 300 downwards.
    EXPECT_NEAR(1.0 / 200.0, rig.axis->getGainUp(), 1e-9);
    EXPECT_NEAR(1.0 / 300.0, rig.axis->getGainDown(), 1e-9);
    EXPECT_NEAR(1.0 / 200.0, rig.readFloat(kLevGainUp, kLevElement), 1e-6);
    EXPECT_EQ(5100, rig.readLong(kLevNeutral, kLevElement));
    EXPECT_TRUE(rig.readBool(kLevCalibResult, kLevElement));
    EXPECT_EQ(0U, rig.axis->getErrorFlags());
}

TEST(LeverAxisT2Test, CalibrationWithinTheMinimumTravelFails)
{
    {
    LeverAxisRig rig;
    // The 400 counts up to 5400 fall short of the 500 required, so the upward gain is 0 and the
    // calibration fails as a whole. The downward side, 1000 counts, still gets its gain of 1 /
    // (1000 - 100).
    rig.change(IoItemFixture::longOrder(kLevMinTravel, 500, kLevElement));
    rig.read(5000);
    rig.change(IoItemFixture::boolOrder(kLevCalibSwitch, true, 0));
    rig.read(5400);
    rig.read(4000);
    rig.read(5000);
    rig.change(IoItemFixture::boolOrder(kLevCalibSwitch, false, 0));
    EXPECT_FALSE(rig.axis->isCalibrated());
    EXPECT_EQ(0.0, rig.axis->getGainUp());
    EXPECT_NEAR(1.0 / 900.0, rig.axis->getGainDown(), 1e-9);
    EXPECT_FALSE(rig.readBool(kLevCalibResult, kLevElement));
    EXPECT_EQ(LeverAxisT2::kNotCalibrated, rig.axis->getErrorFlags());
    }

    // One-sided: the neutral becomes the learned minimum.
    LeverAxisRig oneSided(true);
    oneSided.read(5000);
    oneSided.change(IoItemFixture::boolOrder(kLevCalibSwitch, true, 0));
    // The lowest reading becomes neutral, so the travel is 9000 - 4500 = 4500 and the gain 1 /
    // (4500 - 100). There is no downward side, hence a downward gain of 0.
    oneSided.read(4500);
    oneSided.read(9000);
    oneSided.read(4600); // released: the not-calibrated bit may clear
    oneSided.change(IoItemFixture::boolOrder(kLevCalibSwitch, false, 0));
    EXPECT_TRUE(oneSided.axis->isCalibrated());
    EXPECT_EQ(4500, oneSided.axis->getNeutral());
    EXPECT_NEAR(1.0 / 4400.0, oneSided.axis->getGainUp(), 1e-9);
    EXPECT_EQ(0.0, oneSided.axis->getGainDown());
}

} // namespace
