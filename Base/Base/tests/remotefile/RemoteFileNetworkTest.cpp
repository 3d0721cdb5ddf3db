// Remote files between real processes over UDP: three remotefile_peer
// programs (modules 0, 1 and 2, each in a folder of its own) run the
// start-up's network and remote file steps; module 0 opens, reads, writes,
// copies, exports logs to and examines the files on the Slot1 disks of the
// others. The last cases kill a serving node and then a client.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ZelBasicTest/TempFolder.h"
#include "remotefile/SlotDiskPeer.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBigFileBytes = 5 * 1024 * 1024;

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void writeBytes(const fs::path& path, const std::string& bytes)
{
    TempFolder::writeFile(path.string(), bytes);
}

// A node: its program and folder, and its Slot1 disk.
struct FileNode : peertest::SlotDiskPeer {
    explicit FileNode(const std::string& module)
        : SlotDiskPeer("remotefile_peer", {module, peertest::ownPortOption(), peertest::kModulesOption})
    {
    }

    // The file of the Slot1 disk whose path matches the relative one in any
    // case; empty when there is none.
    fs::path find(const std::string& relative) const
    {
        if (!fs::exists(slotDisk)) {
            return {};
        }
        std::string wanted = lower(relative);
        std::replace(wanted.begin(), wanted.end(), '\\', '/');
        for (const auto& entry : fs::recursive_directory_iterator(slotDisk)) {
            if (lower(fs::relative(entry.path(), slotDisk).generic_string()) == wanted) {
                return entry.path();
            }
        }
        return {};
    }
};

// A command whose answer may take longer than a few calls.
std::string askLong(PeerProcess& process, const std::string& command, const std::string& answer)
{
    process.tell(command);
    return process.waitFor(answer + " ", std::chrono::seconds(180));
}

std::string pattern(std::size_t bytes)
{
    std::string data(bytes, '\0');
    for (std::size_t i = 0; i < bytes; ++i) {
        data[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    }
    return data;
}

class RemoteFileNetworkTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        nodes = new std::vector<std::unique_ptr<FileNode>>();
        for (const char* module : {"0", "1", "2"}) {
            nodes->push_back(std::make_unique<FileNode>(module));
        }
        // The nodes find each other: module 0 sees a probe file on both.
        for (int other : {1, 2}) {
            writeBytes(node(other).slotDisk / "PROBE.TXT", "probe");
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (client().ask("size " + std::to_string(other) + " PROBE.TXT", "size") != "size 5" &&
                   std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
        }
    }
    static void TearDownTestSuite()
    {
        delete nodes;
        nodes = nullptr;
    }

    static FileNode& node(int module) { return *(*nodes)[static_cast<std::size_t>(module)]; }
    static PeerProcess& client() { return node(0).process; }
    // The handle of the client's open of the file ("<module> <name>") in
    // the mode; 0 when the open failed.
    static int openOnClient(const std::string& file, int mode)
    {
        std::istringstream opened(client().ask("open " + file + " " + std::to_string(mode), "open"));
        std::string word;
        int handle = 0;
        opened >> word >> handle;
        return handle;
    }

    static std::vector<std::unique_ptr<FileNode>>* nodes;
};

std::vector<std::unique_ptr<FileNode>>* RemoteFileNetworkTest::nodes = nullptr;

TEST_F(RemoteFileNetworkTest, TheNodesAreConnected)
{
    ASSERT_TRUE(node(1).process.ready() && node(2).process.ready());
    EXPECT_EQ("size 5", client().ask("size 1 PROBE.TXT", "size"));
    EXPECT_EQ("size 5", client().ask("size 2 PROBE.TXT", "size"));
}

TEST_F(RemoteFileNetworkTest, AFiveMegabyteFileGoesThereAndBackByteForByte)
{
    const std::string data = pattern(kBigFileBytes);
    writeBytes(node(0).slotDisk / "BIG.BIN", data);

    // The directories in front of the name are made on the other node.
    EXPECT_EQ("copyto 1", askLong(client(), "copyto 1 BIG.BIN COPY\\DEEP\\BIG.BIN", "copyto"));
    const fs::path there = node(1).find("COPY/DEEP/BIG.BIN");
    ASSERT_FALSE(there.empty());
    EXPECT_TRUE(peertest::readBytes(there) == data);
    EXPECT_EQ("size " + std::to_string(kBigFileBytes), client().ask("size 1 COPY\\DEEP\\BIG.BIN", "size"));

    EXPECT_EQ("copyfrom 1", askLong(client(), "copyfrom 1 COPY\\DEEP\\BIG.BIN BACK.BIN", "copyfrom"));
    const fs::path back = node(0).find("BACK.BIN");
    ASSERT_FALSE(back.empty());
    EXPECT_TRUE(peertest::readBytes(back) == data);
}

TEST_F(RemoteFileNetworkTest, OneFileGoesToSeveralNodes)
{
    writeBytes(node(0).slotDisk / "MANY.BIN", pattern(70000));
    EXPECT_EQ("multicopy 1", askLong(client(), "multicopy MANY.BIN MULTI\\MANY.BIN 1,2", "multicopy"));
    for (int other : {1, 2}) {
        const fs::path copy = node(other).find("MULTI/MANY.BIN");
        ASSERT_FALSE(copy.empty()) << "module " << other;
        EXPECT_TRUE(peertest::readBytes(copy) == pattern(70000)) << "module " << other;
    }
}

TEST_F(RemoteFileNetworkTest, HandlesWriteAndReadOnTheServingNode)
{
    int handle = openOnClient("1 HELLO.TXT", 6);
    ASSERT_NE(0, handle);
    EXPECT_EQ("write 5", client().ask("write " + std::to_string(handle) + " hello", "write"));
    EXPECT_EQ("served 1", node(1).process.ask("served", "served"));
    client().ask("close " + std::to_string(handle), "close");
    EXPECT_EQ("served 0", node(1).process.ask("served", "served"));
    EXPECT_EQ("hello", peertest::readBytes(node(1).find("HELLO.TXT")));

    handle = openOnClient("1 HELLO.TXT", 5);
    ASSERT_NE(0, handle);
    const std::string read = client().ask("read " + std::to_string(handle) + " 100", "read");
    EXPECT_EQ(0u, read.rfind("read 5 ", 0)) << read;
    const std::string atEnd = client().ask("read " + std::to_string(handle) + " 100", "read");
    EXPECT_EQ(0u, atEnd.rfind("read 0 ", 0)) << atEnd;
    client().ask("close " + std::to_string(handle), "close");
}

// Text lines end at a line feed, a carriage return before it dropped. A
// read without a line feed in what is held takes one more block of 512
// bytes and gives all it holds: the 501 characters left of the first block
// and the next 512 come as one, then a block, then the rest of the line.
TEST_F(RemoteFileNetworkTest, TextLinesComeInTheirParts)
{
    writeBytes(node(1).slotDisk / "LINES.TXT", "ab\r\ncde\r\n\r\n" + std::string(2000, 'x') + "\nlast");
    EXPECT_EQ("lines 2,3,0,1013,512,475,4", client().ask("lines 1 LINES.TXT", "lines"));
    writeBytes(node(1).slotDisk / "LONG.TXT", std::string(2000, 'y') + "\r\n");
    EXPECT_EQ("lines 512,512,512,464", client().ask("lines 1 LONG.TXT", "lines"));
}

TEST_F(RemoteFileNetworkTest, EraseDirectoriesAndTimes)
{
    writeBytes(node(1).slotDisk / "GONE.TXT", "x");
    EXPECT_EQ("erase 1", client().ask("erase 1 GONE.TXT", "erase"));
    EXPECT_TRUE(node(1).find("GONE.TXT").empty());
    EXPECT_EQ("erase 0", client().ask("erase 1 GONE.TXT", "erase"));
    EXPECT_EQ("size 0", client().ask("size 1 GONE.TXT", "size"));

    EXPECT_EQ("mkdir 1", client().ask("mkdir 1 D1\\D2\\D3", "mkdir"));
    const fs::path made = node(1).find("D1/D2/D3");
    ASSERT_FALSE(made.empty());
    EXPECT_TRUE(fs::is_directory(made));

    writeBytes(node(1).slotDisk / "TIMED.TXT", "t");
    EXPECT_EQ("settime 1", client().ask("settime 1 TIMED.TXT 1700000000", "settime"));
    EXPECT_EQ("gettime 1 1700000000", client().ask("gettime 1 TIMED.TXT", "gettime"));
    EXPECT_EQ("gettime 0 0", client().ask("gettime 1 NOSUCH.TXT", "gettime"));
}

TEST_F(RemoteFileNetworkTest, TheOwnModuleIsServedThroughTheSamePath)
{
    writeBytes(node(0).slotDisk / "OWN.TXT", "own file");
    EXPECT_EQ("size 8", client().ask("size 0 OWN.TXT", "size"));
    EXPECT_EQ("erase 1", client().ask("erase 0 OWN.TXT", "erase"));
    EXPECT_TRUE(node(0).find("OWN.TXT").empty());
}

TEST_F(RemoteFileNetworkTest, OverlappingCallsOfFourThreadsEachGetTheirOwnReplies)
{
    for (int i = 1; i <= 4; ++i) {
        writeBytes(node(1).slotDisk / ("P" + std::to_string(i) + ".BIN"), std::string(static_cast<std::size_t>(i) * 1000, 'p'));
    }
    EXPECT_EQ("parallel 1000,2000,3000,4000", askLong(client(), "parallel 1 P1.BIN P2.BIN P3.BIN P4.BIN", "parallel"));
}

// Names that leave the disk are refused and touch nothing outside it.
TEST_F(RemoteFileNetworkTest, NamesOutsideTheDiskAreRefused)
{
    const fs::path outside = node(1).slotDisk.parent_path() / "OUTSIDE.TXT";
    writeBytes(outside, "keep");
    for (const char* name : {"..\\OUTSIDE.TXT", "\\OUTSIDE.TXT", "C:OUTSIDE.TXT", "a\\..\\..\\OUTSIDE.TXT"}) {
        const std::string answer = client().ask(std::string("open 1 ") + name + " 6", "open");
        EXPECT_EQ(0u, answer.rfind("open 0 ", 0)) << name << ": " << answer;
        EXPECT_EQ("erase 0", client().ask(std::string("erase 1 ") + name, "erase")) << name;
        EXPECT_EQ("size 0", client().ask(std::string("size 1 ") + name, "size")) << name;
    }
    EXPECT_EQ("mkdir 0", client().ask("mkdir 1 ..\\ESCAPED", "mkdir"));
    EXPECT_EQ("keep", peertest::readBytes(outside));
    EXPECT_FALSE(fs::exists(node(1).slotDisk.parent_path() / "ESCAPED"));
}

// A log's export into a folder of another node, as the logs' file services
// copy their files to the requester.
TEST_F(RemoteFileNetworkTest, ALogExportLandsInTheFolderOfTheOtherNode)
{
    std::filesystem::create_directories(node(1).slotDisk / "LOGS");
    EXPECT_EQ("export 1", client().ask("export 1 LOGS DEV0.TXT first-line", "export"));
    EXPECT_EQ("first-line", peertest::readBytes(node(1).find("LOGS/DEV0.TXT")));
    EXPECT_EQ("export 0", client().ask("export 1 ..\\LOGS DEV1.TXT refused", "export"));
    EXPECT_TRUE(node(1).find("LOGS/DEV1.TXT").empty());
}

TEST_F(RemoteFileNetworkTest, AKilledServingNodeTimesOut)
{
    writeBytes(node(2).slotDisk / "LATE.TXT", "late");
    const int handle = openOnClient("2 LATE.TXT", 5);
    ASSERT_NE(0, handle);
    node(2).process.kill();

    std::string word;
    std::istringstream read(client().ask("read " + std::to_string(handle) + " 10", "read"));
    int count = -1;
    long long ms = 0;
    read >> word >> count >> ms;
    EXPECT_EQ(0, count);
    EXPECT_GE(ms, 3900);
    std::istringstream open(client().ask("open 2 LATE.TXT 5", "open"));
    std::string result;
    open >> word >> result >> ms;
    EXPECT_EQ("timeout", result);
    EXPECT_GE(ms, 3900);
    EXPECT_LE(ms, 8000);
    // A log export to it fails after the time-out and the exporter goes on.
    EXPECT_EQ("export 0", client().ask("export 2 LOGS LATE.TXT late", "export"));
    EXPECT_EQ("size 0", client().ask("size 0 NOSUCH.TXT", "size"));
}

TEST_F(RemoteFileNetworkTest, AKilledClientLeavesNoFileOpen)
{
    const int handle = openOnClient("1 HELLO.TXT", 5);
    ASSERT_NE(0, handle);
    EXPECT_EQ("served 1", node(1).process.ask("served", "served"));
    client().kill();

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    std::string served;
    while ((served = node(1).process.ask("served", "served")) != "served 0" &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    EXPECT_EQ("served 0", served);
}

} // namespace
