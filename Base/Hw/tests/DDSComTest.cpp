// The serial line over the stand-in serial-line library: two ends of a
// pair, in this test and in an hw_peer program.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "AssertRecorder.h"
#include "Hw/DDSCom.h"
#include "PeerProgram.h"
#include "SimulationSpace.h"
#include "TempDirectory.h"

namespace {

// The default module information answers module index -1, module type 0.
const char kLoop[] =
    "<RS232Connections>\n"
    "  <Pair name=\"Loop\">\n"
    "    <End moduleIndex=\"-1\" moduleType=\"0\" line=\"0\"/>\n"
    "    <End moduleIndex=\"-1\" moduleType=\"0\" line=\"1\"/>\n"
    "  </Pair>\n"
    "</RS232Connections>\n";

const std::uint32_t kWaitMs = 10000;

class DDSComTest : public ::testing::Test {
protected:
    void SetUp() override { m_folder.writeFile("RS232Connections.xml", kLoop); }

    // A line as the machine opens it: 19200 baud, no parity, stop-bit code
    // 1, 8 data bits.
    DDSCom* open(std::int32_t line)
    {
        return new DDSCom(line, 19200, 0, 1, 8, m_library);
    }

    SimulationSpace m_space;
    TempDirectory m_folder;
    PellanBinding m_library{"libPellan.so"};
};

TEST_F(DDSComTest, TwoEndsOfAPairExchangeBytes)
{
    AssertRecorder reports;
    PrintRecorder printed;
    std::unique_ptr<DDSCom> a(open(0));
    std::unique_ptr<DDSCom> b(open(1));
    ASSERT_TRUE(a->isOpen());
    ASSERT_TRUE(b->isOpen());
    EXPECT_EQ(reports.count(), 0U);
    EXPECT_NE(printed.text().find("1.5 stop bits need 5 data bits, one stop bit is used"), std::string::npos);

    // Raw bytes: no line editing, no translation of CR, LF or control bytes.
    const unsigned char out[] = {'h', 'i', '\r', '\n', 0x03, 0x00, 0xFF, 0x7F};
    a->write(out, sizeof out);
    unsigned char in[sizeof out] = {};
    ASSERT_EQ(b->readTimeout(in, sizeof in, kWaitMs), static_cast<std::int32_t>(sizeof out));
    EXPECT_EQ(std::memcmp(in, out, sizeof out), 0);

    EXPECT_EQ(b->writeTimeout("ok", 2, kWaitMs), 2);
    EXPECT_EQ(a->readByte(), 'o');
    EXPECT_EQ(a->readByte(), 'k');

    // Nothing waiting: an idle line reads nothing within its time-out, and
    // the time-out stays for the next plain read.
    EXPECT_EQ(a->readTimeout(in, 1, 50), 0);
    EXPECT_EQ(a->readAvailable(in, 1), 0);
    EXPECT_EQ(a->readAvailable(in, 0), 0);
    EXPECT_EQ(a->readTimeout(in, 0, 50), 0);
}

TEST_F(DDSComTest, ALineToAnotherProgramHangsUpWhenThatProgramEnds)
{
    PeerProgram::Options options;
    options.workingDirectory = m_folder.path();
    PeerProgram peer(options);
    ASSERT_TRUE(peer.ready());
    ASSERT_EQ(peer.ask("serial 1", "serial"), "serial 1");

    std::unique_ptr<DDSCom> line(open(0));
    ASSERT_TRUE(line->isOpen());
    line->write("\x01\x02", 2);
    EXPECT_EQ(peer.ask("read 2 10000", "read"), "read 2 0102");
    ASSERT_EQ(peer.ask("write a1b2", "written"), "written ok");
    unsigned char in[2] = {};
    ASSERT_EQ(line->readTimeout(in, 2, kWaitMs), 2);
    EXPECT_EQ(in[0], 0xA1);
    EXPECT_EQ(in[1], 0xB2);

    // The other program holds its end: no second port for it here.
    {
        AssertRecorder reports;
        DDSCom taken(1, 19200, 0, 1, 8, m_library);
        EXPECT_FALSE(taken.isOpen());
        EXPECT_TRUE(reports.has("DDSComNt", 171));
    }

    peer.kill();
    EXPECT_TRUE(SimulationSpace::eventually([&] { return line->readAvailable(in, 1) == -1; }));
    EXPECT_EQ(line->readByte(), -1);
    EXPECT_EQ(line->readTimeout(in, 1, 10), -1);
}

TEST_F(DDSComTest, WithoutTheLibraryTheLineStaysClosedAndReadsReturnAtOnce)
{
    PellanBinding absent("libPellanAbsent.so");
    AssertRecorder reports;
    DDSCom line(0, 19200, 0, 1, 8, absent);
    EXPECT_FALSE(line.isOpen());
    EXPECT_EQ(reports.count(), 1U);
    EXPECT_TRUE(reports.has("DDSComNt", 47));

    unsigned char in[4] = {};
    EXPECT_EQ(line.readTimeout(in, 4, 100), -1);
    EXPECT_EQ(line.readAvailable(in, 4), 0);
    EXPECT_EQ(line.readByte(), -1);
    EXPECT_EQ(line.writeTimeout("x", 1, 100), -1);
    line.write("x", 1);
    EXPECT_EQ(reports.count(), 1U);
}

TEST_F(DDSComTest, TheLibraryIsInitialisedOnceAndAFailureStaysAFailure)
{
    {
        std::unique_ptr<DDSCom> first(open(0));
        ASSERT_TRUE(first->isOpen());
        m_folder.writeFile("RS232Connections.xml", "not a connection file");
        std::unique_ptr<DDSCom> second(open(1));
        EXPECT_TRUE(second->isOpen()) << "the file is not read again";
    }

    PellanBinding fresh("libPellan.so");
    AssertRecorder reports;
    DDSCom broken(0, 19200, 0, 1, 8, fresh);
    EXPECT_TRUE(reports.has("DDSComNt", 47));
    m_folder.writeFile("RS232Connections.xml", kLoop);
    reports.clear();
    DDSCom still(0, 19200, 0, 1, 8, fresh);
    EXPECT_FALSE(still.isOpen());
    EXPECT_TRUE(reports.has("DDSComNt", 47));
}

TEST_F(DDSComTest, PortFailuresAreReportedWithTheirChecks)
{
    AssertRecorder reports;
    DDSCom unknownLine(7, 19200, 0, 1, 8, m_library);
    EXPECT_FALSE(unknownLine.isOpen());
    EXPECT_TRUE(reports.has("DDSComNt", 171));

    std::unique_ptr<DDSCom> holder(open(0));
    ASSERT_TRUE(holder->isOpen());
    DDSCom sameLine(0, 19200, 0, 1, 8, m_library);
    EXPECT_FALSE(sameLine.isOpen()) << "the port is opened exclusively";
    EXPECT_TRUE(reports.has("DDSComNt", 79));

    reports.clear();
    DDSCom badSettings(1, 12345, 0, 0, 9, m_library);
    EXPECT_TRUE(badSettings.isOpen());
    EXPECT_TRUE(reports.has("DDSComNt", 132));
}

} // namespace
