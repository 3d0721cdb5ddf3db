/*
 * Checks how the status interpreters turn raw status words into channel states. Most tests write
 * the words straight into the interpreters' public members and compare what the getters give,
 * covering bit positions, channels out of range and channels excluded through an options lookup.
 * The last test fills the words from a stand-alone database instead. A fake lookup and a recording
 * assert sender take the place of the real ones; the sender is process-wide, so a recorder is kept
 * only as long as its checks need it.
 */
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Base/DecoderStatusWord.h"
#include "Base/MainUnitStatus.h"
#include "Base/VoIoT2StatusInterpreter.h"
#include "Base/VoMmiIoStatusInterpreter.h"
#include "Base/VoPowIoStatusInterpreter.h"
#include "Base/VoPwmIoStatusInterpreter.h"
#include "Base/VoResStatusInterpreter.h"
#include "Hw/NvRam.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/StandAloneDataBase.h"

namespace {

// Records the failed checks as "text@line".
class LineRecorder : public AssertSenderBase {
public:
    // Takes the single process-wide sender slot. The destructor sets it to null rather than to the
    // former sender, so the lifetimes of two recorders must not overlap.
    LineRecorder()
    {
        DebugInfo::setAssertSender(this);
        texts.clear(); // reports queued before were handed over
    }
    ~LineRecorder() override { DebugInfo::setAssertSender(nullptr); }
    LineRecorder(const LineRecorder&) = delete;
    LineRecorder& operator=(const LineRecorder&) = delete;
    void send(const char* file, std::int32_t line) override { texts.push_back(std::string(file) + "@" + std::to_string(line)); }
    std::vector<std::string> texts;
};

// The I/O table of a test: option masks by (item kind, connector), and the
// questions asked.
class FakeLookup : public IChannelOptionsLookup {
public:
    // Every question is noted before the search, so misses show up in the list too. On a miss the
    // options are left as they were.
    bool findChannelOptions(bool local, std::int32_t unit, std::int32_t ownModule, std::int32_t kind,
                            std::int32_t connector, BitMask128& options) const override
    {
        asked.push_back({kind, connector});
        // Packs the module into two numbers: local, unit 2, own module 5 becomes (1, 205).
        lastModule = {local ? 1 : 0, unit * 100 + ownModule};
        auto found = bound.find({kind, connector});
        if (found == bound.end()) {
            return false;
        }
        options = BitMask128(found->second);
        return true;
    }
    // An entry with mask 0 still counts as bound; only a missing key answers false.
    std::map<std::pair<std::int32_t, std::int32_t>, std::uint64_t> bound;
    // Mutable because the lookup method is const but has to record its calls.
    mutable std::vector<std::pair<std::int32_t, std::int32_t>> asked;
    mutable std::pair<int, int> lastModule{-1, -1};
};

// One table row: set prepares the words, read calls the getter. Flags are cast to 0 or 1 so that
// all rows compare as numbers.
struct BitCase {
    const char* name;
    std::function<void()> set;
    std::function<std::uint32_t()> read;
    std::uint32_t expected;
};

// A case's set-up: both status words of the interpreter.
template <class Interpreter>
std::function<void()> setWords(Interpreter& interpreter, std::uint32_t part1, std::uint32_t part2)
{
    // The interpreter is captured by reference and must outlive the case, while the words are
    // copied. Both words are written each time, so no bits of the previous case remain.
    return [&interpreter, part1, part2] {
        interpreter.m_statusPart1 = part1;
        interpreter.m_statusPart2 = part2;
    };
}

void runBitCases(const std::vector<BitCase>& cases)
{
    // Cases run in list order on shared interpreters. A set-up that writes one word leaves the
    // other as an earlier case made it.
    for (const BitCase& c : cases) {
        c.set();
        EXPECT_EQ(c.read(), c.expected) << c.name;
    }
}

} // namespace

TEST(ModuleStatusInterpreterTest, MmiBitsAndFlags)
{
    VoMmiIoStatusInterpreter mmi;
    const auto words = [&mmi](std::uint32_t part1, std::uint32_t part2) { return setWords(mmi, part1, part2); };
    // Two-bit channel n starts at bit 2(n-1), so 0xC0 is channel 4 with value 3 while channel 3,
    // in bits 4 and 5, reads 0. One-bit channel n is bit n+7, which puts channel 22 at bit 29, and
    // the last two channels take bits 30 and 31.
    runBitCases({
        {"two-bit 1 reads 2", words(0x2, 0), [&] { return mmi.getTwoBitState(1); }, 2},
        {"two-bit 4 in bits 6, 7", words(0xC0, 0), [&] { return mmi.getTwoBitState(4); }, 3},
        {"two-bit 3 not in bits 6, 7", words(0xC0, 0), [&] { return mmi.getTwoBitState(3); }, 0},
        {"one-bit 1 is bit 8", words(1U << 8, 0), [&] { return mmi.getChannelBit(1); }, 1},
        {"one-bit 22 is bit 29", words(1U << 29, 0), [&] { return mmi.getChannelBit(22); }, 1},
        {"one-bit 21 not bit 29", words(1U << 29, 0), [&] { return mmi.getChannelBit(21); }, 0},
        {"last 1 is bit 30", words(1U << 30, 0), [&] { return mmi.getLastChannelBit(1); }, 1},
        {"last 2 is bit 31", words(1U << 31, 0), [&] { return mmi.getLastChannelBit(2); }, 1},
        {"flag bit 4", words(0, 0x10), [&] { return std::uint32_t(mmi.isPart2Bit4Set()); }, 1},
        {"flag bit 5", words(0, 0x20), [&] { return std::uint32_t(mmi.isPart2Bit5Set() && !mmi.isPart2Bit4Set()); }, 1},
    });
}

TEST(ModuleStatusInterpreterTest, PwmPowResAndDecoderBits)
{
    VoPwmIoStatusInterpreter pwm;
    VoPowIoStatusInterpreter pow;
    VoResStatusInterpreter res;
    DecoderStatusWord dec;
    // The second pow group starts at bit 16: channel 4 lies in bits 22 and 23, and 0x800000 sets
    // only the upper one, giving 2. The res channels are split over both words, with channel 5 in
    // bit 24 of part 2; the supply value takes only the low byte, so 0x1000087 gives 0x87 although
    // bit 24 is set.
    runBitCases({
        {"pwm 16 in bits 30, 31", [&] { pwm.m_statusPart1 = 0x80000000U; }, [&] { return pwm.getTwoBitState(16); }, 2},
        {"pwm flag", [&] { pwm.m_statusPart2 = 0x20; }, [&] { return std::uint32_t(pwm.isPart2Bit5Set()); }, 1},
        {"pow first 8 in bits 14, 15", [&] { pow.m_status = 0xC000; }, [&] { return pow.getTwoBitState(8); }, 3},
        {"pow second 1 in bits 16, 17", [&] { pow.m_status = 0x10000; }, [&] { return pow.getSecondGroupState(1); }, 1},
        {"pow second 4 in bits 22, 23", [&] { pow.m_status = 0x800000; }, [&] { return pow.getSecondGroupState(4); }, 2},
        {"pow bit 24", [&] { pow.m_status = 1U << 24; }, [&] { return std::uint32_t(pow.isBit24Set()); }, 1},
        {"pow bit 29", [&] { pow.m_status = 1U << 29; }, [&] { return std::uint32_t(pow.isBit29Set()); }, 1},
        {"res channel 4 is part 1 bit 3", [&] { res.m_statusPart1 = 8; }, [&] { return res.getChannelBit(4); }, 1},
        {"res channel 5 is part 2 bit 24", [&] { res.m_statusPart2 = 1U << 24; }, [&] { return res.getChannelBit(5); }, 1},
        {"res supply is byte 0 of part 2", [&] { res.m_statusPart2 = 0x1000087; }, [&] { return res.getSupplyRaw(); }, 0x87},
        {"dec byte 1", [&] { dec.m_word = 0x3A01; }, [&] { return dec.getByte1(); }, 0x3A},
        {"dec bit 0 or 1", [&] { dec.m_word = 2; }, [&] { return std::uint32_t(dec.isBit0Or1Set()); }, 1},
        {"dec neither bit", [&] { dec.m_word = 4; }, [&] { return std::uint32_t(dec.isBit0Or1Set()); }, 0},
    });
    // Byte 1 is 0x19, which is 25, and half of it is 12.5; the fraction must survive.
    dec.m_word = 0x1900;
    EXPECT_DOUBLE_EQ(dec.getByte1Half(), 12.5);

    struct Range {
        std::uint32_t byte1;
        std::uint32_t byte2;
        bool byte1Out;
        bool byte2Out;
    };
    // The limits belong to the range: 40 to 50 for byte 1 and 130 to 170 for byte 2. The first two
    // rows lie just outside, the last two exactly on the limits.
    for (const Range& r : {Range{39, 129, true, true}, Range{51, 171, true, true}, Range{40, 130, false, false},
                           Range{50, 170, false, false}}) {
        // Byte 1 sits in bits 8 to 15 and byte 2 in bits 16 to 23: 39 and 129 give 0x812700.
        res.m_statusPart1 = (r.byte2 << 16) | (r.byte1 << 8);
        EXPECT_EQ(res.isByte1OutOfRange(), r.byte1Out) << r.byte1;
        EXPECT_EQ(res.isByte2OutOfRange(), r.byte2Out) << r.byte2;
    }
}

TEST(ModuleStatusInterpreterTest, IoT2PinsAndGroups)
{
    VoIoT2StatusInterpreter iot2;
    const auto words = [&iot2](std::uint32_t part1, std::uint32_t part2) { return setWords(iot2, part1, part2); };
    // Pins a and b alternate: channel 8 has bit 14 for a and bit 15 for b. Groups c and d run on
    // into part 2, where channel 5 takes bit 0 and bit 1. No exclusions are loaded here, so
    // passing false for the ignore flag hides nothing.
    runBitCases({
        {"pin a 1 is bit 0", words(1, 0), [&] { return iot2.getPinABit(1, false); }, 1},
        {"pin a 8 is bit 14", words(1U << 14, 0), [&] { return iot2.getPinABit(8, false); }, 1},
        {"pin b 1 is bit 1", words(2, 0), [&] { return iot2.getPinBBit(1, false); }, 1},
        {"pin b 8 is bit 15", words(1U << 15, 0), [&] { return iot2.getPinBBit(8, false); }, 1},
        {"group c 4 is bit 30", words(1U << 30, 0), [&] { return iot2.getGroupCBit(4, false); }, 1},
        {"group c 5 is part 2 bit 0", words(0, 1), [&] { return iot2.getGroupCBit(5, false); }, 1},
        {"group c 5 not part 1 bit 0", words(1, 0), [&] { return iot2.getGroupCBit(5, false); }, 0},
        {"group d 1 is bit 25", words(1U << 25, 0), [&] { return iot2.getGroupDBit(1, false); }, 1},
        {"group d 5 is part 2 bit 1", words(0, 2), [&] { return iot2.getGroupDBit(5, false); }, 1},
        {"group e 2 is bit 18", words(1U << 18, 0), [&] { return iot2.getGroupEBit(2, false); }, 1},
        {"group f 1 is bit 17", words(1U << 17, 0), [&] { return iot2.getGroupFBit(1, false); }, 1},
        {"flag bit 20", words(1U << 20, 0), [&] { return std::uint32_t(iot2.isPart1Bit20Set()); }, 1},
        {"flag bit 21", words(1U << 21, 0), [&] { return std::uint32_t(iot2.isPart1Bit21Set()); }, 1},
    });
}

TEST(ModuleStatusInterpreterTest, ChannelsOutOfRangeAreReportedWithTheirLines)
{
    struct Case {
        const char* name;
        std::function<std::uint32_t()> call;
        // Text pieces expected in the reports, in the order they are raised; an empty list means
        // the channel is valid.
        std::vector<std::string> reports;
    };
    VoMmiIoStatusInterpreter mmi;
    VoPwmIoStatusInterpreter pwm;
    VoPowIoStatusInterpreter pow;
    VoIoT2StatusInterpreter iot2;
    VoResStatusInterpreter res;
    // With all bits set, a result of 0 can only come from the range check and not from a clear
    // bit.
    mmi.m_statusPart1 = pwm.m_statusPart1 = pow.m_status = iot2.m_statusPart1 = res.m_statusPart1 = 0xFFFFFFFFU;
    // The mmi and pwm getters raise one report that carries the zero-based index: channel 5 shows
    // as (4) and channel 0 as (-1). The others raise two, first from ZelVector.h and then from
    // their own file. The iot2 calls pass true for the ignore flag, which does not switch off the
    // range check. Line numbers are part of the expectation and have to be kept in step with what
    // the interpreters report.
    const std::vector<Case> cases = {
        {"mmi two-bit 5", [&] { return mmi.getTwoBitState(5); }, {"VoMmiIoStatusInterpreter.cpp(4)@75"}},
        {"mmi two-bit 0", [&] { return mmi.getTwoBitState(0); }, {"VoMmiIoStatusInterpreter.cpp(-1)@75"}},
        {"mmi one-bit 23", [&] { return mmi.getChannelBit(23); }, {"VoMmiIoStatusInterpreter.cpp(22)@90"}},
        {"mmi last 3", [&] { return mmi.getLastChannelBit(3); }, {"VoMmiIoStatusInterpreter.cpp(2)@105"}},
        {"pwm 17", [&] { return pwm.getTwoBitState(17); }, {"VoPwmIoStatusInterpreter.cpp(16)@65"}},
        {"pow first 9", [&] { return pow.getTwoBitState(9); }, {"ZelVector.h", "VoPowIoStatusInterpreter.cpp@86"}},
        {"pow second 5", [&] { return pow.getSecondGroupState(5); }, {"ZelVector.h", "VoPowIoStatusInterpreter.cpp@107"}},
        {"iot2 pin a 9", [&] { return iot2.getPinABit(9, true); }, {"ZelVector.h", "VoIoT2StatusInterpreter.cpp@111"}},
        {"iot2 pin b 9", [&] { return iot2.getPinBBit(9, true); }, {"ZelVector.h", "VoIoT2StatusInterpreter.cpp@141"}},
        {"iot2 e 3", [&] { return iot2.getGroupEBit(3, true); }, {"ZelVector.h", "VoIoT2StatusInterpreter.cpp@159"}},
        {"iot2 f 3", [&] { return iot2.getGroupFBit(3, true); }, {"ZelVector.h", "VoIoT2StatusInterpreter.cpp@177"}},
        {"iot2 c 6", [&] { return iot2.getGroupCBit(6, true); }, {"ZelVector.h", "VoIoT2StatusInterpreter.cpp@201"}},
        {"iot2 d 0", [&] { return iot2.getGroupDBit(0, true); }, {"ZelVector.h", "VoIoT2StatusInterpreter.cpp@225"}},
        {"res 6", [&] { return res.getChannelBit(6); }, {"ZelVector.h", "VoResStatusInterpreter.cpp@49"}},
        {"res 5 in range", [&] { return res.getChannelBit(5) + 1; }, {}},
    };
    for (const Case& c : cases) {
        // A fresh recorder for each case starts with an empty list and gives up the sender slot at
        // the end of the pass, also on continue.
        LineRecorder reports;
        const std::uint32_t result = c.call();
        if (c.reports.empty()) {
            EXPECT_TRUE(reports.texts.empty()) << c.name;
            continue;
        }
        EXPECT_EQ(result, 0U) << c.name;
        // An ASSERT, because the loop below indexes the recorded texts by the expected count.
        ASSERT_EQ(reports.texts.size(), c.reports.size()) << c.name;
        for (std::size_t i = 0; i < c.reports.size(); ++i) {
            EXPECT_NE(reports.texts[i].find(c.reports[i]), std::string::npos) << c.name << ": " << reports.texts[i];
        }
    }
}

TEST(ModuleStatusInterpreterTest, ExclusionsComeFromTheFirstBoundItemKind)
{
    // A channel is excluded when its bound mask shares a bit with the interpreter's own: 2 and
    // 0x102 do, 1 does not. An excluded channel reads 0 whatever its status bits are.
    FakeLookup lookup;
    lookup.bound[{62, 312}] = 2;      // mmi two-bit 2: second kind, excluded
    lookup.bound[{58, 312}] = 0;      // never asked: the first bound kind wins
    lookup.bound[{57, 323}] = 0x102;  // mmi one-bit 1: bit 2 in common
    lookup.bound[{58, 298}] = 1;      // mmi last 1: bound, no bit in common
    VoMmiIoStatusInterpreter mmi;
    mmi.initExclusions(true, 2, 5, lookup);
    // The lookup must be asked about the module handed to initExclusions: local, unit 2, module 5.
    EXPECT_EQ(lookup.lastModule, std::make_pair(1, 205));
    mmi.m_statusPart1 = 0xFFFFFFFFU;
    // Nothing is bound for channel 1, so both of its bits come through.
    EXPECT_EQ(mmi.getTwoBitState(1), 3U);
    EXPECT_EQ(mmi.getTwoBitState(2), 0U);
    EXPECT_EQ(mmi.getChannelBit(1), 0U);
    EXPECT_EQ(mmi.getChannelBit(2), 1U);
    EXPECT_EQ(mmi.getLastChannelBit(1), 1U);
    // Shows the search order. Channel 1 at connector 315 is tried with all four kinds because none
    // is bound. Channel 2 at 312 stops after 62, its first bound kind, and the next question is
    // already for connector 339.
    const std::vector<std::pair<std::int32_t, std::int32_t>> firstAsked = {
        {61, 315}, {62, 315}, {58, 315}, {57, 315}, {61, 312}, {62, 312}, {61, 339}};
    // Makes sure the comparison below cannot run past the end of the recorded questions.
    ASSERT_GE(lookup.asked.size(), firstAsked.size());
    EXPECT_TRUE(std::equal(firstAsked.begin(), firstAsked.end(), lookup.asked.begin()));

    FakeLookup powLookup;
    // Excludes the channel behind bit 24 only; bit 29 still reads as set.
    powLookup.bound[{48, 286}] = 2;
    VoPowIoStatusInterpreter pow;
    pow.initExclusions(false, 0, 0, powLookup);
    pow.m_status = 0xFFFFFFFFU;
    EXPECT_FALSE(pow.isBit24Set());
    EXPECT_TRUE(pow.isBit29Set()) << "the module flag has no exclusion";

    // An empty lookup must exclude nothing: all channels up to kChannels give 3.
    FakeLookup none;
    VoPwmIoStatusInterpreter pwm;
    pwm.initExclusions(false, 0, 0, none);
    pwm.m_statusPart1 = 0xFFFFFFFFU;
    for (long channel = 1; channel <= VoPwmIoStatusInterpreter::kChannels; ++channel) {
        EXPECT_EQ(pwm.getTwoBitState(channel), 3U) << "no item bound leaves channel " << channel << " supervised";
    }
}

TEST(ModuleStatusInterpreterTest, IoT2ExclusionsOfOutputsPinsAndIgnoreFlag)
{
    FakeLookup lookup;
    // A bound output takes out both pins of its channel, whereas the entry for a single pin below
    // leaves the other pin of channel 3 alone.
    lookup.bound[{32, 0}] = 8;     // channel 2 output X8: mask 10 shares bit 8
    lookup.bound[{21, 112}] = 2;   // channel 3 pin a alone
    lookup.bound[{17, 124}] = 10;  // group c 5
    lookup.bound[{15, 30}] = 4;    // group f 2: no bit in common with 10
    VoIoT2StatusInterpreter iot2;
    // The exclusions are worked out once here; the getters then apply them to whatever the status
    // words hold.
    iot2.initExclusions(false, 1, 3, lookup);
    iot2.m_statusPart1 = 0xFFFFFFFFU;
    iot2.m_statusPart2 = 0xFFFFFFFFU;
    EXPECT_EQ(iot2.getPinABit(2, false), 0U);
    EXPECT_EQ(iot2.getPinBBit(2, false), 0U);
    // The true flag passes over the exclusion and gives the real bit, which is 1 because all bits
    // are set.
    EXPECT_EQ(iot2.getPinABit(2, true), 1U) << "the ignore flag answers the bit anyway";
    EXPECT_EQ(iot2.getPinABit(3, false), 0U);
    EXPECT_EQ(iot2.getPinBBit(3, false), 1U);
    EXPECT_EQ(iot2.getGroupCBit(5, false), 0U);
    EXPECT_EQ(iot2.getGroupCBit(5, true), 1U);
    EXPECT_EQ(iot2.getGroupFBit(2, false), 1U);

    FakeLookup resLookup;
    resLookup.bound[{0, 35}] = 2;
    VoResStatusInterpreter res;
    res.initExclusions(true, 0, 0, resLookup);
    // The bit of channel 5 is set, so the 0 below comes from the exclusion. Unlike a channel out
    // of range, an excluded one raises no report.
    res.m_statusPart2 = 1U << 24;
    LineRecorder reports;
    EXPECT_EQ(res.getChannelBit(5), 0U);
    EXPECT_TRUE(reports.texts.empty());
}

TEST(ModuleStatusInterpreterTest, UpdateReadsTheCentralOrLocalItemsOfTheModule)
{
    OSH_setQuiet(true);
    // The shell is initialised once per program, and another test may already have done it.
    if (!OSH_isInitialised()) {
        OSH_init("StatusTests", false);
    }
    DataBaseTable table;
    // Central and local variants of an item have different idents. The list is deliberately
    // partial: words without an item here must keep their value on update.
    const std::vector<std::pair<std::int32_t, const char*>> items = {
        {-71, "DBI_CENTRAL_MMI_IO_STATUS_PART1"}, {-72, "DBI_LOCAL_MMI_IO_STATUS_PART1"},
        {-73, "DBI_CENTRAL_MMI_IO_STATUS_PART2"}, {-74, "DBI_LOCAL_MMI_IO_STATUS_PART2"},
        {-59, "DBI_CENTRAL_DECT2_STATUS_PART"},   {-60, "DBI_LOCAL_DECT2_STATUS_PART"},
        {-36, "DBI_MU_STATUS_STATUS"},
        {-91, "DBI_CENTRAL_IOT2_STATUS_PART1"},   {-93, "DBI_LOCAL_IOT2_STATUS_PART1"},
        {-327, "DBI_CENTRAL_IOT2_MODULE_INFO_PART2"}, {-329, "DBI_LOCAL_IOT2_MODULE_INFO_PART2"},
        {-68, "DBI_LOCAL_PWM_IO_STATUS_PART1"},   {-119, "DBI_CENTRAL_PWM_IO_MODULE_INFO_PART2"},
    };
    // The upper limit 4294967295 is the largest 32-bit value; the layout id below is a word item
    // and stops at 65535.
    for (const auto& item : items) {
        table.addItem(DataBaseTableItem(item.first, item.second, 6, 1, 0, 8, 0.0, 0.0, 4294967295.0, 0, nullptr, -1));
    }
    table.addItem(DataBaseTableItem(-37, "DBI_MU_STATUS_LAYOUT_ID", 5, 1, 0, 2, 0.0, 0.0, 65535.0, 0, nullptr, -1));
    zel::memory::BufferMemoryDevice device{6, 32768};
    NvRam nvRam(&device);
    StandAloneDataBase db(&table, &nvRam);
    for (const auto& item : items) {
        // Each value names the item it came from: ident -71 at index 3 holds 71 * 1000 + 3 =
        // 71003. A word read from the wrong item is thus seen at once.
        db.setDWord(static_cast<std::uint32_t>(-item.first * 1000 + 3), DataBaseIdent(item.first, -1, 3));
    }
    // Stored at index 1, unlike the double words at index 3, so the main unit is updated a second
    // time for it.
    db.setWord(0x4321, DataBaseIdent(-37, -1, 1));

    VoMmiIoStatusInterpreter mmi;
    // The first argument selects the items: false reads the central ones (71003, 73003), true the
    // local ones (72003, 74003). The third is the index used when the values were stored.
    mmi.update(false, 2, 3, DataBaseAccess(&db));
    EXPECT_EQ(mmi.m_statusPart1, 71003U);
    EXPECT_EQ(mmi.m_statusPart2, 73003U);
    mmi.update(true, 0, 3, DataBaseAccess(&db));
    EXPECT_EQ(mmi.m_statusPart1, 72003U);
    EXPECT_EQ(mmi.m_statusPart2, 74003U);
    EXPECT_EQ(mmi.m_moduleStatusPart1, 0U) << "a missing item leaves its word";

    // The other modules with the six report words, each over its own items.
    VoIoT2StatusInterpreter ioT2;
    ioT2.update(false, 2, 3, DataBaseAccess(&db));
    EXPECT_EQ(ioT2.m_statusPart1, 91003U);
    EXPECT_EQ(ioT2.m_moduleInfoPart2, 327003U);
    ioT2.update(true, 0, 3, DataBaseAccess(&db));
    EXPECT_EQ(ioT2.m_statusPart1, 93003U);
    EXPECT_EQ(ioT2.m_moduleInfoPart2, 329003U);
    // Only the local part 1 and the central module info part 2 are in the table for pwm, so each
    // update is checked on the one word it can fill.
    VoPwmIoStatusInterpreter pwm;
    pwm.update(true, 0, 3, DataBaseAccess(&db));
    EXPECT_EQ(pwm.m_statusPart1, 68003U);
    pwm.update(false, 2, 3, DataBaseAccess(&db));
    EXPECT_EQ(pwm.m_moduleInfoPart2, 119003U);

    DecoderStatusWord dec;
    // The decoder has a single word; its local item -60 gives 60003.
    dec.update(true, 0, 3, DataBaseAccess(&db));
    EXPECT_EQ(dec.m_word, 60003U);
    MainUnitStatus mu;
    // The main unit takes no local flag or unit, just the index: 3 finds the status, 1 the layout
    // id.
    mu.update(3, DataBaseAccess(&db));
    EXPECT_EQ(mu.m_status, 36003U);
    mu.update(1, DataBaseAccess(&db));
    EXPECT_EQ(mu.m_layoutId, 0x4321);
}
