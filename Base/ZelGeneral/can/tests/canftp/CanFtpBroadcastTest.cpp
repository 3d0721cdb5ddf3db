#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "ZelGeneral/canftp/CanFtpClientAccess.h"
#include "ZelGeneral/canftp/CanFtpFileMover.h"
#include "canftp/CanFtpTestSupport.h"

namespace {

// Records the broadcasts it is asked for and answers as told.
class RecordingMover : public CanFtpFileMover {
public:
    bool send(const ZelFileInfo&, std::int32_t, const ZelFileInfo&) override { return false; }
    bool fetch(const ZelFileInfo&, std::int32_t, const ZelFileInfo&) override { return false; }
    bool broadcast(const ZelFileInfo& source, const HwModuleList& modules, const ZelFileInfo& destination) override
    {
        targets.clear();
        for (auto* node = modules.getHead(); node != nullptr; node = node->next) {
            targets.push_back(node->value);
        }
        sourceName = source.getName().c_str();
        destinationName = destination.getName().c_str();
        return succeed.load();
    }

    std::atomic<bool> succeed{true};
    std::vector<std::int32_t> targets;
    std::string sourceName;
    std::string destinationName;
};

} // namespace

TEST(CanFtpBroadcast, SendsToEveryModuleOfTheListThroughTheMover)
{
    canftptest::workFolder();
    static RecordingMover mover;
    CanFtpFileMover::install(&mover);
    CanFtpClientAccess access;
    HwModuleList modules;
    modules.addTail(13);
    modules.addTail(21);
    modules.addTail(12);
    EXPECT_EQ(0, access.broadcast(canftptest::slotFile("SRC.BIN"), canftptest::slotFile("DST.BIN"), modules));
    EXPECT_EQ((std::vector<std::int32_t>{13, 21, 12}), mover.targets);
    EXPECT_EQ("SRC.BIN", mover.sourceName);
    EXPECT_EQ("DST.BIN", mover.destinationName);

    mover.succeed = false;
    EXPECT_EQ(1, access.broadcast(canftptest::slotFile("SRC.BIN"), canftptest::slotFile("DST.BIN"), modules));
    EXPECT_EQ(CanFtpFileMover::installed(), &mover) << "the proxy keeps an installed mover";
}
