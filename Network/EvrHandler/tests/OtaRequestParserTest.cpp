#include <gtest/gtest.h>

#include <string>

#include "EvrHandler/EvrFrame.h"
#include "EvrHandler/OtaRequestParser.h"

using namespace evr;

namespace {

// The request with its checksum and line end.
std::string requestFrame(const std::string& body) { return finishFrame(body); }

OtaRequestParser makeParser(bool checkChecksum = false)
{
    return OtaRequestParser(checkChecksum, [](std::int32_t id) { return id == 7; });
}

} // namespace

TEST(OtaRequestParserTest, EachRequestTypeChecksItsFieldCountAndFields)
{
    struct Case {
        const char* body;
        OtaRequest::Kind kind;
        std::int32_t requestType;
        bool awaitsReply;
    } cases[] = {
        {"$0101:*", OtaRequest::kToHandler, kMachineIdentity, true},
        {"$0101:00,*", OtaRequest::kRefused, 0, false},
        {"$0210:1,4e25,0,6c,64,*", OtaRequest::kToHandler, kParameterWrite, true},
        {"$0210:1,4e25,0,6c,*", OtaRequest::kRefused, 0, false},
        {"$0210:1,4e25,0,99,1,*", OtaRequest::kRefused, 0, false},
        {"$0210:1,4e25,0,66,abc,*", OtaRequest::kRefused, 0, false},
        {"$0210:1,4e25,0,66,1.5x,*", OtaRequest::kRefused, 0, false},
        {"$0211:0,4e25,0,*", OtaRequest::kToHandler, kParameterRead, true},
        {"$0211:5,4e25,0,*", OtaRequest::kRefused, 0, false},
        {"$0212:DBI_TEST,*", OtaRequest::kToHandler, kItemIdByName, true},
        {"$0213:1,1,*", OtaRequest::kToHandler, kItemDescription, true},
        {"$0214:enter,*", OtaRequest::kToHandler, kRemoteKey, false},
        {"$0214:PAGEUP,*", OtaRequest::kRefused, 0, false},
        {"$0220:EV_X,*", OtaRequest::kToHandler, kEventIdByName, true},
        {"$0221:0,4e25,*", OtaRequest::kToHandler, kEventDescription, true},
        {"$0222:EV_X,1,*", OtaRequest::kToHandler, kEventRaise, false},
        {"$0222:EV_X,zz,*", OtaRequest::kNothing, 0, false},
        {"$0222:EV_X,*", OtaRequest::kNothing, 0, false},
        {"$02B0:1000003,1000007,*", OtaRequest::kCmdButton, 0, false},
        {"$02b0:1000003,1000008,*", OtaRequest::kRefused, 0, false},
        {"$02B0:x,1000007,*", OtaRequest::kRefused, 0, false},
        {"$02B1:plan.xml,*", OtaRequest::kDrillPlan, 0, false},
        {"$02B1:..\\plan.xml,*", OtaRequest::kRefused, 0, false},
        {"$02B1:a/b.xml,*", OtaRequest::kRefused, 0, false},
        {"$0299:*", OtaRequest::kRefused, 0, false},
    };
    for (const Case& c : cases) {
        OtaRequestParser p = makeParser();
        const OtaRequest request = p.parse(requestFrame(c.body));
        EXPECT_EQ(c.kind, request.kind) << c.body;
        if (c.kind == OtaRequest::kToHandler) {
            EXPECT_EQ(c.requestType, request.message.getRequestType()) << c.body;
            EXPECT_EQ(c.awaitsReply, request.awaitsReply) << c.body;
        }
    }
}

TEST(OtaRequestParserTest, FieldsBecomeTheRequestsValues)
{
    OtaRequestParser p = makeParser();
    // Index 0 and 1 both read unit 0.
    for (const char* body : {"$0711:0,4e25,1,*", "$0711:1,4e25,1,*"}) {
        const OtaRequest read = p.parse(requestFrame(body));
        EXPECT_EQ(0, read.message.getItemIndex()) << body;
        EXPECT_EQ(20005, read.message.getItemId());
        EXPECT_EQ(1, read.message.getQualifier());
    }
    EXPECT_EQ(7, p.getSequence());
    EXPECT_EQ(0x11, p.getRequestCode());

    // A token that is all hex digits is an id, any other a name (even one
    // beginning with D).
    const OtaRequest byName = p.parse(requestFrame("$0811:1,DBI_TEST_LONG,0,*"));
    EXPECT_EQ(-1, byName.message.getItemId());
    EXPECT_STREQ("DBI_TEST_LONG", byName.message.getItemName().c_str());

    struct Value {
        const char* body;
        std::int32_t valueType;
    } values[] = {{"$0910:1,10,0,6c,-1,*", 0}, {"$0910:1,10,0,66,-1.5e1,*", 1},
                  {"$0910:1,10,0,62,1,*", 2},       {"$0910:1,10,0,73,abc,*", 3},
                  {"$0910:1,10,0,74,abc,*", 4},     {"$0910:1,10,0,77,0x10,*", 5},
                  {"$0910:1,10,0,78,4000000000,*", 6}, {"$0910:1,10,0,79,2.5,*", 7}};
    for (const Value& v : values) {
        const OtaRequest write = p.parse(requestFrame(v.body));
        ASSERT_EQ(OtaRequest::kToHandler, write.kind) << v.body;
        EXPECT_EQ(v.valueType, write.message.getValueType()) << v.body;
    }
    EXPECT_EQ(-1, p.parse(requestFrame(values[0].body)).message.getLongValue());
    EXPECT_FLOAT_EQ(-15.0f, p.parse(requestFrame(values[1].body)).message.getFloatValue());
    EXPECT_STREQ("abc", p.parse(requestFrame(values[3].body)).message.getText().c_str());
    EXPECT_TRUE(p.parse(requestFrame(values[4].body)).message.isTextUC());
    EXPECT_EQ(16, p.parse(requestFrame(values[5].body)).message.getWordValue());
    const struct {
        const char* body;
        std::int32_t value;
    } longs[] = {{"$0910:1,10,0,6c,ff,*", 255},
                 {"$0910:1,10,0,6c,ffffffff,*", -1},
                 {"$0910:1,10,0,6c,fffe7960,*", -100000},
                 {"$0910:1,10,0,6c,-A,*", -10},
                 {"$0910:1,10,0,6c,1f,*", 31}};
    for (const auto& l : longs) {
        const OtaRequest write = p.parse(requestFrame(l.body));
        ASSERT_EQ(OtaRequest::kToHandler, write.kind) << l.body;
        EXPECT_EQ(l.value, write.message.getLongValue()) << l.body;
    }
    EXPECT_EQ(OtaRequest::kRefused, p.parse(requestFrame("$0910:1,10,0,6c,xyz,*")).kind);
    // Values outside their type's range, at its edges and just beyond.
    struct Range {
        const char* body;
        bool taken;
    } ranges[] = {{"$0910:1,10,0,6c,-80000000,*", true},         {"$0910:1,10,0,6c,-80000001,*", false},
                  {"$0910:1,10,0,6c,100000000,*", false},        {"$0910:1,10,0,6c,ffffffffffffffff,*", false},
                  {"$0910:1,10,0,6c,99999999999999999999,*", false}, {"$0910:1,10,0,62,0,*", true},
                  {"$0910:1,10,0,62,-1,*", false},               {"$0910:1,10,0,77,65535,*", true},
                  {"$0910:1,10,0,77,65536,*", false},            {"$0910:1,10,0,77,-1,*", false},
                  {"$0910:1,10,0,78,0xffffffff,*", true},        {"$0910:1,10,0,78,4294967296,*", false},
                  {"$0910:1,10,0,78,-1,*", false}};
    for (const Range& r : ranges) {
        EXPECT_EQ(r.taken ? OtaRequest::kToHandler : OtaRequest::kRefused, p.parse(requestFrame(r.body)).kind)
            << r.body;
    }
    EXPECT_EQ(INT32_MIN, p.parse(requestFrame("$0910:1,10,0,6c,-80000000,*")).message.getLongValue());
    EXPECT_EQ(OtaRequest::kRefused, p.parse(requestFrame("$0910:1,10,0,77,ff,*")).kind) << "a word is decimal";
    EXPECT_EQ(4000000000u, p.parse(requestFrame(values[6].body)).message.getDWordValue());

    const OtaRequest key = p.parse(requestFrame("$0a14:enter,*"));
    EXPECT_EQ(0, key.message.getKeyCode());
    EXPECT_EQ(11, OtaRequestParser::keyCode("Down"));

    const OtaRequest button = p.parse(requestFrame("$0bB0:1000003,1000007,*"));
    EXPECT_EQ(3, button.button);
    EXPECT_EQ(7, button.receiver);

    const OtaRequest description = p.parse(requestFrame("$0c13:0,4e25,*"));
    EXPECT_FALSE(description.message.isItemByPosition());
    EXPECT_EQ(20005, description.message.getItemId());
    const OtaRequest position = p.parse(requestFrame("$0c13:1,1,*"));
    EXPECT_TRUE(position.message.isItemByPosition());
    EXPECT_EQ(1, position.message.getItemPosition());

    // An event position below 1 asks by id for no event.
    const OtaRequest event = p.parse(requestFrame("$0d21:1,0,*"));
    EXPECT_FALSE(event.message.isEventByPosition());
    EXPECT_EQ(kNoEventId, event.message.getEventId());

    const OtaRequest raise = p.parse(requestFrame("$0e22:fffea06f,1,*"));
    EXPECT_EQ(-90001, raise.message.getEventId());
    EXPECT_TRUE(raise.message.getState());
}

TEST(OtaRequestParserTest, RefusalsBeforeTheHeaderKeepThePreviousSequence)
{
    OtaRequestParser p = makeParser(true);
    EXPECT_EQ(OtaRequest::kToHandler, p.parse(requestFrame("$2a01:*")).kind);
    EXPECT_EQ(0x2a, p.getSequence());
    for (const char* line : {"$2b01:*0000\r\n", "#2b01:*", "$2b01:*970\r\n"}) {
        std::string text = line;
        if (text.back() == '*') {
            text = requestFrame(text);
        }
        EXPECT_EQ(OtaRequest::kRefused, p.parse(text).kind) << line;
        EXPECT_EQ(0x2a, p.getSequence()) << line;
    }
    // A malformed header gives sequence 0.
    EXPECT_EQ(OtaRequest::kRefused, p.parse(requestFrame("$2b1:*")).kind);
    EXPECT_EQ(0, p.getSequence());

    // With the check off a wrong checksum passes.
    OtaRequestParser unchecked = makeParser(false);
    EXPECT_EQ(OtaRequest::kToHandler, unchecked.parse("$0101:*0000\r\n").kind);
}

TEST(OtaRequestParserTest, RandomAndTruncatedLinesNeverCrash)
{
    OtaRequestParser p = makeParser(true);
    const std::string good = requestFrame("$0210:1,4e25,0,66,1.5e0,*");
    for (std::size_t n = 0; n <= good.size(); ++n) {
        p.parse(good.substr(0, n));
    }
    std::uint32_t seed = 12345;
    for (int i = 0; i < 2000; ++i) {
        std::string line = "$";
        const int length = static_cast<int>(seed % 140);
        for (int j = 0; j < length; ++j) {
            seed = seed * 1103515245u + 12345u;
            static const char kAlphabet[] = "0123456789abcdefABXYZ$:,\"*. -+\r\n\xe5";
            line.push_back(kAlphabet[(seed >> 16) % (sizeof(kAlphabet) - 1)]);
        }
        p.parse(line);
        OtaRequestParser(false, nullptr).parse(line);
    }
    SUCCEED();
}
