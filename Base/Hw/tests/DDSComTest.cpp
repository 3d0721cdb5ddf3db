// The serial line over the stand-in serial-line library: two ends of a
// pair, in this test and in an hw_peer program.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <future>
#include <string>
#include <vector>

#include "Hw/DDSCom.h"
#include "Hw/os_shell_sync.h"
#include "Hw/os_shell_tasks.h"
#include "HwTest/ThreadState.h"
#include "SimulationSpace.h"
#include "TempDirectory.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneralTest/PeerProcess.h"

namespace {

// The default module information answers module index -1, module type 0.
const char kLoop[] =
    "<RS232Connections>\n"
    "  <Pair name=\"Loop\">\n"
    "    <End moduleIndex=\"-1\" moduleType=\"0\" line=\"0\"/>\n"
    "    <End moduleIndex=\"-1\" moduleType=\"0\" line=\"1\"/>\n"
    "  </Pair>\n"
    "</RS232Connections>\n";

// Upper bound, in milliseconds, for reads and writes that are expected to complete. Reads that are
// meant to run out use short times of their own, such as 50.
const std::uint32_t kSComWaitMs = 10000;

// The socket at which the two ends of the pair "Loop" meet, as the library
// names it: an abstract local name.
struct PairAddress {
    sockaddr_un address{};
    socklen_t length = 0;

    PairAddress()
    {
        const char* space = std::getenv("PELLAN_NAMESPACE");
        const std::string name = std::string("pellan.") + (space != nullptr ? space : "") + "/Loop";
        address.sun_family = AF_UNIX;
        // Byte 0 of sun_path stays zero, which marks an abstract name on Linux; the name itself
        // starts at byte 1.
        std::memcpy(address.sun_path + 1, name.data(), name.size());
        // An abstract name has no end mark, so the length must count exactly the family field, the
        // leading zero and the name. With PELLAN_NAMESPACE unset the name is "pellan./Loop", 12
        // bytes, and the length is 2 + 1 + 12 = 15. Passing the size of the whole structure would
        // make the trailing zeros part of the name, and the two ends would not meet.
        length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    }

    // A connection to the end that listens there; -1 while none does.
    int connect() const
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // If socket() itself fails, fd is already -1 and goes straight to the return, so callers
        // have one failure value to test for.
        if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }
};

// Byte i is i * 7 + i / 251, cut to 8 bits. With i * 7 alone the data would repeat every 256
// bytes; the slowly growing second term shifts it, so a lost or misplaced block shows in a
// comparison. Byte 251, for example, is 1757 + 1 = 1758, stored as 222.
std::vector<unsigned char> pattern(std::size_t size)
{
    std::vector<unsigned char> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<unsigned char>(i * 7 + i / 251);
    }
    return bytes;
}

// SetUp writes the connection file after m_library has been constructed. That order works because
// the binding does not need the file until a line is opened. Members are destroyed in reverse
// order, so the binding goes before the folder and the simulation space.
class DDSComTest : public ::testing::Test {
protected:
    void SetUp() override { m_folder.writeFile("RS232Connections.xml", kLoop); }

    // A line as the machine opens it: 19200 baud, no parity, stop-bit code
    // 1, 8 data bits.
    DDSCom* open(std::int32_t line)
    {
        // The caller owns the new object; the tests put it into a unique_ptr at once.
        return new DDSCom(line, 19200, 0, 1, 8, m_library);
    }

    SimulationSpace m_space;
    TempDirectory m_folder;
    PellanBinding m_library{"libPellan.so"};
};

TEST_F(DDSComTest, TwoEndsOfAPairExchangeBytes)
{
    FailedChecks reports;
    PrintRecorder printed;
    std::unique_ptr<DDSCom> a(open(0));
    std::unique_ptr<DDSCom> b(open(1));
    ASSERT_TRUE(a->isOpen());
    ASSERT_TRUE(b->isOpen());
    // Stop-bit code 1 asks for 1.5 stop bits, which do not go with 8 data bits. The port opens
    // with one stop bit instead, and this leaves a printed notice but no failed check.
    EXPECT_EQ(reports.count(), 0U);
    EXPECT_NE(printed.text().find("1.5 stop bits need 5 data bits, one stop bit is used"), std::string::npos);

    // Raw bytes: no line editing, no translation of CR, LF or control bytes.
    const unsigned char out[] = {'h', 'i', '\r', '\n', 0x03, 0x00, 0xFF, 0x7F};
    a->write(out, sizeof out);
    unsigned char in[sizeof out] = {};
    ASSERT_EQ(b->readTimeout(in, sizeof in, kSComWaitMs), static_cast<std::int32_t>(sizeof out));
    EXPECT_EQ(std::memcmp(in, out, sizeof out), 0);

    EXPECT_EQ(b->writeTimeout("ok", 2, kSComWaitMs), 2);
    EXPECT_EQ(a->readByte(), 'o');
    EXPECT_EQ(a->readByte(), 'k');

    // Nothing waiting: an idle line reads nothing within its time-out, and
    // the time-out stays for the next plain read.
    EXPECT_EQ(a->readTimeout(in, 1, 50), 0);
    // 0 means that the line is idle but up; a line that has hung up answers -1. Asking for zero
    // bytes gives 0 as well.
    EXPECT_EQ(a->readAvailable(in, 1), 0);
    EXPECT_EQ(a->readAvailable(in, 0), 0);
    EXPECT_EQ(a->readTimeout(in, 0, 50), 0);
}

TEST_F(DDSComTest, ALineToAnotherProgramHangsUpWhenThatProgramEnds)
{
    PeerProcess peer({}, m_folder.path(), "hw_peer");
    ASSERT_TRUE(peer.ready());
    ASSERT_EQ(peer.ask("serial 1", "serial"), "serial 1");

    std::unique_ptr<DDSCom> line(open(0));
    ASSERT_TRUE(line->isOpen());
    line->write("\x01\x02", 2);
    // Bytes travel in the peer's commands and replies as hex digits: 0x01 0x02 is reported as
    // "0102", and "a1b2" is sent as 0xA1 0xB2.
    EXPECT_EQ(peer.ask("read 2 10000", "read"), "read 2 0102");
    ASSERT_EQ(peer.ask("write a1b2", "written"), "written ok");
    unsigned char in[2] = {};
    ASSERT_EQ(line->readTimeout(in, 2, kSComWaitMs), 2);
    EXPECT_EQ(in[0], 0xA1);
    EXPECT_EQ(in[1], 0xB2);

    // The other program holds its end: no second port for it here.
    {
        FailedChecks reports;
        DDSCom taken(1, 19200, 0, 1, 8, m_library);
        EXPECT_FALSE(taken.isOpen());
        EXPECT_TRUE(reports.hasExactly("DDSComNt", 171));
    }

    peer.kill();
    // The hang-up reaches this end some time after the kill, so the first -1 is polled for. Once
    // it has been seen, the other reads must report it too, whatever their time-out.
    EXPECT_TRUE(SimulationSpace::eventually([&] { return line->readAvailable(in, 1) == -1; }));
    EXPECT_EQ(line->readByte(), -1);
    EXPECT_EQ(line->readTimeout(in, 1, 10), -1);
}

TEST_F(DDSComTest, WithoutTheLibraryTheLineStaysClosedAndReadsReturnAtOnce)
{
    PellanBinding absent("libPellanAbsent.so");
    FailedChecks reports;
    DDSCom line(0, 19200, 0, 1, 8, absent);
    EXPECT_FALSE(line.isOpen());
    // Opening without the library fails one check. The calls that follow give their failure values
    // without reporting again, which the same count at the end confirms.
    EXPECT_EQ(reports.count(), 1U);
    EXPECT_TRUE(reports.hasExactly("DDSComNt", 47));

    unsigned char in[4] = {};
    EXPECT_EQ(line.readTimeout(in, 4, 100), -1);
    // A line that never opened answers 0 here, unlike one that was open and hung up, which answers
    // -1.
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
        // The file is spoiled while the first line is open. If the library were initialised again
        // for each line, the second open would fail on it.
        m_folder.writeFile("RS232Connections.xml", "not a connection file");
        std::unique_ptr<DDSCom> second(open(1));
        EXPECT_TRUE(second->isOpen()) << "the file is not read again";
    }

    // A new binding initialises for itself, so it does meet the spoiled file and fails. The
    // failure sticks to the binding: repairing the file does not help the next line made with it.
    PellanBinding fresh("libPellan.so");
    FailedChecks reports;
    DDSCom broken(0, 19200, 0, 1, 8, fresh);
    EXPECT_TRUE(reports.hasExactly("DDSComNt", 47));
    m_folder.writeFile("RS232Connections.xml", kLoop);
    // Cleared so that the check found below can come only from the second attempt.
    reports.clear();
    DDSCom still(0, 19200, 0, 1, 8, fresh);
    EXPECT_FALSE(still.isOpen());
    EXPECT_TRUE(reports.hasExactly("DDSComNt", 47));
}

TEST_F(DDSComTest, PortFailuresAreReportedWithTheirChecks)
{
    FailedChecks reports;
    DDSCom unknownLine(7, 19200, 0, 1, 8, m_library);
    EXPECT_FALSE(unknownLine.isOpen());
    EXPECT_TRUE(reports.hasExactly("DDSComNt", 171));

    std::unique_ptr<DDSCom> holder(open(0));
    ASSERT_TRUE(holder->isOpen());
    DDSCom sameLine(0, 19200, 0, 1, 8, m_library);
    EXPECT_FALSE(sameLine.isOpen()) << "the port is opened exclusively";
    // A second open of a port that this program already holds gets as far as opening the port and
    // fails check 79. An unknown line, or an end held by another program, fails check 171 instead.
    EXPECT_TRUE(reports.hasExactly("DDSComNt", 79));

    reports.clear();
    DDSCom badSettings(1, 12345, 0, 0, 9, m_library);
    // Settings that cannot be applied are reported, yet the line stays open, unlike the failures
    // above.
    EXPECT_TRUE(badSettings.isOpen());
    EXPECT_TRUE(reports.hasExactly("DDSComNt", 132));
}

TEST_F(DDSComTest, TimeOutsOfHalfTheTickRangeAndMoreWaitForTheirBytes)
{
    std::unique_ptr<DDSCom> a(open(0));
    std::unique_ptr<DDSCom> b(open(1));
    ASSERT_TRUE(a->isOpen());
    ASSERT_TRUE(b->isOpen());
    const std::vector<unsigned char> big = pattern(1024 * 1024);
    const auto size = static_cast<std::int32_t>(big.size());
    // Read as signed 32-bit numbers, 0x80000000 is -2147483648 and 0xFFFFFFFE is -2. A deadline
    // kept as a signed tick difference would seem to have passed already, and the calls below
    // would return short.
    for (const std::uint32_t timeout : {0x80000000u, 0xFFFFFFFEu, OSH_INFINITE}) {
        SCOPED_TRACE(timeout);
        // A read that has one byte waits for the second.
        b->write("r", 1);
        unsigned char in[2] = {};
        // The reader gives its thread id through the promise just before it calls readTimeout. The
        // second byte is sent after that thread has been seen blocked, which shows that the read
        // waits with one byte already there instead of returning 1.
        std::promise<std::uint32_t> reader;
        auto read = std::async(std::launch::async, [&] {
            reader.set_value(OSH_getCurrentThreadId());
            return a->readTimeout(in, 2, timeout);
        });
        EXPECT_TRUE(hwtest::waitUntilBlocked(reader.get_future().get(), 30000));
        b->write("s", 1);
        ASSERT_EQ(read.get(), 2);
        EXPECT_EQ(in[0], 'r');
        EXPECT_EQ(in[1], 's');

        // A write larger than the line holds waits while the other end reads.
        auto write = std::async(std::launch::async, [&] { return a->writeTimeout(big.data(), size, timeout); });
        // This thread has to read while the other one writes. One after the other on a single
        // thread, a write of 1 MiB would wait for a reader that has not started.
        std::vector<unsigned char> got(big.size());
        EXPECT_EQ(b->readTimeout(got.data(), size, kSComWaitMs), size);
        EXPECT_EQ(write.get(), size);
        EXPECT_TRUE(got == big);
    }
}

TEST_F(DDSComTest, ALineMadeAgainForItsPortOpensIt)
{
    {
        std::unique_ptr<DDSCom> first(open(0));
        ASSERT_TRUE(first->isOpen());
    }
    // The library's relay keeps the port open: the exclusive mode must not
    // stay behind on it.
    PellanPortRequest request{};
    // The port's name is asked from the library again and the port is opened directly, past
    // DDSCom, to look at the state the destroyed line left behind.
    request.moduleIndex = -1;
    request.lineIndex = 0;
    ASSERT_TRUE(m_library.getPort(request));
    // O_NOCTTY keeps the port from becoming the controlling terminal of the test, and O_NONBLOCK
    // keeps open() from waiting for a carrier.
    const int port = ::open(request.portName, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(port, 0) << std::strerror(errno);
    // Starts at -1 so that a call that stores nothing cannot pass for 0. The flag is read directly
    // because the superuser may open a port in spite of it, so a successful reopening alone would
    // prove nothing in such a run.
    int exclusive = -1;
    EXPECT_EQ(::ioctl(port, TIOCGEXCL, &exclusive), 0);
    ::close(port);
    EXPECT_EQ(exclusive, 0);

    FailedChecks reports;
    std::unique_ptr<DDSCom> again(open(0));
    EXPECT_TRUE(again->isOpen());
    EXPECT_EQ(reports.count(), 0U);
}

TEST_F(DDSComTest, ALineOpensAfreshOnceTheProgramAtTheOtherEndHasEnded)
{
    {
        PeerProcess ended({}, m_folder.path(), "hw_peer");
        ASSERT_TRUE(ended.ready());
        ASSERT_EQ(ended.ask("serial 1", "serial"), "serial 1");
        std::unique_ptr<DDSCom> line(open(0));
        ASSERT_TRUE(line->isOpen());
        line->write("\x01", 1);
        // The reply shows that the byte went through to the first program, so the two ends were
        // connected before it is killed.
        ASSERT_EQ(ended.ask("read 1 10000", "read"), "read 1 01");
        ended.kill();
        unsigned char in[1] = {};
        ASSERT_TRUE(SimulationSpace::eventually([&] { return line->readAvailable(in, 1) == -1; }));
    }

    // The hung-up port is gone: the line made again gets a port of its own
    // and meets the next program at the other end.
    PeerProcess next({}, m_folder.path(), "hw_peer");
    ASSERT_TRUE(next.ready());
    // The line is made before the peer takes its end, so the new port has to wait for a program
    // that comes later.
    std::unique_ptr<DDSCom> line(open(0));
    ASSERT_TRUE(line->isOpen());
    ASSERT_EQ(next.ask("serial 1", "serial"), "serial 1");
    line->write("\x05\x06", 2);
    EXPECT_EQ(next.ask("read 2 10000", "read"), "read 2 0506");
    ASSERT_EQ(next.ask("write c3", "written"), "written ok");
    unsigned char in[1] = {};
    ASSERT_EQ(line->readTimeout(in, 1, kSComWaitMs), 1);
    EXPECT_EQ(in[0], 0xC3);
}

TEST_F(DDSComTest, BytesSentByAnEndThatGoesAreReadBeforeTheLineHangsUp)
{
    std::unique_ptr<DDSCom> line(open(0));
    ASSERT_TRUE(line->isOpen());
    // The other end, played here: it sends more than the relay holds at a
    // time and goes at once.
    const std::vector<unsigned char> sent = pattern(64 * 1024);
    auto other = std::async(std::launch::async, [&] {
        const PairAddress pair;
        int fd = -1;
        // The connection is tried again until the line listens at the pair's socket; when that
        // does not happen in time, fd stays -1 and nothing is sent.
        SimulationSpace::eventually([&] { return (fd = pair.connect()) >= 0; });
        std::size_t written = 0;
        while (fd >= 0 && written < sent.size()) {
            // A stream socket may take just a part of the data, so each turn goes on behind what
            // was accepted.
            const ssize_t n = ::write(fd, sent.data() + written, sent.size() - written);
            if (n <= 0) {
                break;
            }
            written += static_cast<std::size_t>(n);
        }
        if (fd >= 0) {
            ::close(fd);
        }
        return written;
    });
    std::vector<unsigned char> got(sent.size());
    const auto size = static_cast<std::int32_t>(sent.size());
    // The sender may have closed its socket long before this read is done. All 65,536 bytes must
    // still arrive, and the hang-up shows afterwards.
    EXPECT_EQ(line->readTimeout(got.data(), size, kSComWaitMs), size);
    EXPECT_EQ(other.get(), sent.size());
    EXPECT_TRUE(got == sent);
    unsigned char in[1] = {};
    EXPECT_TRUE(SimulationSpace::eventually([&] { return line->readAvailable(in, 1) == -1; }));
}

TEST_F(DDSComTest, OnlyAProgramOfTheSameUserMeetsTheLine)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "a process of another user needs the superuser to start it";
    }
    std::unique_ptr<DDSCom> line(open(0));
    ASSERT_TRUE(line->isOpen());

    // A process of another user comes first to the pair's socket and sends.
    const PairAddress pair;
    const pid_t intruder = ::fork();
    if (intruder == 0) {
        // The group is changed first, because after giving up the superuser's id the process may
        // no longer change it.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(2);
        }
        // Tries up to 1000 times with pauses of 10 ms, about 10 seconds in all. The exit code
        // tells the parent the outcome: 0 for connected, 2 for a failed change of user, 4 for no
        // connection. _exit leaves without running the test program's own exit handling in the
        // child.
        for (int attempt = 0; attempt < 1000; ++attempt) {
            const int fd = pair.connect();
            if (fd >= 0) {
                // The line may have refused it already: the bytes then go nowhere.
                ::send(fd, "EVIL", 4, MSG_NOSIGNAL);
                ::_exit(0);
            }
            const timespec pause{0, 10 * 1000 * 1000};
            ::nanosleep(&pause, nullptr);
        }
        ::_exit(4);
    }
    ASSERT_GT(intruder, 0);
    int status = 0;
    // The child must have ended before the peer is started, so that its connection is the first
    // one at the socket.
    ASSERT_EQ(::waitpid(intruder, &status, 0), intruder);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the intruder did not get through to the socket";

    // The line still waits for its real other end.
    PeerProcess peer({}, m_folder.path(), "hw_peer");
    ASSERT_TRUE(peer.ready());
    ASSERT_EQ(peer.ask("serial 1", "serial"), "serial 1");
    ASSERT_EQ(peer.ask("write a1b2", "written"), "written ok");
    unsigned char in[2] = {};
    ASSERT_EQ(line->readTimeout(in, 2, kSComWaitMs), 2);
    // Had the bytes of the other user's process been let through, 'E' and 'V' would be read here.
    EXPECT_EQ(in[0], 0xA1);
    EXPECT_EQ(in[1], 0xB2);
    line->write("\x07", 1);
    EXPECT_EQ(peer.ask("read 1 10000", "read"), "read 1 07");
}

TEST_F(DDSComTest, AProgramThatCannotStartARelayGetsNoPortAndKeepsNoDescriptorOfIt)
{
    // The attempt is made in the peer program, so whatever it does to keep threads from starting
    // stays out of this process.
    PeerProcess peer({}, m_folder.path(), "hw_peer");
    ASSERT_TRUE(peer.ready());
    EXPECT_EQ(peer.ask("serial-nothreads 1", "serial-nothreads"), "serial-nothreads 0 0 1");
}

} // namespace
