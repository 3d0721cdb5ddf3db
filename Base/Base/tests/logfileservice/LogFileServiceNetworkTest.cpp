// The log-file service between real processes over UDP: two logservice_peer
// programs (modules 0 and 1 of the modules 0, 1 and 2, each in a folder of
// its own) offer their logs' files; module 0 finds the file services that
// module 1 announces and orders their exports into folders of its own Slot1
// disk. Module 2 is never started.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "remotefile/SlotDiskPeer.h"

namespace {

namespace fs = std::filesystem;

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// A node: its program and folder, and its Slot1 disk.
struct LogNode : peertest::SlotDiskPeer {
    explicit LogNode(const std::string& module)
        : SlotDiskPeer("logservice_peer", {module, peertest::ownPortOption(), peertest::kModulesOption})
    {
    }

    // The files below the folder of the disk whose names end in the
    // extension, in any case.
    std::vector<fs::path> files(const std::string& folderName, const std::string& extension) const
    {
        return filesBelow(slotDisk / folderName, extension);
    }

    static std::vector<fs::path> filesBelow(const fs::path& start, const std::string& extension)
    {
        std::vector<fs::path> found;
        if (!fs::exists(start)) {
            return found;
        }
        for (const auto& entry : fs::recursive_directory_iterator(start)) {
            const std::string name = upper(entry.path().filename().string());
            if (entry.is_regular_file() && name.size() > extension.size() &&
                name.compare(name.size() - extension.size(), extension.size(), upper(extension)) == 0) {
                found.push_back(entry.path());
            }
        }
        return found;
    }
};

class LogFileServiceNetworkTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        nodes = new std::vector<std::unique_ptr<LogNode>>();
        for (const char* module : {"0", "1"}) {
            nodes->push_back(std::make_unique<LogNode>(module));
        }
    }
    static void TearDownTestSuite()
    {
        delete nodes;
        nodes = nullptr;
    }

    static LogNode& node(int module) { return *(*nodes)[static_cast<std::size_t>(module)]; }
    static PeerProcess& client() { return node(0).process; }

    // The answer to the search for module 1's file service of the log.
    static std::string find(const std::string& log)
    {
        client().tell("find " + log);
        return client().waitFor("found " + log + " ", std::chrono::seconds(70));
    }

    // Orders the export of module 1's log into the folder of the disk of
    // the destination module; true when the reply came to the reply handler
    // of the order.
    static bool exportTo(const std::string& log, int module, const std::string& folder)
    {
        const std::string sent = client().ask("export " + log + " " + std::to_string(module) + " 2 " + folder,
                                              "export");
        if (sent != "export " + log + " sent") {
            ADD_FAILURE() << log << ": " << sent;
            return false;
        }
        return client().waitFor("exported " + log, std::chrono::seconds(60)) == "exported " + log;
    }

    static std::vector<std::unique_ptr<LogNode>>* nodes;
};

std::vector<std::unique_ptr<LogNode>>* LogFileServiceNetworkTest::nodes = nullptr;

// Each log of module 1 writes its files into the folder of module 0 that
// the order names, and the order is answered.
TEST_F(LogFileServiceNetworkTest, AnExportOrderFetchesTheFilesOfTheLogOnTheOtherNode)
{
    EXPECT_EQ("entry 0", node(1).process.ask("entry 0 first-entry", "entry"));
    EXPECT_EQ("entry 1", node(1).process.ask("entry 1 second-entry", "entry"));
    EXPECT_EQ("assert Remote.cpp", node(1).process.ask("assert Remote.cpp 77", "assert"));

    struct Case {
        const char* log;
        const char* folder;
        const char* extension;
        std::vector<const char*> texts;
    };
    const std::vector<Case> cases = {
        {"devlog", "DEV", ".DE0", {" **** QUOR STARTED - Version: ", " first-entry\r\n"}},
        {"devlog", "DEV", ".DE1", {" **** QUOR STARTED - Version: ", " second-entry\r\n"}},
        {"assertlog", "ASS", ".ASS", {" Remote.cpp line 77\r\n"}},
        {"autolog", "AUT", ".AUT", {"**** QUOR Started ****\r\n"}},
    };
    for (const std::string log : {"devlog", "assertlog", "autolog"}) {
        EXPECT_EQ(0u, find(log).find("found " + log + " 127.0.0.1:")) << log;
    }
    for (const char* folder : {"DEV", "ASS", "AUT"}) {
        fs::create_directories(node(0).slotDisk / folder);
    }
    EXPECT_TRUE(exportTo("devlog", 0, "DEV\\"));
    EXPECT_TRUE(exportTo("assertlog", 0, "ASS\\"));
    EXPECT_TRUE(exportTo("autolog", 0, "AUT\\"));
    for (const Case& test : cases) {
        const std::vector<fs::path> files = node(0).files(test.folder, test.extension);
        ASSERT_EQ(1u, files.size()) << test.log << " " << test.extension;
        const std::string text = peertest::readBytes(files.front());
        for (const char* wanted : test.texts) {
            EXPECT_NE(std::string::npos, text.find(wanted)) << test.extension << " lacks " << wanted;
        }
    }
}

// A destination that would leave the disk folder is refused: the order is
// answered and nothing is written.
TEST_F(LogFileServiceNetworkTest, ADestinationOutsideTheDiskIsAnsweredAndNothingWritten)
{
    ASSERT_EQ(0u, find("devlog").find("found devlog 127.0.0.1:"));
    fs::create_directories(node(0).slotDisk / "INSIDE");
    const std::size_t before = LogNode::filesBelow(node(0).folder.path(), ".DE0").size();
    for (const char* folder : {"..\\OUT\\", "INSIDE\\..\\..\\OUT\\", "\\OUT\\", "C:\\OUT\\"}) {
        EXPECT_TRUE(exportTo("devlog", 0, folder)) << folder;
    }
    EXPECT_EQ(before, LogNode::filesBelow(node(0).folder.path(), ".DE0").size());
}

// An export into a folder of a node that never answers fails after the
// remote files' time-out; the order is still answered.
TEST_F(LogFileServiceNetworkTest, AnUnreachableDestinationStillGetsItsReply)
{
    ASSERT_EQ(0u, find("devlog").find("found devlog 127.0.0.1:"));
    EXPECT_TRUE(exportTo("devlog", 2, "LATE\\"));
}

} // namespace
