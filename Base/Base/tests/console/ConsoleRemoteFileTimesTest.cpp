// The file times of another module: through the remote file handler of the
// program's remote file load factory, over CAN for getfiletimec and
// setfiletimec, over the network for the commands ending in e.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Base/remotefile/RemoteFileLoadFactory.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/remotefile/IRemoteFile.h"
#include "ZelGeneral/remotefile/IRemoteFileHandlerProvider.h"
#include "console/ConsoleRemoteFileSupport.h"
#include "console/ConsoleTestSupport.h"
#include "process/OwnProcess.h"

using consoletest::run;

namespace {

// Records the time calls; answers the times 2021-01-02 03:04:05 (created),
// one second later (accessed) and two seconds later (modified).
class ConsoleTimesRemoteFile : public zel::remotefile::IRemoteFile {
public:
    int open(const ZelFileInfo&, const unsigned&, long) override { return 0; }
    void close(int) override {}
    int read(int, char*, int) override { return 0; }
    int write(int, const char*, int) override { return 0; }
    bool erase(const ZelFileInfo&, long) override { return false; }
    long getFileSize(const ZelFileInfo&, long) override { return 0; }
    bool isCompressionSupported() override { return false; }
    bool compress(const ZelFileInfo&, long) override { return false; }
    bool decompress(const ZelFileInfo&, long) override { return false; }
    bool dirCreate(const ZelFileInfo&, bool, long) override { return false; }
    bool getFileTime(const ZelFileInfo& file, long moduleNumber, ZelSystemTime* creation, ZelSystemTime* lastAccess,
                     ZelSystemTime* lastWrite) override
    {
        calls.push_back("get " + std::string(file.getName().c_str()) + " " + std::to_string(moduleNumber));
        ZelSystemTime* times[] = {creation, lastAccess, lastWrite};
        for (int i = 0; i < 3; ++i) {
            *times[i] = ZelSystemTime();
            times[i]->year = 2021;
            times[i]->month = 1;
            times[i]->day = 2;
            times[i]->hour = 3;
            times[i]->minute = 4;
            times[i]->second = static_cast<std::uint16_t>(5 + i);
        }
        return answer;
    }
    bool setFileTime(const ZelFileInfo& file, long moduleNumber, ZelSystemTime* creation, ZelSystemTime* lastAccess,
                     ZelSystemTime* lastWrite) override
    {
        std::string call = "set " + std::string(file.getName().c_str()) + " " + std::to_string(moduleNumber);
        for (ZelSystemTime* time : {creation, lastAccess, lastWrite}) {
            call += time == nullptr ? " -" : " " + std::to_string(time->year) + "/" + std::to_string(time->second);
        }
        calls.push_back(call);
        return answer;
    }

    std::vector<std::string> calls;
    bool answer = true;
};

class ConsoleTimesProvider : public zel::remotefile::IRemoteFileHandlerProvider {
public:
    // Missing, it throws as the program's network side does on a node
    // without a network provider.
    zel::remotefile::IRemoteFile* getRemoteFile() override
    {
        if (missing) {
            throw zel::exception::IllegalStateException(__FILE__, __LINE__, "no provider");
        }
        return &files;
    }
    zel::remotefile::IMultiCopyRemoteFiles* getMultiCopy() override { return nullptr; }
    ConsoleTimesRemoteFile files;
    bool missing = false;
};

} // namespace

TEST(ConsoleRemoteFileTimesTest, OtherModulesAnswerThroughTheHandlerOfTheirTransport)
{
    basetest::expectChecksPassInOwnProcess([] {
        consoletest::RemoteFileSetUp<ConsoleTimesProvider> s;
        // Without a factory nobody answers for module 1 (BO_2).
        EXPECT_EQ(std::vector<std::string>{"Can't get file time"}, run("getfiletimec BO_2\\\\SLOT1\\x.txt"));
        rir::remotefile::RemoteFileLoadFactory::install(&s.factory);

        const std::vector<std::string> printed = {"Created:  2021-01-02 03:04:05", "Accessed: 2021-01-02 03:04:06",
                                                  "Modified: 2021-01-02 03:04:07"};
        EXPECT_EQ(printed, run("getfiletimec BO_2\\\\SLOT1\\x.txt"));
        EXPECT_EQ(printed, run("getfiletimee BO_2\\\\y.txt"));
        EXPECT_EQ(std::vector<std::string>{"get x.txt 1"}, s.can.files.calls);
        EXPECT_EQ(std::vector<std::string>{"get y.txt 1"}, s.network.files.calls);

        // Times of fewer than two characters stay unchanged.
        EXPECT_TRUE(run("setfiletimee BO_2\\\\z.txt x 2020-05-17T08:30:00 -").empty());
        ASSERT_FALSE(s.network.files.calls.empty());
        EXPECT_EQ("set z.txt 1 - 2020/0 -", s.network.files.calls.back());
        EXPECT_EQ(std::vector<std::string>{"Can't set file time"}, run("setfiletimec BO_2\\\\z.txt 2020-13"));
        EXPECT_EQ(1u, s.can.files.calls.size());

        s.can.files.answer = false;
        EXPECT_EQ(std::vector<std::string>{"Can't get file time"}, run("getfiletimec BO_2\\\\x.txt"));
        EXPECT_EQ(std::vector<std::string>{"Can't set file time"},
                  run("setfiletimec BO_2\\\\x.txt 2020-05-17T08:30:00"));

        s.network.missing = true;
        EXPECT_EQ(std::vector<std::string>{"Can't get file time"}, run("getfiletimee BO_2\\\\y.txt"));
        EXPECT_EQ(std::vector<std::string>{"Can't set file time"},
                  run("setfiletimee BO_2\\\\y.txt 2020-05-17T08:30:00"));
    });
}
