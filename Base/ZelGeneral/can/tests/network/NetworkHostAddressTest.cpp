// NetworkHostAddress: texts that parse and those that do not, the text of a
// value, a failed parse keeping the value it held, and the archive form,
// which keeps the invalid flag that was stored.
#include <cstdint>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "ZelBasic/serialization/SerializationUtils.h"
#include "ZelBasicTest/ArchiveBytes.h"
#include "ZelGeneral/network/NetworkHostAddress.h"

using zel::network::NetworkHostAddress;

namespace {

struct HostAddressParseCase {
    const char* text;
    bool parses;
    std::uint32_t value;
};

const HostAddressParseCase kHostAddressParseCases[] = {
    {"255.255.255.0", true, 0xFFFFFF00u},
    {"127.0.0.1", true, (127u << 24) + 1u},
    {"0.0.0.0", true, 0u},
    {"192.168.001.002", true, 0xC0A80102u},
    {"10.0.0.010", true, 0x0A000008u},
    {"0x0A.0X14.0.0xff", true, 0x0A1400FFu},
    {"..10.20..30.40.", true, 0x0A141E28u},
    {"1.2.3.4abc", true, 0x01020304u},
    {"1.2.3.08", false, 0u},
    {"1.2.3.019", false, 0u},
    {"1.2.3.0x", false, 0u},
    {"1.2.0X.4", false, 0u},
    {"1.2.3.0xg", false, 0u},
    {"1.2.3.0x1F", true, 0x0102031Fu},
    {"0x100.1.1.1", false, 0u},
    {"1.2.3", false, 0u},
    {"1.2.3.4.5", false, 0u},
    {"1.2.3.256", false, 0u},
    {"1.2.3.-1", false, 0u},
    {"1.2.x.4", false, 0u},
    {"4294967297.1.1.1", false, 0u},
    {"0.-88888888888888888888.0.0", false, 0u},
    {"1.2.3.4294967296", false, 0u},
    {"", false, 0u},
};

NetworkHostAddress hostAddressRoundTrip(const NetworkHostAddress& written)
{
    NetworkHostAddress read;
    archivetest::read(archivetest::write([&](zel::serialization::IOutputArchive& ar) { ar << written; }),
                      [&](zel::serialization::IInputArchive& ar) { ar >> read; });
    return read;
}

} // namespace

TEST(NetworkHostAddressTest, TextsParseToTheirValueOrLeaveTheAddressInvalid)
{
    for (const HostAddressParseCase& c : kHostAddressParseCases) {
        NetworkHostAddress address;
        EXPECT_EQ(address.parse(ZelString(c.text)), c.parses) << c.text;
        EXPECT_EQ(address.isInvalid(), !c.parses) << c.text;
        EXPECT_EQ(address.getValue(), c.value) << c.text;
        const NetworkHostAddress constructed{ZelString(c.text)};
        EXPECT_EQ(constructed.isInvalid(), !c.parses) << c.text;
    }
    // Parsed texts are written again in decimal, without leading zeros.
    EXPECT_STREQ(NetworkHostAddress(ZelString("192.168.001.002")).getText().c_str(), "192.168.1.2");
    EXPECT_STREQ(NetworkHostAddress(ZelString("10.0.0.010")).getText().c_str(), "10.0.0.8");
}

TEST(NetworkHostAddressTest, DefaultAndValueConstruction)
{
    const NetworkHostAddress none;
    EXPECT_TRUE(none.isInvalid());
    EXPECT_EQ(none.getValue(), 0u);
    EXPECT_STREQ(none.getText().c_str(), "");

    const NetworkHostAddress value(0xC0A80102u);
    EXPECT_FALSE(value.isInvalid());
    EXPECT_STREQ(value.getText().c_str(), "192.168.1.2");
    EXPECT_STREQ(NetworkHostAddress(0xFFFFFF00u).getText().c_str(), "255.255.255.0");
}

TEST(NetworkHostAddressTest, AFailedParseKeepsTheOldValueButMarksItInvalid)
{
    NetworkHostAddress address(ZelString("10.0.0.1"));
    ASSERT_FALSE(address.isInvalid());
    for (const char* bad : {"1.2.3", "1.2.3.4.5", "1.2.3.256"}) {
        EXPECT_FALSE(address.parse(ZelString(bad))) << bad;
        EXPECT_TRUE(address.isInvalid()) << bad;
        EXPECT_EQ(address.getValue(), 0x0A000001u) << bad;
        EXPECT_STREQ(address.getText().c_str(), "10.0.0.1") << bad;
    }
}

TEST(NetworkHostAddressTest, TheArchiveKeepsTheValueAndTheStoredInvalidFlag)
{
    const NetworkHostAddress valid(0x0A000001u);
    const NetworkHostAddress readValid = hostAddressRoundTrip(valid);
    EXPECT_FALSE(readValid.isInvalid());
    EXPECT_EQ(readValid.getValue(), 0x0A000001u);
    EXPECT_STREQ(readValid.getText().c_str(), "10.0.0.1");

    // An invalid setting stays invalid; its text is that of its value.
    NetworkHostAddress invalid(0x0A000001u);
    invalid.parse(ZelString("bad"));
    const NetworkHostAddress readInvalid = hostAddressRoundTrip(invalid);
    EXPECT_TRUE(readInvalid.isInvalid());
    EXPECT_EQ(readInvalid.getValue(), 0x0A000001u);
    EXPECT_STREQ(readInvalid.getText().c_str(), "10.0.0.1");

    EXPECT_TRUE(zel::serialization::SerializationUtils::lookupTypeInfo("zel::network::NetworkHostAddress") ==
                typeid(NetworkHostAddress));
}
