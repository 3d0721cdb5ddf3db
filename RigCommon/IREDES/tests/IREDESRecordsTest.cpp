// The byte and stream forms of the IREDES use and data records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "IREDES/IREDESData.h"
#include "IREDES/IREDESUse.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/StringText.h"
#include "ZelGeneralTest/ManualClocks.h"

using namespace iredes;
using texttest::StringText;

namespace {

// Fills the buffer with 0xEE, serializes, then cuts it to the length the record reports, so
// comparing two results compares both length and content. A negative answer counts as 0 and gives
// an empty vector.
template <typename Record>
std::vector<unsigned char> bytesOf(Record& record, long size = 512)
{
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size), 0xEE);
    const long used = record.serialize(bytes.data(), size, true);
    bytes.resize(static_cast<std::size_t>(std::max(used, 0L)));
    return bytes;
}

} // namespace

TEST(IredesUseTest, CompleteFormsHaveTheirFixedLengthsAndReadBackTheSame)
{
    struct Case {
        const char* name;
        long length;
        std::function<long(unsigned char*, long, bool)> serialize;
    };
    USEOptions options;
    USEGenHead genHead;
    USEIREDESType type;
    USEIRpQualGenType qualGen;
    USEDRPPlan plan;
    USEDRPPlanPreView preView;
    USEDRMWD mwd;
    USEDRMWG mwg;
    USEDRPPerf perf;
    USEDRLaserLine laser;
    USEDRTunnelLine tunnel;
    // The returned function keeps a reference to the record, not a copy, so the records above must
    // outlive the cases.
    auto of = [](ZelObject& record) {
        return [&record](unsigned char* buffer, long size, bool toBuffer) {
            return record.serialize(buffer, size, toBuffer);
        };
    };
    const Case cases[] = {
        {"USEOptions", 2, of(options)},      {"USEGenHead", 13, of(genHead)},
        {"USEIREDESType", 22, of(type)},     {"USEIRpQualGenType", 31, of(qualGen)},
        {"USEDRPPlan", 159, of(plan)},       {"USEDRPPlanPreView", 0, of(preView)},
        {"USEDRMWD", 61, of(mwd)},           {"USEDRMWG", 31, of(mwg)},
        {"USEDRPPerf", 51, of(perf)},        {"USEDRLaserLine", 42, of(laser)},
        {"USEDRTunnelLine", 70, of(tunnel)},
    };
    FailedChecks checks;
    for (const Case& c : cases) {
        unsigned char buffer[256];
        std::memset(buffer, 0xEE, sizeof buffer);
        EXPECT_EQ(c.length, c.serialize(buffer, sizeof buffer, true)) << c.name;
        // The byte just behind the form must still hold the 0xEE fill; for the 159-byte plan that
        // is buffer[159]. The preview has length 0, so there it is buffer[0].
        EXPECT_EQ(0xEE, buffer[c.length]) << c.name;
        // Reading gets exactly the form's length as its size. A record that wanted one byte more
        // would show up in the failed checks counted at the end.
        EXPECT_EQ(c.length, c.serialize(buffer, c.length, false)) << c.name;
    }
    EXPECT_EQ(0u, checks.count());
}

TEST(IredesUseTest, ReadingADefaultPlanRestoresEveryDefault)
{
    USEDRPPlan original;
    const std::vector<unsigned char> bytes = bytesOf(original);
    ASSERT_EQ(159u, bytes.size());
    EXPECT_EQ(1, bytes[0]); // first type flag set by default

    USEDRPPlan changed;
    // Each group is moved away from its default, some flags cleared and others set, so that the
    // read has to work in both directions.
    changed.typeFlags.setAll(false);
    changed.genHead.flags.setAll(false);
    changed.genHead.equipmentInfo.flags.setAll(true);
    changed.qualGenFlags.setAll(false);
    changed.planFlags.setAll(true);
    changed.drillPlan.hole.flags.setAll(true);
    changed.drillPlan.drillBits.flags.setAll(true);
    changed.drillQuality.holeQualityData.boltInformation.flags.setAll(false);
    changed.genTrailer.flags.setAll(false);
    // Guards the test itself: if the changed plan still gave the default bytes, the read below
    // would prove nothing.
    ASSERT_NE(bytes, bytesOf(changed));

    // Reading takes a non-const buffer, so it works on a copy and bytes stays the reference for
    // the comparison.
    std::vector<unsigned char> input = bytes;
    EXPECT_EQ(159, changed.serialize(input.data(), static_cast<long>(input.size()), false));
    EXPECT_EQ(bytes, bytesOf(changed));
    EXPECT_TRUE(changed.planFlags.get(5));
    // Plan flag 1 was set by setAll(true), so reading must clear flags as well as set them.
    // Trailer flag 2 below covers the opposite case.
    EXPECT_FALSE(changed.planFlags.get(1));
    EXPECT_TRUE(changed.genTrailer.flags.get(2));
}

TEST(IredesUseTest, PreviewHasNoFormWhateverItsFlags)
{
    USEDRPPlanPreView preView;
    // These defaults differ from those of the full plan, where the first type flag and plan flag 5
    // start set.
    EXPECT_FALSE(preView.typeFlags.get(1));
    EXPECT_FALSE(preView.qualGenFlags.get(1));
    EXPECT_FALSE(preView.planFlags.get(5));
    preView.planFlags.setAll(true);
    unsigned char buffer[16] = {7, 7, 7};
    EXPECT_EQ(0, preView.serialize(buffer, sizeof buffer, true));
    EXPECT_EQ(0, preView.serialize(buffer, sizeof buffer, false));
    // The 7 shows that writing left the buffer alone, and plan flag 1 below shows that reading
    // left the record alone.
    EXPECT_EQ(7, buffer[0]);
    EXPECT_TRUE(preView.planFlags.get(1));
}

TEST(IredesUseTest, PartialFormsLeaveTheRecordsOwnFlagsInMemory)
{
    // The MWG record's form is its base's alone; reading keeps its own
    // flags and trailer.
    USEDRMWG mwg;
    // Flag 1 and the trailer flag are cleared because the input is all ones: if the read reached
    // them, they would turn true.
    mwg.mwgFlags.set(1, false);
    mwg.mwgFlags.set(2, true);
    mwg.genTrailer.flags.set(1, false);
    std::vector<unsigned char> ones(31, 1);
    EXPECT_EQ(31, mwg.serialize(ones.data(), 31, false));
    EXPECT_TRUE(mwg.typeFlags.get(2));
    EXPECT_TRUE(mwg.qualGenFlags.get(9));
    EXPECT_FALSE(mwg.mwgFlags.get(1));
    EXPECT_TRUE(mwg.mwgFlags.get(2));
    EXPECT_FALSE(mwg.genTrailer.flags.get(1));

    // The performance record writes own flags 1 to 8 only.
    USEDRPPerf writer;
    // Flag 9 differs from its default but has no byte in the form, so the reader keeps its own
    // false. The two records therefore give equal bytes although they differ in memory.
    writer.perfFlags.set(9, true);
    std::vector<unsigned char> bytes = bytesOf(writer);
    ASSERT_EQ(51u, bytes.size());
    USEDRPPerf reader;
    EXPECT_EQ(51, reader.serialize(bytes.data(), 51, false));
    EXPECT_FALSE(reader.perfFlags.get(9));
    EXPECT_TRUE(writer.perfFlags.get(9));
    EXPECT_EQ(bytes, bytesOf(reader));
}

TEST(IredesUseTest, AnyNonZeroFlagByteReadsAsSetAndWritesAsOne)
{
    USEOptions options;
    unsigned char input[2] = {2, 255};
    options.flags.set(1, false);
    EXPECT_EQ(2, options.serialize(input, 2, false));
    EXPECT_TRUE(options.flags.get(1));
    EXPECT_TRUE(options.flags.get(2));
    // The input bytes 2 and 255 are not kept; both come back as 1.
    EXPECT_EQ((std::vector<unsigned char>{1, 1}), bytesOf(options));

    unsigned char zeros[2] = {0, 0};
    options.serialize(zeros, 2, false);
    EXPECT_EQ((std::vector<unsigned char>{0, 0}), bytesOf(options));
}

TEST(IredesUseTest, AShortBufferTakesWhatFitsAndReportsTheRest)
{
    USEGenHead head;
    unsigned char buffer[10];
    FailedChecks checks;
    EXPECT_EQ(10, head.serialize(buffer, sizeof buffer, true));
    // The full form is 13 flags of one byte each. Ten fit, and each of the remaining three is a
    // failed check of its own.
    EXPECT_EQ(3u, checks.count());
    // Four header flags (1, 1, 0, 0), then equipment flags 1 to 6.
    EXPECT_EQ((std::vector<unsigned char>{1, 1, 0, 0, 0, 0, 0, 0, 1, 1}),
              std::vector<unsigned char>(buffer, buffer + 10));

    // Without this the three failures above would be added to the two expected from the options'
    // two flags.
    checks.clear();
    USEOptions options;
    EXPECT_EQ(0, options.serialize(buffer, 0, true));
    EXPECT_EQ(2u, checks.count());
}

TEST(IredesUseTest, AFlagOutsideTheRecordIsAFailedCheck)
{
    USEOptions options;
    FailedChecks checks;
    // Flags count from 1, so 0 lies below the range and 3 above the two options. The get answers
    // false, the set changes nothing, and each is one failed check.
    EXPECT_FALSE(options.flags.get(0));
    options.flags.set(3, true);
    EXPECT_EQ((std::vector<unsigned char>{0, 1}), bytesOf(options));
    EXPECT_EQ(2u, checks.count());
}

TEST(IredesUseTest, DrillBitsHaveAStreamFormOfThreeBytes)
{
    USEDrillBits bits;
    bits.flags.set(2, true);
    StringText stream;
    EXPECT_EQ(3, bits.serialize(stream, true));
    // The length is given because a string built from the literal alone would end at its first NUL
    // and be empty.
    EXPECT_EQ(std::string("\0\1\0", 3), stream.output);

    USEDrillBits read;
    StringText input(std::string("\5\0\1", 3));
    EXPECT_EQ(3, read.serialize(input, false));
    EXPECT_TRUE(read.flags.get(1));
    EXPECT_FALSE(read.flags.get(2));
    EXPECT_TRUE(read.flags.get(3));
}

TEST(IredesDataTest, HeaderPartsFollowItsUseFlags)
{
    ManualLocalClock clock(2026, 3, 14, 9, 26, 53);
    USEGenHead use;
    DATAGenHead head(&use, &clock);
    head.m_versionText = "V 1.2";
    head.m_secondVersionText = "V 1.2x";
    head.m_equipmentInfo.manufacturer = "Ostrand";

    // Defaults: both version texts and the date-time.
    std::vector<unsigned char> bytes = bytesOf(head);
    // Each text takes its characters and a NUL: 5 + 1 and 6 + 1, then 6 bytes of date-time. The
    // manufacturer is set but absent, since its part's flag is clear by default.
    ASSERT_EQ(6u + 7u + 6u, bytes.size());
    EXPECT_EQ(std::string("V 1.2\0V 1.2x\0", 13), std::string(bytes.begin(), bytes.begin() + 13));

    // The bytes do not say which parts they hold, so the reader needs use flags equal to the
    // writer's.
    USEGenHead readUse;
    DATAGenHead read(&readUse);
    EXPECT_EQ(19, read.serialize(bytes.data(), 19, false));
    EXPECT_EQ(ZelString("V 1.2x"), read.m_secondVersionText);
    EXPECT_EQ(head.m_dateTime, read.m_dateTime);
    EXPECT_EQ(clock.now().hour, read.m_dateTime.toSystemTime().hour);

    // The header refers to its use record, so changing the flags changes the next form. The first
    // version text depends on no flag and remains.
    use.flags.setAll(false);
    EXPECT_EQ((std::vector<unsigned char>{'V', ' ', '1', '.', '2', 0}), bytesOf(head));

    // Equipment info by its default flags: manufacturer and an empty
    // machine type.
    use.flags.set(3, true);
    EXPECT_EQ(6u + 8u + 1u, bytesOf(head).size());

    // Without a use record nothing is written, not even the first version text.
    DATAGenHead unused(nullptr);
    EXPECT_EQ(0u, bytesOf(unused).size());
}

TEST(IredesDataTest, EquipmentInfoWritesTheFlaggedTextsInBothForms)
{
    USEEquipmentInfo use;
    DATAEquipmentInfo info(&use);
    info.softwareVersion = "7.3";
    info.manufacturer = "Ostrand";
    info.machineType = "Kalder machine";
    // With NULs, "Ostrand" takes 8 bytes and "Kalder machine" 15. The software version is not
    // flagged by default and adds nothing.
    EXPECT_EQ(23u, bytesOf(info).size());

    StringText stream;
    // The stream form puts a 4-byte length before each text and has no NUL: 4 + 7 + 4 + 14 = 29.
    EXPECT_EQ(29, info.serialize(stream, true));
    DATAEquipmentInfo read(&use);
    StringText input(stream.output);
    EXPECT_EQ(29, read.serialize(input, false));
    EXPECT_EQ(ZelString("Ostrand"), read.manufacturer);
    EXPECT_EQ(ZelString("Kalder machine"), read.machineType);
    EXPECT_EQ(ZelString(""), read.softwareVersion);

    // An empty text is its NUL alone.
    use.flags.setAll(false);
    use.flags.set(1, true);
    EXPECT_EQ((std::vector<unsigned char>{0}), bytesOf(info));
}

TEST(IredesDataTest, PartsThatDoNotFitAreSkippedAndADryStreamGivesNothing)
{
    USEGenHead use;
    DATAGenHead head(&use);
    head.m_versionText = "V 1.0";
    head.m_secondVersionText = "V 1.0";
    FailedChecks checks;
    unsigned char buffer[8];
    // The first text fits; the second does not; the date-time (6) does not
    // fit the two bytes left.
    EXPECT_EQ(6, head.serialize(buffer, sizeof buffer, true));
    EXPECT_EQ(2u, checks.count());

    // From a dry stream each part answers as its own stream form: a text
    // its length field (4) and empty, the date-time and the word nothing.
    StringText empty;
    DATAGenHead read(&use);
    // A non-empty text is set first, so that the read visibly empties it.
    read.m_versionText = "gone";
    const ZelDateTime stamped = read.m_dateTime;
    // The answer is 8 although the stream held no byte, so it is no measure of what was really
    // read.
    EXPECT_EQ(4 + 4, read.serialize(empty, false));
    EXPECT_EQ(ZelString(""), read.m_versionText);
    EXPECT_EQ(stamped, read.m_dateTime);

    USEGenTrailer trailerUse;
    DATAGenTrailer trailer(&trailerUse);
    trailer.m_trailerWord = 9;
    EXPECT_EQ(0, trailer.serialize(empty, false));
    EXPECT_EQ(9u, trailer.m_trailerWord);
}

TEST(IredesDataTest, TrailerCarriesDateTimeAndWord)
{
    USEGenTrailer use;
    DATAGenTrailer trailer(&use);
    trailer.m_dateTime.set(15000, 3600000);
    // Four different bytes make the order visible: the word is written lowest byte first, behind
    // the 6 bytes of date-time.
    trailer.m_trailerWord = 0x01020304;
    std::vector<unsigned char> bytes = bytesOf(trailer);
    ASSERT_EQ(10u, bytes.size());
    EXPECT_EQ((std::vector<unsigned char>{4, 3, 2, 1}), std::vector<unsigned char>(bytes.begin() + 6, bytes.end()));

    DATAGenTrailer read(&use);
    EXPECT_EQ(10, read.serialize(bytes.data(), 10, false));
    EXPECT_EQ(trailer.m_dateTime, read.m_dateTime);
    EXPECT_EQ(0x01020304u, read.m_trailerWord);

    // Reset clears the word but keeps the date-time just read.
    read.reset();
    EXPECT_EQ(0u, read.m_trailerWord);
    EXPECT_EQ(trailer.m_dateTime, read.m_dateTime);

    // Flag 1 governs the date-time; without it the stream form is the 4-byte word alone.
    use.flags.set(1, false);
    StringText stream;
    EXPECT_EQ(4, trailer.serialize(stream, true));
}
