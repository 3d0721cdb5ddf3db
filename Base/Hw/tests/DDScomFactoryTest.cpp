/*
 * Checks a port object that hands serial calls on to a line attached to it, and the factory that
 * creates such ports and looks them up by number. ScriptedLine is the far end: it logs the calls
 * in one string and fills buffers with known letters, so that a test sees arguments, order and
 * results pass through. Some refusals are recorded by FailedChecks and return a failure value,
 * while others throw a typed failure.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Hw/DDSComGeneral.h"
#include "Hw/DDScomFactory.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

// A serial line that records what it is asked and answers fixed values.
class ScriptedLine : public IDDSCom {
public:
    std::int32_t readTimeout(void* buffer, std::int32_t count, std::uint32_t milliseconds) override
    {
        calls += "readTimeout(" + std::to_string(count) + "," + std::to_string(milliseconds) + ")";
        std::memset(buffer, 'r', static_cast<std::size_t>(count));
        return count;
    }
    std::int32_t readAvailable(void* buffer, std::int32_t count) override
    {
        calls += "readAvailable(" + std::to_string(count) + ")";
        std::memset(buffer, 'a', static_cast<std::size_t>(count));
        // One less than asked for, so that a port returning the requested count instead of the
        // line's answer would be noticed.
        return count - 1;
    }
    std::int32_t readByte() override
    {
        calls += "readByte";
        // 0xA5 is 165, above 127, so it would come back negative if it were narrowed to a signed
        // char on the way.
        return 0xA5;
    }
    std::int32_t writeTimeout(const void* bytes, std::int32_t count, std::uint32_t milliseconds) override
    {
        calls += "writeTimeout(" + std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(count)) +
                 "," + std::to_string(milliseconds) + ")";
        return count;
    }
    void write(const void* bytes, std::int32_t count) override
    {
        calls += "write(" + std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(count)) + ")";
    }

    std::string calls;
};

TEST(DDSComGeneralTest, WithoutALineEveryOperationIsAFailedCheck)
{
    FailedChecks checks;
    DDSComGeneral port;
    char buffer[4] = {};
    // Without a line the timed calls answer -1, while readAvailable and readByte answer 0.
    EXPECT_EQ(-1, port.readTimeout(buffer, 4, 10));
    EXPECT_EQ(0, port.readAvailable(buffer, 4));
    EXPECT_EQ(0, port.readByte());
    EXPECT_EQ(-1, port.writeTimeout("ab", 2, 10));
    port.write("ab", 2);
    // The five operations fail five different checks, and the count shows that none of them
    // reports twice.
    for (int line : {96, 83, 37, 62, 50}) {
        EXPECT_TRUE(checks.hasExactly("DDSComGeneral", line)) << line;
    }
    EXPECT_EQ(5u, checks.count());
}

TEST(DDSComGeneralTest, ForwardsEachOperationToTheAttachedLine)
{
    FailedChecks checks;
    ScriptedLine line;
    DDSComGeneral port;
    port.setLine(&line);
    char buffer[3] = {};
    EXPECT_EQ(3, port.readTimeout(buffer, 3, 250));
    EXPECT_EQ('r', buffer[2]);
    EXPECT_EQ(2, port.readAvailable(buffer, 3));
    EXPECT_EQ(0xA5, port.readByte());
    EXPECT_EQ(2, port.writeTimeout("hi", 2, 40));
    port.write("yo", 2);
    EXPECT_EQ("readTimeout(3,250)readAvailable(3)readBytewriteTimeout(hi,40)write(yo)", line.calls);
    EXPECT_EQ(0u, checks.count());

    // Attaching null detaches the line, and the port fails its checks again as it did before.
    port.setLine(nullptr);
    EXPECT_EQ(-1, port.writeTimeout("hi", 2, 40));
    EXPECT_EQ(1u, checks.count());
}

TEST(DDScomFactoryTest, ForwardingPortsStartAboveThePlatformPorts)
{
    DDScomFactory factory;
    // The number must be greater than 16, so 16 is refused and 17 is the first one accepted.
    EXPECT_THROW(factory.createPort(16), zel::assert::AssertGreaterFailure<long>);
    DDSComGeneral* port = factory.createPort(17);
    ASSERT_NE(nullptr, port);
    EXPECT_THROW(factory.createPort(17), zel::assert::AssertTrueFailure);
    EXPECT_EQ(port, factory.getPort(17));
    EXPECT_THROW(factory.getPort(18), zel::assert::AssertNotNullFailure);
}

TEST(DDScomFactoryTest, PlatformPortsAreLookedUpApart)
{
    FailedChecks checks;
    DDScomFactory factory;
    ScriptedLine line;
    EXPECT_THROW(factory.getPort(3), zel::assert::AssertNotNullFailure);
    factory.enterPlatformPort(3, &line);
    EXPECT_EQ(&line, factory.getPort(3));
    // 17 belongs to the created ports. Entering it fails a check without throwing, and the number
    // stays empty.
    factory.enterPlatformPort(17, &line);
    EXPECT_TRUE(checks.hasFile("DDScomFactory(17)"));
    EXPECT_THROW(factory.getPort(17), zel::assert::AssertNotNullFailure);
}

TEST(DDScomFactoryTest, FullTableRefusesFurtherPorts)
{
    FailedChecks checks;
    DDScomFactory factory;
    for (std::int32_t port = 17; port < 17 + DDScomFactory::kGeneralCapacity; ++port) {
        ASSERT_NE(nullptr, factory.createPort(port)) << port;
    }
    // A full table gives null and a recorded check, unlike a number used twice, which throws.
    EXPECT_EQ(nullptr, factory.createPort(100));
    EXPECT_TRUE(checks.hasFile("DDScomFactory(100)"));
    EXPECT_THROW(factory.getPort(100), zel::assert::AssertNotNullFailure);
    // 48 is 17 + 31, so finding it means that the table holds at least 32 ports.
    EXPECT_NE(nullptr, factory.getPort(48));
}

TEST(DDScomFactoryTest, InstanceIsOneFactory)
{
    EXPECT_EQ(DDScomFactory::instance(), DDScomFactory::instance());
}

} // namespace
