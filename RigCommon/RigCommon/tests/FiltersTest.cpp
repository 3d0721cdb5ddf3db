// The mean filter and the exponential filter.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "RigCommon/ExponentialFilter.h"
#include "RigCommon/MeanFilter.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "RigCommonTest/RecordingMailSink.h"
#include "RigCommonTest/TestDatabase.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/DbParamOrder.h"

// Follows the filter through its partly filled, full and reset states.
TEST(MeanFilterTest, MeansTheSamplesSoFarThenTheLastN)
{
    MeanFilter mean(4);
    EXPECT_DOUBLE_EQ(0.0, mean.mean());
    mean.add(1);
    mean.add(2);
    // Two of four slots are used, so the sum 3 is divided by 2 and not by 4.
    EXPECT_DOUBLE_EQ(1.5, mean.mean());
    mean.add(3);
    mean.add(4);
    mean.add(5);
    // The 5 replaced the 1, which leaves 2 + 3 + 4 + 5 = 14 over 4.
    EXPECT_DOUBLE_EQ(3.5, mean.mean());
    for (int i = 0; i < 4; ++i) {
        mean.add(0);
    }
    EXPECT_TRUE(mean.isFull());
    EXPECT_DOUBLE_EQ(0.0, mean.mean());
    // The ring stays full, so one 8 among three zeros gives 8 / 4 = 2.
    mean.add(8);
    EXPECT_DOUBLE_EQ(2.0, mean.mean());
    mean.reset();
    EXPECT_FALSE(mean.isFull());
    EXPECT_DOUBLE_EQ(0.0, mean.mean());
    // After the reset the divisor starts again at one sample.
    mean.add(6);
    EXPECT_DOUBLE_EQ(6.0, mean.mean());
}

TEST(MeanFilterTest, ALengthOfZeroIsReportedAndStoresNothing)
{
    FailedChecks checks;
    MeanFilter mean(0);
    // The text joins the last part of the reported source name with the number given to the
    // assert. It is compared before add(), which reports a failed check of its own.
    EXPECT_EQ(std::vector<std::string>{"MeanFilter@23"}, checks.texts());
    mean.add(5);
    EXPECT_DOUBLE_EQ(0.0, mean.mean());
    // A negative length gets an empty buffer, so add() must return before it touches a slot.
    MeanFilter negative(-3);
    negative.add(1);
    EXPECT_DOUBLE_EQ(0.0, negative.mean());
}

namespace {

// Builds the order that a change of a float item would bring. The value travels as its raw 32
// bits, copied with memcpy because reading a float through an integer pointer is undefined.
DbParamOrder floatOrder(std::int32_t id, float value)
{
    DbParamOrder order;
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof value, "float width");
    std::memcpy(&bits, &value, sizeof bits);
    order.init(id, DataBaseIdent::own(id).unit, 0, false, nullptr, nullptr, bits, 0, 1, 1);
    return order;
}

// A filter on DBI_OLS_OIL_LEVEL_FILTER_CONST, built for its owner once the
// factor item holds the starting value.
class ExponentialFilterTest : public ::testing::Test {
protected:
    // The item is set before the filter is built, since the constructor reads the starting factor
    // from it. The mail sink comes before the filter too, because its ident is the one the filter
    // subscribes.
    ExponentialFilter& filterFrom(double start, std::int32_t process)
    {
        db.setFloat(factor, start);
        owner = std::make_unique<rigc::test::RecordingMailSink>(process);
        m_filter = std::make_unique<ExponentialFilter>(owner->ident(), factor);
        return *m_filter;
    }

    DataBaseAccess& db = rigc::test::TestDatabase::access();
    const DataBaseIdent factor = DataBaseIdent::own(DBI_OLS_OIL_LEVEL_FILTER_CONST);
    std::unique_ptr<rigc::test::RecordingMailSink> owner;

private:
    std::unique_ptr<ExponentialFilter> m_filter;
};

} // namespace

TEST_F(ExponentialFilterTest, SmoothsWithTheFactorItemAndFollowsItsOrders)
{
    ExponentialFilter& filter = filterFrom(0.25, 64);
    EXPECT_DOUBLE_EQ(0.25, filter.getFactor());
    // 0.75 * 0 + 0.25 * 4 = 1.0, and the next step gives 0.75 * 1 + 0.25 * 4 = 1.75.
    EXPECT_DOUBLE_EQ(1.0, filter.update(4));
    EXPECT_DOUBLE_EQ(1.75, filter.update(4));

    // An order for another item is turned down and leaves the factor alone, so an owner can offer
    // it elsewhere.
    EXPECT_FALSE(filter.onParameterOrder(floatOrder(DBI_OLS_SINK_DIFF, 0.5f)));
    EXPECT_DOUBLE_EQ(0.25, filter.getFactor());
    EXPECT_TRUE(filter.onParameterOrder(floatOrder(DBI_OLS_OIL_LEVEL_FILTER_CONST, 1.0f)));
    EXPECT_DOUBLE_EQ(8.0, filter.update(8));
    // Factor 0 ignores the input and holds the last output, here 8.
    EXPECT_TRUE(filter.onParameterOrder(floatOrder(DBI_OLS_OIL_LEVEL_FILTER_CONST, 0.0f)));
    EXPECT_DOUBLE_EQ(8.0, filter.update(-3));
}

TEST_F(ExponentialFilterTest, ItsProcessReceivesTheFactorItemsChanges)
{
    ExponentialFilter& filter = filterFrom(1.0, 63);
    // Drops the mail received so far, so that the count below covers just the one change.
    owner->take();
    db.setFloat(factor, 0.5);
    const std::vector<ZelMail> mails = owner->take();
    ASSERT_EQ(1u, mails.size());
    ASSERT_EQ(DbParamOrder::kMessageId, mails[0].getMsgId());
    ZelMail mail = mails[0];
    DbParamOrder order;
    order.fromMail(mail);
    EXPECT_TRUE(filter.onParameterOrder(order));
    EXPECT_DOUBLE_EQ(0.5, filter.getFactor());
    // The output is still 0, so the new factor gives 0.5 * 0 + 0.5 * 4 = 2.
    EXPECT_DOUBLE_EQ(2.0, filter.update(4));
}
