/*
 * Checks the digital and analog input items against a test database. configure binds an item to
 * its database ids and subscribes its parameters, setRaw takes a reading, and update computes the
 * value and writes it out. Parameters such as inversion, scale and filter arrive as change orders
 * through onParameterChange and take effect at the next update.
 */
#include <gtest/gtest.h>

#include "Base/io/AinItem.h"
#include "Base/io/DiginItem.h"
#include "IoFsmTest/IoItemTestSupport.h"

namespace {

using namespace iotest;

TEST(DiginItemTest, ValueIsRawXorInvertAndFollowsTheInvertParameter)
{
    IoItemFixture f;
    DiginItem item(f.access());
    EXPECT_FALSE(item.configure(f.process, DigitalInputDbTableItem(1, kRawBool, kInvert, kValueBool, kStatus, 2)));
    // Only the inversion parameter is subscribed, at the channel's own element 2. The assertion
    // guards the [0] below.
    ASSERT_EQ(1u, f.db->subscriptions.size());
    EXPECT_EQ(kInvert, f.db->subscriptions[0].id);
    EXPECT_EQ(2, f.db->subscriptions[0].index);

    struct Case {
        bool invert;
        bool raw;
        bool value;
    };
    for (const Case& c : {Case{false, false, false}, Case{false, true, true}, Case{true, true, false},
                          Case{true, false, true}}) {
        // The order comes before update because the value is formed there: with invert true, raw
        // true gives false. The raw item keeps the reading as it came, without inversion.
        DbParamOrder invert = IoItemFixture::boolOrder(kInvert, c.invert, 2);
        item.onParameterChange(invert);
        item.setRaw(c.raw);
        item.update();
        EXPECT_EQ(c.value, item.value()) << c.invert << c.raw;
        EXPECT_EQ(c.raw, f.readBool(kRawBool, 2));
        EXPECT_EQ(c.value, f.readBool(kValueBool, 2));
    }

    // The last case left the item inverted, so an order of false for element 1 would show at once
    // if the element were not compared.
    DbParamOrder otherElement = IoItemFixture::boolOrder(kInvert, false, 1);
    item.onParameterChange(otherElement);
    EXPECT_TRUE(item.isInverted()) << "another element's change is not ours";

    item.setStatus(true);
    EXPECT_TRUE(f.readBool(kStatus, 2));
}

// An input whose inversion parameter is already set when the channel is
// bound reads inverted from its first update, before any change order.
TEST(DiginItemTest, TheStoredInversionHoldsFromTheStart)
{
    IoItemFixture f;
    // Written before the item exists, so no change order will reach it; configure has to read the
    // stored parameter itself.
    f.access().setBool(DataBaseIdent(kInvert, -1, 2), true);
    DiginItem item(f.access());
    item.configure(f.process, DigitalInputDbTableItem(1, kRawBool, kInvert, kValueBool, kStatus, 2));
    EXPECT_TRUE(item.isInverted());
    item.setRaw(true);
    item.update();
    EXPECT_FALSE(f.readBool(kValueBool, 2));
    item.setRaw(false);
    item.update();
    EXPECT_TRUE(f.readBool(kValueBool, 2));
    // Another element's inversion is not this channel's.
    DiginItem other(f.access());
    other.configure(f.process, DigitalInputDbTableItem(1, kRawBool, kInvert, kValueBool, kStatus, 1));
    EXPECT_FALSE(other.isInverted());
}

TEST(DiginItemTest, NumericRawItemGetsOneOrZeroAndTheValueAsFloat)
{
    IoItemFixture f;
    DiginItem item(f.access());
    // An id of -1 leaves that item out. Without an inversion parameter the raw value passes
    // unchanged, here as 1 into a long and 1.0 into a float.
    EXPECT_TRUE(item.configure(f.process, DigitalInputDbTableItem(1, kRawLong, -1, kValueFloat, -1, 0)));
    item.setRaw(true);
    item.update();
    EXPECT_EQ(1, f.readLong(kRawLong));
    EXPECT_EQ(1.0, f.readFloat(kValueFloat));

    // Configured again: the subscriptions move with it.
    item.configure(f.process, DigitalInputDbTableItem(1, kRawBool, kInvert, kValueBool, -1, 3));
    // The second call must drop the subscription for element 3. Left in place, it would make two,
    // and the item would go on receiving orders for a channel it no longer serves.
    item.configure(f.process, DigitalInputDbTableItem(1, kRawBool, kInvert, kValueBool, -1, 1));
    ASSERT_EQ(1u, f.db->subscriptions.size());
    EXPECT_EQ(1, f.db->subscriptions[0].index);
}

TEST(DiginItemTest, WithoutRawItemNothingIsWritten)
{
    IoItemFixture f;
    DiginItem item(f.access());
    // The raw id decides whether the channel is live: with -1 there, even the value item that is
    // bound stays false after a raw true.
    item.configure(f.process, DigitalInputDbTableItem(1, -1, -1, kValueBool, -1, 0));
    item.setRaw(true);
    item.update();
    EXPECT_FALSE(f.readBool(kValueBool));
}

// One conversion: the raw value is wrapped if a half range is set, the offset is subtracted and
// the scale multiplies the result. A half range of 0 turns wrapping off.
struct AinCase {
    const char* name;
    std::int32_t halfRange;
    std::int32_t offset;
    float scale;
    std::int32_t raw;
    double expected;
};

TEST(AinItemTest, OffsetScaleAndHalfRangeWrap)
{
    // The plain case gives (100 - 20) * 0.5 = 40. With half range 18000 a full turn is 36000, so
    // 20000 becomes -16000 and -20000 becomes 16000, then 32000 at scale 2. A negative offset
    // adds: 0 - (-50) = 50.
    const AinCase cases[] = {
        {"plain", 0, 20, 0.5F, 100, 40.0},
        {"above the half range", 18000, 0, 1.0F, 20000, 20000.0 - 36000.0},
        {"below the half range", 18000, 0, 2.0F, -20000, 2.0 * (-20000.0 + 36000.0)},
        {"inside the half range", 18000, 100, 1.0F, 17000, 16900.0},
        {"negative offset", 0, -50, 1.0F, 0, 50.0},
    };
    for (const AinCase& c : cases) {
        IoItemFixture f;
        AinItem item(f.access());
        item.configure(f.process, AnalogInputDbTableItem(1, kRawLong, kScale, kOffset, kValueFloat, kStatus, -1, 0));
        DbParamOrder scale = IoItemFixture::floatOrder(kScale, c.scale);
        DbParamOrder offset = IoItemFixture::longOrder(kOffset, c.offset);
        item.onParameterChange(scale);
        item.onParameterChange(offset);
        item.setHalfRange(c.halfRange);
        item.setRaw(c.raw);
        item.update();
        EXPECT_DOUBLE_EQ(c.expected, item.getValue()) << c.name;
        EXPECT_FLOAT_EQ(static_cast<float>(c.expected), static_cast<float>(f.readFloat(kValueFloat))) << c.name;
        // The raw item holds the reading before wrapping, such as 20000 where the value is -16000.
        EXPECT_EQ(c.raw, f.readLong(kRawLong)) << c.name;
    }
}

TEST(AinItemTest, FilterBlendsThePreviousValue)
{
    IoItemFixture f;
    AinItem item(f.access());
    item.configure(f.process, AnalogInputDbTableItem(1, kRawLong, -1, -1, kValueFloat, -1, kFilter, 0));
    item.setRaw(8);
    item.update();
    EXPECT_DOUBLE_EQ(8.0, item.getValue()) << "factor 1 until the parameter arrives";
    // The factor weighs the new reading and the rest goes to the previous value: 0.25 * 4 + 0.75 *
    // 8 = 7.
    DbParamOrder filter = IoItemFixture::floatOrder(kFilter, 0.25F);
    item.onParameterChange(filter);
    item.setRaw(4);
    item.update();
    EXPECT_DOUBLE_EQ(7.0, item.getValue());
}

TEST(AinItemTest, AsymmetricWrapUsesThresholdAndModulus)
{
    IoItemFixture f;
    AinItem item(f.access());
    item.configure(f.process, AnalogInputDbTableItem(1, kRawLong, -1, -1, kValueFloat, -1, -1, 0));
    // The first argument is the threshold, the second the amount shifted. 31000 is above 30000 and
    // loses 36000, giving -5000; -7000 gains 36000, giving 29000; 29000 itself is left alone.
    item.setAsymmetricWrap(30000, 36000);
    const std::int32_t raws[] = {31000, -7000, 29000};
    const double expected[] = {-5000.0, 29000.0, 29000.0};
    for (int i = 0; i < 3; ++i) {
        item.setRaw(raws[i]);
        item.update();
        EXPECT_DOUBLE_EQ(expected[i], item.getValue()) << raws[i];
    }
}

TEST(AinItemTest, SubscribesItsParametersAndMovesThemOnReconfiguration)
{
    IoItemFixture f;
    AinItem item(f.access());
    item.configure(f.process, AnalogInputDbTableItem(1, kRawLong, kScale, kOffset, kValueFloat, -1, kFilter, 0));
    EXPECT_EQ(3u, f.db->subscriptions.size());
    // Offset and filter are gone from the new entry, so their subscriptions must go too; only the
    // one for the scale remains.
    item.configure(f.process, AnalogInputDbTableItem(1, kRawLong, kScale, -1, kValueFloat, -1, -1, 0));
    ASSERT_EQ(1u, f.db->subscriptions.size());
    EXPECT_EQ(kScale, f.db->subscriptions[0].id);
}

} // namespace
