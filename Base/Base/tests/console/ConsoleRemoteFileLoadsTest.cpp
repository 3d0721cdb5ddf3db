// getfile, putfile and bcfile: loads of the program's remote file load
// factory, between the real disk folders of the test program and the files
// of another module held by a recording transport; the own module's files
// are copied on its disks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "Base/remotefile/RemoteFileLoadFactory.h"
#include "ZelGeneral/remotefile/IRemoteFileHandlerProvider.h"
#include "console/ConsoleRemoteFileSupport.h"
#include "console/ConsoleTestSupport.h"
#include "process/OwnProcess.h"
#include "remotefile/RecordingRemoteFile.h"

using consoletest::native;
using consoletest::readFile;
using consoletest::run;
using consoletest::writeFile;

namespace {

// The content of the file whose name matches relative's in any case (made
// files follow the file-name setting); empty when there is none.
std::string readAnyCase(const std::string& relative)
{
    const std::filesystem::path wanted(native(relative));
    const auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    };
    for (const auto& entry : std::filesystem::directory_iterator(wanted.parent_path())) {
        if (lower(entry.path().filename().string()) == lower(wanted.filename().string())) {
            return readFile(entry.path().string());
        }
    }
    return "";
}

// A transport over recorded files; its multi-copy records what it was
// asked to send.
class ConsoleLoadsProvider : public zel::remotefile::IRemoteFileHandlerProvider,
                             public zel::remotefile::IMultiCopyRemoteFiles {
public:
    zel::remotefile::IRemoteFile* getRemoteFile() override { return &files; }
    zel::remotefile::IMultiCopyRemoteFiles* getMultiCopy() override { return this; }
    bool copy(const ZelFileInfo& source, const ZelList<long int>& targets, const ZelFileInfo& destination,
              bool compress, IDbLinearScaling* progress) override
    {
        std::string call = std::string(source.getName().c_str()) + " " + std::to_string(source.getDisk()) + " ->";
        for (auto* at = targets.getHead(); at != nullptr; at = at->next) {
            call += " " + std::to_string(at->value);
        }
        call += " " + std::string(destination.getName().c_str()) + " " + std::to_string(destination.getDisk());
        call += compress ? " packed" : " plain";
        call += progress != nullptr ? " progress" : "";
        broadcasts.push_back(call);
        return true;
    }

    remotetest::RecordingRemoteFile files;
    std::vector<std::string> broadcasts;
};

struct ConsoleLoadsSetUp : consoletest::RemoteFileSetUp<ConsoleLoadsProvider> {
    ConsoleLoadsSetUp() { rir::remotefile::RemoteFileLoadFactory::install(&factory); }
};

} // namespace

TEST(ConsoleRemoteFileLoadsTest, FileLoadsOfTheOwnModule)
{
    basetest::expectChecksPassInOwnProcess([] {
        ConsoleLoadsSetUp s;
        writeFile("Slot1/load/g.txt", "loaded");
        EXPECT_TRUE(run("getfile BO_1\\\\SLOT1\\load\\g.txt SLOT2\\got.txt").empty());
        EXPECT_EQ("loaded", readAnyCase("Slot2/GOT.TXT"));
        EXPECT_TRUE(run("putfile SLOT2\\got.txt BO_1\\\\SLOT1\\load\\put.txt").empty());
        EXPECT_EQ("loaded", readAnyCase("Slot1/load/PUT.TXT"));
        EXPECT_EQ(std::vector<std::string>{"ERROR: Same name"}, run("getfile SLOT2\\got.txt SLOT2\\got.txt"));
        EXPECT_EQ(std::vector<std::string>{"No target modules"}, run("bcfile SLOT2\\got.txt"));
        EXPECT_EQ(std::vector<std::string>{"No file name"}, run("putfile SLOT2\\ SLOT1\\x.txt"));
        EXPECT_TRUE(s.network.files.calls.empty());
    });
}

TEST(ConsoleRemoteFileLoadsTest, AnotherModuleIsLoadedOverTheTransportTheFactoryChose)
{
    basetest::expectChecksPassInOwnProcess([] {
        ConsoleLoadsSetUp s;
        s.can.files.files["remote\\x.txt"] = "from BO_2";
        EXPECT_TRUE(run("getfile BO_2\\\\SLOT1\\remote\\x.txt SLOT2\\fetched.txt").empty());
        EXPECT_EQ("from BO_2", readFile(native("Slot2/FETCHED.TXT")));

        EXPECT_TRUE(run("putfile SLOT2\\fetched.txt BO_2\\\\SLOT1\\in\\sent.txt").empty());
        EXPECT_EQ("from BO_2", s.can.files.files["in\\sent.txt"]);
        EXPECT_NE(std::find(s.can.files.calls.begin(), s.can.files.calls.end(), "dirCreate in recursive 1"),
                  s.can.files.calls.end());
        EXPECT_TRUE(s.network.files.calls.empty());

        // A failed transfer prints nothing further.
        EXPECT_TRUE(run("getfile BO_2\\\\SLOT1\\missing.txt SLOT2\\m.txt").empty());
    });
}

TEST(ConsoleRemoteFileLoadsTest, BcfileSendsOnceToEveryListedModule)
{
    basetest::expectChecksPassInOwnProcess([] {
        ConsoleLoadsSetUp s;
        // An empty code is the storage module (BO_1, 0); an unknown one is kept as -1.
        EXPECT_TRUE(run("bcfile SLOT2\\b.txt bo_2//NO_SUCH SLOT1\\dest\\b.txt").empty());
        EXPECT_EQ(std::vector<std::string>{"b.txt 3 -> 1 0 -1 dest\\b.txt 2 packed progress"}, s.can.broadcasts);
        EXPECT_TRUE(run("bcfile SLOT2\\b.txt BO_2").empty());
        ASSERT_FALSE(s.can.broadcasts.empty());
        EXPECT_EQ("b.txt 3 -> 1 b.txt 3 packed progress", s.can.broadcasts.back());
        EXPECT_TRUE(s.network.broadcasts.empty());
    });
}

TEST(ConsoleRemoteFileLoadsTest, WithoutAFactoryTheFileTransferOverCanLoads)
{
    basetest::expectChecksPassInOwnProcess([] {
        ConsoleLoadsSetUp s;
        rir::remotefile::RemoteFileLoadFactory::install(nullptr);
        writeFile("Slot1/load/c.txt", "over CAN");
        EXPECT_TRUE(run("getfile BO_1\\\\SLOT1\\load\\c.txt SLOT2\\can.txt").empty());
        EXPECT_EQ("over CAN", readFile(native("Slot2/CAN.TXT")));
        EXPECT_TRUE(run("putfile SLOT2\\can.txt BO_1\\\\SLOT1\\load\\back.txt").empty());
        EXPECT_EQ("over CAN", readFile(native("Slot1/load/BACK.TXT")));
        EXPECT_TRUE(s.can.files.calls.empty());
    });
}
