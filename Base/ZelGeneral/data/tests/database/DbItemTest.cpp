/*
 * Checks how database items store, limit, compare and pass on their values. Most tests build an
 * item over the fixture's memory, clock, frame sink and mail sink, write through one of its
 * setters and read the result back through a getter or as raw bytes. A change in a local item
 * shows up as mails to its subscribers, and traffic of a remote item as frames. Subscribing itself
 * sends a mail, so tests call takeMails() before the write they want to measure. Refused calls are
 * counted through FailedChecks, which has to exist before the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/database/DbItem.h"
#include "database/ItemTestSupport.h"
#include "support/PrintCapture.h"

namespace {

// A memory whose new items hold the bytes an earlier run left (0x11, or the
// bytes given), unless the allocation brings its own.
class KeptMemory : public zel::memory::Ram {
public:
    // The base class allocates first, because its index is needed to overwrite the contents. The
    // bytes of left are laid over the front of a block of 0x11: a shorter left leaves 0x11 behind
    // it, a longer one is cut to the item's size. With left empty, a four-byte item therefore
    // reads 0x11111111.
    std::int32_t allocate(std::int32_t elementSize, std::int32_t elementCount, const void* initialData) override
    {
        const std::int32_t index = Ram::allocate(elementSize, elementCount, initialData);
        if (initialData == nullptr) {
            std::vector<unsigned char> kept(static_cast<std::size_t>(elementSize * elementCount), 0x11);
            std::copy_n(left.begin(), std::min(left.size(), kept.size()), kept.begin());
            write(index, kept.data());
        }
        return index;
    }
    // Has to be filled before the item is constructed, since allocate() copies from it at that
    // moment. Every allocation without initial data starts with these same bytes.
    std::vector<unsigned char> left;
};

// Copies the values as they lie in memory, so they can be compared with stored bytes. This also
// works for a NaN, which would never equal itself as a float. T must be trivially copyable, and
// bool is excluded because std::vector<bool> has no data().
template <class T>
std::vector<unsigned char> bytesOf(const std::vector<T>& values)
{
    std::vector<unsigned char> bytes(values.size() * sizeof(T));
    std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

class DbItemTest : public ::testing::Test, public ItemFixture {
protected:
    // The change mails of the subscriber so far, and forgets them.
    std::size_t takeMails()
    {
        // Counted before the clear, so a second call straight after gives 0. Tests also call this
        // just to drop the mails that subscribing causes.
        const std::size_t count = mails.sent.size();
        mails.sent.clear();
        return count;
    }

    const ProcessIdent subscriber{31, 0, 2};
};

} // namespace

TEST_F(DbItemTest, ElementWritesAreLimitedToTheRow)
{
    auto item = make(numeric(0, 1, -2.0, 0.0, 7.0));
    struct Case {
        std::int32_t value;
        std::int32_t stored;
    };
    // The limits are -2 and 7: 10 comes down to 7, -3 goes up to -2, and values on a limit stay as
    // they are.
    const Case cases[] = {{10, 7}, {-3, -2}, {5, 5}, {7, 7}, {-2, -2}};
    for (const Case& c : cases) {
        item->setLong(c.value, 0, false, false);
        // Starts outside the limits, so a getter that left it untouched could not match an
        // expected value.
        std::int32_t out = 99;
        EXPECT_TRUE(item->getLong(out, 0));
        EXPECT_EQ(c.stored, out) << c.value;
    }

    // The limit 100.9 is cut to a whole number for this kind, so 200 is stored as 100 and not as
    // 101.
    auto word = make(numeric(5, 1, 0.0, 0.0, 100.9));
    word->setWord(200, 0, false, false);
    std::uint16_t w = 0;
    word->getWord(w, 0);
    EXPECT_EQ(100, w);

    // Read as a signed number, 4294967295 would be -1, fall below the minimum and be stored as 10.
    // Only an unsigned comparison takes it to the maximum 4000000000.
    auto dword = make(numeric(6, 1, 10.0, 10.0, 4e9));
    dword->setDWord(4294967295u, 0, false, false);
    std::uint32_t d = 0;
    dword->getDWord(d, 0);
    EXPECT_EQ(4000000000u, d) << "compared unsigned";
    dword->setDWord(3, 0, false, false);
    dword->getDWord(d, 0);
    EXPECT_EQ(10u, d);

    auto real = make(numeric(1, 1, -1.5, 0.0, 2.25));
    real->setFloat(3.0f, 0, false, false);
    float f = 0.0f;
    real->getFloat(f, 0);
    EXPECT_EQ(2.25f, f);

    // One third has no exact float form, so the exact comparison below would fail if the value or
    // its limit passed through a float on the way.
    auto precise = make(numeric(7, 1, -1.0, 0.0, 1.0 / 3.0));
    precise->setDouble(0.5, 0, false, false);
    double x = 0.0;
    precise->getDouble(x, 0);
    EXPECT_EQ(1.0 / 3.0, x);

    // Both limits are 0, so applying them would turn true into false.
    auto flag = make(numeric(2, 1, 0.0, 0.0, 0.0));
    flag->setBool(true, 0, false, false);
    bool b = false;
    flag->getBool(b, 0);
    EXPECT_TRUE(b) << "bools have no limits";
}

TEST_F(DbItemTest, UnchangedValueIsNotWrittenAgainButStamped)
{
    auto item = make(numeric(0, 1, -2.0, 0.0, 7.0));
    item->subscribe(subscriber, 0, false, true);
    EXPECT_EQ(1u, takeMails()) << "the current value at once";
    // Holding a default does not count as having been written, even after a subscriber was told
    // that value.
    EXPECT_FALSE(item->isWritten(0));

    // Age is the clock's distance from the last write: written at 5000 and asked at 5400 gives
    // 400.
    clock.set(5000);
    item->setLong(10, 0, false, false);
    EXPECT_EQ(1u, takeMails());
    EXPECT_TRUE(item->isWritten(0));
    clock.set(5400);
    EXPECT_EQ(400u, item->getAge(0));

    // The comparison is made with the limited value. The earlier 10 was stored as 7, so this 7
    // changes nothing and sends no mail, yet the stamp moves from 5000 to 5400. That is why the
    // age is 25 at 5425.
    item->setLong(7, 0, false, false);
    EXPECT_EQ(0u, takeMails()) << "the limited 10 is stored already";
    EXPECT_EQ(0u, item->getAge(0)) << "stamped all the same";
    clock.set(5425);
    EXPECT_EQ(25u, item->getAge(0));
}

TEST_F(DbItemTest, InstancesStartFromTheDefaultsConvertedToTheirKind)
{
    struct Case {
        std::int32_t type;
        double defaultValue;
        std::vector<unsigned char> bytes;
    };
    // Expected bytes are low byte first. -2.7 is truncated toward zero to -2, and 3e9, too big for
    // a signed 32-bit number, ends as 0x80000000. 70000.9 becomes 70000, or 0x11170, of which the
    // word keeps 0x1170. For the dword, -1 gives all bits set. A bool default of 0.1 is still
    // false while 0.11 is true. The limits of the row are wide enough to leave all these defaults
    // alone.
    const Case cases[] = {
        {0, -2.7, {0xFE, 0xFF, 0xFF, 0xFF}},
        {0, 3e9, {0x00, 0x00, 0x00, 0x80}},
        {1, 0.1, {0xCD, 0xCC, 0xCC, 0x3D}},
        {2, 0.1, {0}},
        {2, 0.11, {1}},
        {5, 70000.9, {0x70, 0x11}},
        {6, -1.0, {0xFF, 0xFF, 0xFF, 0xFF}},
        {7, 0.5, {0, 0, 0, 0, 0, 0, 0xE0, 0x3F}},
    };
    for (const Case& c : cases) {
        const DataBaseTableItem row(7, "DBI_D", c.type, 1, 0, 2, -1e12, c.defaultValue, 1e12, 0, nullptr, -1);
        auto item = make(row);
        // The row has two elements, and each must start from the default, not just the first.
        for (std::int32_t element = 0; element < 2; ++element) {
            // Eight bytes hold the widest kind, the double; only as many as the case lists are
            // compared.
            unsigned char raw[8] = {};
            EXPECT_TRUE(item->getRaw(raw, element));
            EXPECT_EQ(c.bytes, std::vector<unsigned char>(raw, raw + c.bytes.size()))
                << c.type << " " << c.defaultValue;
        }
    }
}

TEST_F(DbItemTest, LocalNvItemKeepsWhatTheMemoryHolds)
{
    KeptMemory kept;
    const DataBaseTableItem row(8, "DBI_NV", 0, 0, 0, 1, 0.0, 5.0, 1e9, 0, nullptr, -1);
    struct Case {
        bool initFromDefaults;
        bool isLocal;
        std::int32_t memType;
        std::int32_t expected;
    };
    // The old contents survive only if the item is local, is not told to start from its defaults,
    // and has memType 0 or 2. Each other case changes one of these and gets the default 5.
    // 0x11111111 is 286331153, inside the row's limits of 0 to 1e9, so the limit check does not
    // replace it.
    const Case cases[] = {{false, true, 0, 0x11111111},
                          {true, true, 0, 5},
                          {false, false, 0, 5},
                          {false, true, 1, 5},
                          {false, true, 2, 0x11111111}};
    // All cases share one memory and each item takes one entry there, so this counts along with
    // the items. An extra allocation per item would shift every later read.
    std::int32_t index = 0;
    for (const Case& c : cases) {
        DataBaseTableItem variant = row;
        variant.memType = c.memType;
        const DbItemImpl item(variant, 2, c.initFromDefaults, c.isLocal, false, &kept, &clock, &frames, &mails);
        std::int32_t raw = 0;
        kept.readElement(index++, &raw, 0);
        EXPECT_EQ(c.expected, raw) << c.initFromDefaults << c.isLocal << c.memType;
    }
}

// Values left in memory are checked while the item is constructed, element by element, and only
// the bad ones are replaced. The first bad element is printed in full; if there are more, one
// further line gives their total, so a large damaged item cannot flood the output.
TEST_F(DbItemTest, KeptNvValuesOutsideTheLimitsAreSetToTheirDefaultsAndPrintedOnce)
{
    struct Case {
        const char* what;
        DataBaseTableItem row;
        std::vector<unsigned char> left;
        std::vector<unsigned char> expected;
        std::vector<std::string> printed;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN is neither below the minimum nor above the maximum, so two plain comparisons would let
    // it pass. The float 0.02f is slightly less than the double 0.02; it counts as on its limit
    // only if the limit is taken as a float too. In the case with three elements, -5 lies on the
    // minimum and stays, while 99 and -6 both become 2: one detailed line for element 1, then the
    // total of 2.
    const Case cases[] = {
        {"float far below", DataBaseTableItem(8, "DBI_BREAK", 1, 0, 0, 1, 0.0, 5.0, 100.0, 0, nullptr, -1),
         bytesOf(std::vector<float>{-1.7e38f}), bytesOf(std::vector<float>{5.0f}),
         {"NV-RAM item DBI_BREAK (8) element 0 holds -1.7e+38, outside 0 to 100: the default 5 is used\n"}},
        {"float not a number", DataBaseTableItem(8, "DBI_BREAK", 1, 0, 0, 1, 0.0, 5.0, 100.0, 0, nullptr, -1),
         bytesOf(std::vector<float>{nan}), bytesOf(std::vector<float>{5.0f}),
         {"NV-RAM item DBI_BREAK (8) element 0 holds nan, outside 0 to 100: the default 5 is used\n"}},
        {"long above", DataBaseTableItem(9, "DBI_KEY_TYPE", 0, 0, 0, 1, 0.0, 1.0, 3.0, 0, nullptr, -1),
         bytesOf(std::vector<std::int32_t>{255}), bytesOf(std::vector<std::int32_t>{1}),
         {"NV-RAM item DBI_KEY_TYPE (9) element 0 holds 255, outside 0 to 3: the default 1 is used\n"}},
        {"inside", DataBaseTableItem(9, "DBI_KEY_TYPE", 0, 0, 0, 1, 0.0, 1.0, 3.0, 0, nullptr, -1),
         bytesOf(std::vector<std::int32_t>{3}), bytesOf(std::vector<std::int32_t>{3}), {}},
        {"float on its limit", DataBaseTableItem(12, "DBI_SAMPLE", 1, 0, 0, 1, 0.02, 0.02, 1.0, 0, nullptr, -1),
         bytesOf(std::vector<float>{0.02f}), bytesOf(std::vector<float>{0.02f}), {}},
        {"two of three", DataBaseTableItem(10, "DBI_CURRENTS", 0, 0, 0, 3, -5.0, 2.0, 5.0, 0, nullptr, -1),
         bytesOf(std::vector<std::int32_t>{-5, 99, -6}), bytesOf(std::vector<std::int32_t>{-5, 2, 2}),
         {"NV-RAM item DBI_CURRENTS (10) element 1 holds 99, outside -5 to 5: the default 2 is used\n",
          "NV-RAM item DBI_CURRENTS (10): 2 elements outside the limits were set to their defaults\n"}},
        {"word above", DataBaseTableItem(11, "DBI_WORD", 5, 0, 0, 1, 0.0, 7.0, 1000.0, 0, nullptr, -1),
         bytesOf(std::vector<std::uint16_t>{65535}), bytesOf(std::vector<std::uint16_t>{7}),
         {"NV-RAM item DBI_WORD (11) element 0 holds 65535, outside 0 to 1000: the default 7 is used\n"}},
    };
    for (const Case& c : cases) {
        KeptMemory kept;
        kept.left = c.left;
        // Must exist before the item, because the lines are printed during its construction.
        PrintCapture printed;
        const DbItemImpl item(c.row, 2, false, true, false, &kept, &clock, &frames, &mails);
        // The memory is new for each case, so the item is entry 0, and the buffer has to be as
        // large as that whole entry.
        std::vector<unsigned char> stored(c.expected.size());
        kept.read(0, stored.data());
        EXPECT_EQ(c.expected, stored) << c.what;
        EXPECT_EQ(c.printed, printed.all()) << c.what;
    }
}

TEST_F(DbItemTest, VectorWritesLimitTheCallersVectorWhenAsked)
{
    auto item = make(numeric(0, 2, 0.0, 0.0, 7.0));
    ZelVector<std::int32_t> values(2);
    values[0] = 5;
    values[1] = 9;
    // With the flag set, the limited values are also written back into the caller's vector: the 9
    // becomes 7 there as well as in the item.
    item->setLongVector(values, true, false);
    EXPECT_EQ(5, values[0]);
    EXPECT_EQ(7, values[1]);
    ZelVector<std::int32_t> out(2);
    EXPECT_TRUE(item->getLongVector(out));
    EXPECT_EQ(7, out[1]);

    // Put back because the first call changed it to 7. Unlike element writes, a vector write is
    // limited only on request, so 9 is now stored above the maximum 7.
    values[1] = 9;
    item->setLongVector(values, false, false);
    EXPECT_TRUE(item->getLongVector(out));
    EXPECT_EQ(9, out[1]) << "unlimited without the flag";

    auto real = make(numeric(1, 2, -1.0, 0.0, 2.25));
    ZelVector<float> floats(2, 3.0f);
    floats[1] = -8.0f;
    real->setFloatVector(floats, true, false);
    EXPECT_EQ(2.25f, floats[0]);
    EXPECT_EQ(-1.0f, floats[1]);

    // Bools ignore the limits here too: 0 and 0 with the flag set would otherwise clear all three.
    auto flags = make(numeric(2, 3, 0.0, 0.0, 0.0));
    ZelVector<bool> bools(3, true);
    flags->setBoolVector(bools, true, false);
    ZelVector<bool> back(3);
    EXPECT_TRUE(flags->getBoolVector(back));
    EXPECT_TRUE(back[2]);
}

TEST_F(DbItemTest, VectorWriteStampsEveryElementAndTellsElementZero)
{
    auto item = make(numeric(5, 3, 0.0, 0.0, 100.0));
    item->subscribe(subscriber, 0, false, true);
    // This second subscriber, on element 2, shows that a vector write tells only element 0,
    // although all three elements change from 0 to 4 and all are stamped.
    item->subscribe(ProcessIdent(32, 0, 2), 2, false, true);
    takeMails();
    clock.set(7000);
    ZelVector<std::uint16_t> values(3, 4);
    item->setWordVector(values, false, false);
    ASSERT_EQ(1u, mails.sent.size());
    EXPECT_EQ(subscriber, mails.sent[0].receiver);
    for (std::int32_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(item->isWritten(i));
        EXPECT_EQ(0u, item->getAge(i));
    }
    takeMails();
    item->setWordVector(values, false, false);
    EXPECT_EQ(0u, takeMails()) << "unchanged";
}

TEST_F(DbItemTest, WrongKindsAndRemoteVectorsAreRefused)
{
    // A float item, so the five long and text calls below are of the wrong kind. The element
    // getters still return true and leave the caller's variable as it was; only the vector getter
    // returns false. Callers cannot detect a wrong kind from the result of getLong().
    auto item = make(numeric(1, 2, 0.0, 0.5, 1.0));
    FailedChecks checks;
    item->setLong(1, 0, false, false);
    std::int32_t l = 42;
    EXPECT_TRUE(item->getLong(l, 0));
    EXPECT_EQ(42, l);
    ZelString text("kept");
    std::int32_t position = 0;
    EXPECT_TRUE(item->getString(text, position));
    EXPECT_EQ(ZelString("kept"), text);
    ZelVector<std::int32_t> longs(2);
    EXPECT_FALSE(item->getLongVector(longs));
    item->setLongVector(longs, false, false);
    EXPECT_EQ(5u, checks.count());
    for (const std::string& report : checks.texts()) {
        EXPECT_NE(std::string::npos, report.find("(500)")) << report;
    }
    float f = 0.0f;
    item->getFloat(f, 1);
    EXPECT_EQ(0.5f, f) << "nothing was written";

    // Here the kind is right and the calls fail only because the item is remote. They must be
    // refused before anything is sent, hence the check that no frame went out.
    auto remote = make(numeric(1, 2, 0.0, 0.5, 1.0), false);
    checks.clear();
    ZelVector<float> floats(2);
    EXPECT_FALSE(remote->getFloatVector(floats));
    remote->setFloatVector(floats, false, true);
    EXPECT_EQ(2u, checks.count());
    EXPECT_TRUE(frames.mails.empty());
}

TEST_F(DbItemTest, StringVectorsAreNotSupported)
{
    // The item does hold text, so the exceptions come from the vector form of the call and not
    // from a wrong kind.
    auto item = make(DataBaseTableItem(9, "DBI_S", 1, 0, 8, ZelString("x"), 0, -1));
    ZelVector<ZelString> texts(1);
    ZelVector<ZelStringUC> wide(1);
    EXPECT_EQ("The database does not support string vectors",
              failuretest::thrownMessage<zel::exception::NotSupportedOperationException>(
                  [&] { item->setStringVector(texts); }));
    EXPECT_THROW(item->setStringUCVector(wide), zel::exception::NotSupportedOperationException);
    EXPECT_THROW(item->getStringVector(texts), zel::exception::NotSupportedOperationException);
    EXPECT_THROW(item->getStringUCVector(wide), zel::exception::NotSupportedOperationException);
}

TEST_F(DbItemTest, NullServicesAreRefusedAtConstruction)
{
    // The row and the other services are valid, so the null pointer is the only reason to throw,
    // and the message must name it.
    const DataBaseTableItem row = numeric(0, 1, 0.0, 0.0, 1.0);
    const std::string noFrames = failuretest::thrownText(
        [&] { DbItemImpl item(row, 2, false, true, false, &memory, &clock, nullptr, &mails); });
    EXPECT_NE(std::string::npos, noFrames.find("'m_pCanService' must not be null.")) << noFrames;
    const std::string noMails = failuretest::thrownText(
        [&] { DbItemImpl item(row, 2, false, true, false, &memory, &clock, &frames, nullptr); });
    EXPECT_NE(std::string::npos, noMails.find("'m_pMailServer' must not be null.")) << noMails;
}

TEST_F(DbItemTest, TextsAreCutToTheirLengthAndStampedFromTheLastElement)
{
    auto local = make(DataBaseTableItem(10, "DBI_T", 1, 0, 10, ZelString(""), 0, -1));
    FailedChecks checks;
    // Twelve characters against a length of 10: the text is cut to "abcdefghij" and one check
    // fails. At four characters per element this gives "abcd", "efgh" and "ij" with two zeros, so
    // reading ends on element 2.
    local->setString(ZelString("abcdefghijkl"), 0, false, false);
    ASSERT_EQ(1u, checks.count());
    // Finding the text at 0 means the report begins with it, not merely contains it.
    EXPECT_EQ(0u, checks.texts()[0].find("DbItemImpl.cpp(10)@"));
    ZelString out;
    std::int32_t position = 0;
    EXPECT_TRUE(local->getString(out, position));
    EXPECT_EQ(ZelString("abcdefghij"), out);
    EXPECT_EQ(2, position) << "on the element that holds the terminator";

    auto remote = make(DataBaseTableItem(10, "DBI_T", 1, 0, 10, ZelString(""), 0, -1), false);
    remote->setString(ZelString("abcdefghijkl"), 0, true, false);
    const std::vector<DbMessage> sent = frames.messages();
    std::vector<std::int32_t> indexes;
    for (const DbMessage& m : sent) {
        EXPECT_EQ(DbMessage::WRITE, m.type);
        indexes.push_back(m.index);
    }
    // The frames go out from the last element to the first, so element 0 is sent last. The
    // assertion also guards the access to sent[0] below, which holds the end of the text.
    ASSERT_EQ((std::vector<std::int32_t>{2, 1, 0}), indexes);
    EXPECT_EQ(std::vector<unsigned char>({'i', 'j', 0, 0}), std::vector<unsigned char>(sent[0].data, sent[0].data + 4));
}

TEST_F(DbItemTest, TextChangeTellsTheSubscribersOnce)
{
    auto item = make(DataBaseTableItem(11, "DBI_T", 1, 0, 20, ZelString("abcdefghi"), 0, -1));
    item->subscribe(subscriber, 0, false, true);
    takeMails();
    item->setString(ZelString("abcdefghX"), 0, false, false);
    ASSERT_EQ(1u, mails.sent.size()) << "only element 2 changed; told once, at element 0";
    EXPECT_EQ(0, mails.sent[0].order.getDataBaseIdent().index);
    EXPECT_EQ(3, mails.sent[0].order.getType());
    takeMails();
    item->setString(ZelString("abcdefghX"), 0, false, false);
    EXPECT_EQ(0u, takeMails());
    // The shorter text ends inside element 0, so whatever the later elements hold is no longer
    // part of the value.
    item->setString(ZelString("ab"), 0, false, false);
    EXPECT_EQ(1u, takeMails());
    ZelString out;
    std::int32_t position = 0;
    item->getString(out, position);
    EXPECT_EQ(ZelString("ab"), out);
}

TEST_F(DbItemTest, WideTextsPackTwoUnitsPerElement)
{
    // Two 16-bit units fill element 0, low byte first, which leaves the terminator to element 1;
    // reading therefore ends at position 1. With the four units written later, it moves on to
    // element 2.
    auto item = make(DataBaseTableItem(12, "DBI_W", 1, 0, 5, ZelStringUC(u"\u00c5r"), 0, -1));
    ZelStringUC out;
    std::int32_t position = 0;
    EXPECT_TRUE(item->getStringUC(out, position));
    EXPECT_EQ(ZelStringUC(u"\u00c5r"), out);
    EXPECT_EQ(1, position);
    unsigned char raw[4] = {};
    item->getRaw(raw, 0);
    EXPECT_EQ(std::vector<unsigned char>({0xC5, 0x00, 'r', 0x00}), std::vector<unsigned char>(raw, raw + 4));

    item->setStringUC(ZelStringUC(u"\u4e2d\u6587\u5b57!"), 0, false, false);
    // The position is both input and output: left at 1 from the last read, it would make this one
    // start in the middle of the text.
    position = 0;
    item->getStringUC(out, position);
    EXPECT_EQ(ZelStringUC(u"\u4e2d\u6587\u5b57!"), out);
    EXPECT_EQ(2, position);
}

TEST_F(DbItemTest, TextThatFillsTheStorageHasNoTerminator)
{
    FailedChecks checks;
    // The length of 1500 is more than an item can store. Of the 1100 characters, 1024 fit, in 256
    // elements of four. No room is left for a terminator, so reading stops at position 256, one
    // past the last element.
    auto item = make(DataBaseTableItem(13, "DBI_FULL", 1, 0, 1500, ZelString(""), 0, -1));
    item->subscribe(subscriber, 0, false, true);
    takeMails();
    const std::string text(1100, 'z');
    item->setString(ZelString(text.c_str()), 0, false, false);
    EXPECT_EQ(1u, takeMails());
    ZelString out;
    std::int32_t position = 0;
    EXPECT_TRUE(item->getString(out, position));
    EXPECT_EQ(1024, out.getLength());
    EXPECT_EQ(256, position);
    // The comparison covers only the 1024 characters that fit; counting the lost 76 would report a
    // change on every write.
    item->setString(ZelString(text.c_str()), 0, false, false);
    EXPECT_EQ(0u, takeMails()) << "what fits is stored already";
}

TEST_F(DbItemTest, RemoteTextReadResumesWhereTheValueStoppedArriving)
{
    auto item = make(DataBaseTableItem(14, "DBI_R", 1, 0, 10, ZelString(""), 0, -1), false);
    ZelString out;
    std::int32_t position = 0;
    // Nothing has arrived, so the read fails at element 0 and requests it. After the first reply
    // it gets "abcd", stops at element 1 and requests that.
    EXPECT_FALSE(item->getString(out, position));
    EXPECT_EQ(0, position);
    item->receive(message(DbMessage::READ_REPLY, 0, {'a', 'b', 'c', 'd'}, 14), true, false);
    EXPECT_FALSE(item->getString(out, position));
    EXPECT_EQ(1, position);
    EXPECT_EQ(ZelString("abcd"), out);
    item->receive(message(DbMessage::READ_REPLY, 1, {'e', 'f', 0, 0}, 14), true, false);
    // The read goes on from position 1 with "abcd" already in out, so both variables must be
    // handed back as the last call left them.
    EXPECT_TRUE(item->getString(out, position));
    EXPECT_EQ(ZelString("abcdef"), out);
    EXPECT_EQ(1, position);
    const std::vector<DbMessage> sent = frames.messages();
    // Three reads but two requests: the last read found all it needed.
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(DbMessage::READ_REQUEST, sent[0].type);
    EXPECT_EQ(0, sent[0].index);
    EXPECT_EQ(1, sent[1].index);
}

TEST_F(DbItemTest, RawWritesAreLimitedAndCompared)
{
    auto item = make(numeric(0, 2, 0.0, 0.0, 50.0));
    item->subscribe(subscriber, 1, false, true);
    takeMails();
    const std::int32_t big = 80;
    // Raw writes are limited like typed ones, 80 to 50. The repeated 80 is limited before it is
    // compared, so it counts as unchanged.
    item->setRaw(&big, 1, false);
    std::int32_t out = 0;
    item->getLong(out, 1);
    EXPECT_EQ(50, out);
    EXPECT_EQ(1u, takeMails());
    item->setRaw(&big, 1, false);
    EXPECT_EQ(0u, takeMails());

    // Each element takes a cell of eight bytes whatever its kind, so cells[8] starts element 1.
    // Element 0 does change, from 0 to 12, but the subscriber is on element 1, where 200 is
    // limited to the 50 already there.
    unsigned char cells[16] = {};
    cells[0] = 12;
    cells[8] = 200;
    item->setRawElements(cells, 2, false);
    item->getLong(out, 0);
    EXPECT_EQ(12, out);
    item->getLong(out, 1);
    EXPECT_EQ(50, out);
    EXPECT_EQ(0u, takeMails()) << "element 1 holds its limit already";
}

TEST_F(DbItemTest, RawTextLoadMarksTheTextChangedAtItsEnd)
{
    auto item = make(DataBaseTableItem(15, "DBI_RT", 1, 0, 10, ZelString("abc"), 0, -1));
    item->subscribe(subscriber, 0, false, true);
    takeMails();
    // Three cells of eight bytes for the three elements of a ten-character text. The zeros after
    // "xyz" end it within element 0.
    unsigned char cells[24] = {};
    std::memcpy(cells, "xyz", 3);
    item->setRawElements(cells, 3, false);
    EXPECT_EQ(1u, takeMails());
    ZelString out;
    std::int32_t position = 0;
    item->getString(out, position);
    EXPECT_EQ(ZelString("xyz"), out);

    // Unlike setString(), loading the same text again still sends a mail, so a mail after a raw
    // load does not prove that the text differs.
    item->setRawElements(cells, 3, false);
    EXPECT_EQ(1u, takeMails()) << "the element after the text counts as its end, so the load is told";
}

TEST_F(DbItemTest, FullMemoryLeavesAnInstanceThatChangesNothing)
{
    // Uses up the fixture's memory, so the item made below gets no entry of its own.
    for (std::int32_t i = 0; i < zel::memory::Ram::kCapacity; ++i) {
        memory.allocate(1, 1, nullptr);
    }
    FailedChecks checks;
    auto item = make(numeric(0, 1, 0.0, 3.0, 10.0));
    std::int32_t out = 77;
    // The read returns true but leaves out at 77, not at the default 3: the result alone does not
    // show that the item has no storage.
    EXPECT_TRUE(item->getLong(out, 0));
    EXPECT_EQ(77, out);
    item->setLong(4, 0, false, false);
    // Some check has to fail, whether in the construction, the read or the write.
    EXPECT_FALSE(checks.empty());
}

TEST_F(DbItemTest, BadElementIndexStoresNothing)
{
    auto item = make(numeric(0, 3, 0.0, 1.0, 10.0));
    FailedChecks checks;
    // Valid indexes are 0 to 2, so this is one past the end and the next call one before the
    // start. All elements must keep the default 1.
    item->setLong(4, 3, false, false);
    item->setLong(4, -1, false, false);
    EXPECT_FALSE(checks.empty());
    ZelVector<std::int32_t> out(3);
    item->getLongVector(out);
    EXPECT_EQ(1, out[0]);
    EXPECT_EQ(1, out[1]);
    EXPECT_EQ(1, out[2]);
}

TEST_F(DbItemTest, IdentityQueries)
{
    // Both owner numbers in this test fit the row's fifth value times 100 plus the unit: 0 and 3
    // give 3, 6 and 0 give 600.
    auto boom = make(DataBaseTableItem(16, "DBI_ID", 0, 0, 0, 1, 0.0, 0.0, 1.0, 0, nullptr, -1), false, 3);
    EXPECT_EQ(16, boom->getId());
    EXPECT_EQ(3, boom->getUnit());
    EXPECT_STREQ("DBI_ID", boom->getName());
    EXPECT_TRUE(boom->isNonVolatile());
    EXPECT_EQ(3, boom->getOwnerModuleNumber());

    auto cci = make(DataBaseTableItem(17, "DBI_CCI", 0, 2, 6, 1, 0.0, 0.0, 1.0, 0, nullptr, -1), false, 0);
    EXPECT_FALSE(cci->isNonVolatile()) << "memType 2 stays out of the image";
    EXPECT_EQ(600, cci->getOwnerModuleNumber());
}

TEST_F(DbItemTest, DbItemUsesTheProgramServices)
{
    const DataBaseTableItem row = numeric(0, 1, 0.0, 6.0, 10.0);
    // Takes no clock or mail server, unlike DbItemImpl, but a null frame service is refused here
    // as well.
    DbItem item(row, 2, false, true, true, &memory, &frames);
    std::int32_t out = 0;
    EXPECT_TRUE(item.getLong(out, 0));
    EXPECT_EQ(6, out);
    EXPECT_THROW(DbItem(row, 2, false, true, true, &memory, nullptr), zel::assert::AssertNotNullFailure);
}
