// What the MMI and PWM modules' configuration messages take alike from
// their record: the periods (times 1, 2, 3, 5, 4, in 10 ms) and the sync
// values (the low bytes of options 1, 3, 2, 4, 5, 6, 7).
#include <gtest/gtest.h>

#include "Base/iomodules/MmiIoLayout.h"
#include "Base/iomodules/PwmIoLayout.h"
#include "Base/iotable/MmiIoInitItem.h"
#include "Base/iotable/PwmIoInitItem.h"
#include "IoFsm/VoMmiIoInit.h"
#include "IoFsm/VoPwmIoInit.h"
#include "IoFsmTest/ModuleRig.h"

namespace {

using namespace fsmtest;

// The typed test reads everything that differs between the modules from such a struct: the types,
// the module number, the message length and where the two checked groups of bytes start.
struct MmiIoRecordKind {
    typedef VoMmiIoInit Init;
    typedef zel::io::MmiIoInitItem Record;
    static constexpr std::int32_t kModule = 241;
    static constexpr long kLength = 32;
    static constexpr int kPeriodByte = mmiio::kAnalogPeriodByte;
    static constexpr int kSyncByte = mmiio::kSyncValueByte;
    // Both kinds use the same call; the type of the record tells them apart.
    static void add(FsmFixture& f, const Record& record) { f.table.initRecords().add(record); }
};

struct PwmIoRecordKind {
    typedef VoPwmIoInit Init;
    typedef zel::io::PwmIoInitItem Record;
    static constexpr std::int32_t kModule = 231;
    static constexpr long kLength = 54;
    static constexpr int kPeriodByte = pwmio::kFirstPeriodByte;
    static constexpr int kSyncByte = pwmio::kSyncValueByte;
    static void add(FsmFixture& f, const Record& record) { f.table.initRecords().add(record); }
};

// Empty on purpose: it just carries Kind, so that the test body is compiled and run once for each
// struct in the type list.
template <typename Kind>
class VoChannelGroupInitTest : public ::testing::Test {
};

typedef ::testing::Types<MmiIoRecordKind, PwmIoRecordKind> ChannelGroupRecordKinds;
TYPED_TEST_SUITE(VoChannelGroupInitTest, ChannelGroupRecordKinds);

TYPED_TEST(VoChannelGroupInitTest, TheRecordsTimesAndOptionsGoInTheModulesOrder)
{
    FsmFixture f;
    typename TypeParam::Record record(1, TypeParam::kModule);
    // The five times differ, so a swapped pair shows. Each is divided by 10 to fit its byte: 500
    // becomes 50 and, coming from time 5, stands before the 40 of time 4.
    record.m_lTime1 = 100;
    record.m_lTime2 = 200;
    record.m_lTime3 = 300;
    record.m_lTime4 = 400;
    record.m_lTime5 = 500;
    // 0x101 does not fit in one byte; the expected 1 shows that the upper part is dropped.
    record.m_lOption1 = 0x101;
    record.m_lOption2 = 2;
    record.m_lOption3 = 3;
    record.m_lOption4 = 4;
    record.m_lOption5 = 5;
    record.m_lOption6 = 6;
    record.m_lOption7 = 7;
    // The record has to be in the table before init is built from that table, and its net 1 and
    // module number match those given to init.
    TypeParam::add(f, record);
    typename TypeParam::Init init(1, TypeParam::kModule, false, f.table);
    const ModuleFrame message = packed(init, TypeParam::kLength);
    // This must stop the test on a wrong length, since at() below does not check its range and
    // would read past the end of a short message.
    ASSERT_EQ(static_cast<std::size_t>(TypeParam::kLength), message.size());
    const auto at = [&](int first, int count) {
        return ModuleFrame(message.begin() + first, message.begin() + first + count);
    };
    EXPECT_EQ((ModuleFrame{10, 20, 30, 50, 40}), at(TypeParam::kPeriodByte, 5));
    EXPECT_EQ((ModuleFrame{1, 3, 2, 4, 5, 6, 7}), at(TypeParam::kSyncByte, 7));
}

} // namespace
