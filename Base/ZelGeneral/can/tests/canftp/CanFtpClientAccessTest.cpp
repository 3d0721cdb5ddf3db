#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusClient.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "ZelGeneral/canftp/CanFtpClientAccess.h"
#include "ZelGeneral/canftp/CanFtpClientProxy.h"
#include "canftp/CanFtpTestSupport.h"
#include "support/PrintCapture.h"

using canftptest::kOtherModule;
using canftptest::kOwnModule;
using canftptest::readFile;
using canftptest::slotFile;
using canftptest::writeFile;

namespace {

bool exists(const ZelFileInfo& file)
{
    return std::filesystem::exists(canftptest::nativeOf(file));
}

} // namespace

// Another test's module information, installed and taken away since the
// last use: this program's module is still module 12 at the next one.
TEST(CanFtpClientAccess, TheOwnModuleOutlastsAnotherTestsModuleInformation)
{
    canftptest::workFolder();
    {
        const TestModuleInfo other(3, 4);
    }
    const ZelFileInfo source = slotFile("AGAIN.TXT");
    writeFile(source, "again");
    CanFtpClientAccess access;
    EXPECT_EQ(0, access.download(source, slotFile("AGAIN2.TXT"), kOwnModule));
    EXPECT_EQ("again", readFile(slotFile("AGAIN2.TXT")));
}

TEST(CanFtpClientAccess, DownloadToOwnModuleIsALocalCopy)
{
    canftptest::workFolder();
    CanFtpClientAccess access;
    const ZelFileInfo source = slotFile("SRC.TXT");
    const ZelFileInfo target = slotFile("DST.TXT");
    writeFile(source, "contents of the source");
    EXPECT_EQ(0, access.download(source, target, kOwnModule));
    EXPECT_EQ("contents of the source", readFile(target));
    EXPECT_EQ(0, access.upload(target, kOwnModule, slotFile("BACK.TXT")));
    EXPECT_EQ("contents of the source", readFile(slotFile("BACK.TXT")));
    EXPECT_EQ(2, access.download(slotFile("MISSING.TXT"), slotFile("NEVER.TXT"), kOwnModule));
    EXPECT_FALSE(exists(slotFile("NEVER.TXT")));
}

TEST(CanFtpClientAccess, DirectoriesAndFilesOfTheOwnModule)
{
    canftptest::workFolder();
    CanFtpClientAccess access;
    const ZelFileInfo folder = slotFile("NEWDIR");
    EXPECT_EQ(0, access.createDirectory(folder, kOwnModule));
    EXPECT_TRUE(std::filesystem::is_directory(canftptest::nativeOf(folder)));

    const ZelFileInfo inside = slotFile("NEWDIR\\INSIDE.TXT");
    writeFile(inside, "x");
    EXPECT_EQ(1, access.removeDirectory(folder, kOwnModule)) << "not recursive";
    EXPECT_EQ(0, access.deleteFile(inside, kOwnModule));
    EXPECT_FALSE(exists(inside));
    EXPECT_EQ(1, access.deleteFile(inside, kOwnModule));
    EXPECT_EQ(0, access.removeDirectory(folder, kOwnModule));
    EXPECT_FALSE(exists(folder));
    EXPECT_EQ(1, access.removeDirectory(folder, kOwnModule));
}

TEST(CanFtpClientAccess, ReadOnlyQueryAndRename)
{
    canftptest::workFolder();
    CanFtpClientAccess access;
    const ZelFileInfo file = slotFile("RO.TXT");
    writeFile(file, "read only");
    EXPECT_EQ(5, access.queryReadOnly(file, kOwnModule));
    EXPECT_EQ(0, access.setReadOnly(file, kOwnModule, true));
    EXPECT_EQ(4, access.queryReadOnly(file, kOwnModule));
    EXPECT_EQ(0, access.setReadOnly(file, kOwnModule, false));
    EXPECT_EQ(5, access.queryReadOnly(file, kOwnModule));
    EXPECT_EQ(1, access.setReadOnly(slotFile("NONE.TXT"), kOwnModule, true));

    const ZelFileInfo renamed = slotFile("RENAMED.TXT");
    EXPECT_EQ(0, access.rename(file, kOwnModule, renamed));
    EXPECT_FALSE(exists(file));
    EXPECT_EQ("read only", readFile(renamed));
    EXPECT_EQ(1, access.rename(file, kOwnModule, slotFile("AGAIN.TXT")));
}

TEST(CanFtpClientAccess, ListingIntoLinesOfTheOwnModule)
{
    canftptest::workFolder();
    CanFtpClientAccess access;
    writeFile(slotFile("LIST\\A.TXT"), "a");
    writeFile(slotFile("LIST\\B.TXT"), "bb");
    writeFile(slotFile("LIST\\C.BIN"), "c");
    ZelList<ZelString> lines;
    EXPECT_EQ(0, access.listDirectory(slotFile("LIST\\*.TXT"), kOwnModule, lines, 0, 0));
    std::string all;
    for (auto* node = lines.getHead(); node != nullptr; node = node->next) {
        all += std::string(node->value.c_str()) + "|";
    }
    EXPECT_EQ(2, lines.count()) << all;
    EXPECT_NE(std::string::npos, all.find("A.TXT")) << all;
    EXPECT_NE(std::string::npos, all.find("B.TXT")) << all;
    EXPECT_EQ(std::string::npos, all.find("C.BIN")) << all;
}

TEST(CanFtpClientAccess, RemoteRequestEndsOnADeadOrSilentModule)
{
    const canftptest::NoReplyWait noWait;
    CanFtpClientAccess access;
    FailedChecks checks;
    UnitStatusCollection& units = UnitStatusCollection::instance();
    // A heartbeat whose time-out is 0 has run out by the next look.
    units.setAliveTimeout(makeUnitId(kOtherModule), 0);
    units.setAlive(makeUnitId(kOtherModule), 5);
    ASSERT_FALSE(UnitStatusClient().isAlive(makeUnitId(kOtherModule)));
    {
        PrintCapture prints;
        EXPECT_EQ(1, access.deleteFile(slotFile("REMOTE.TXT"), kOtherModule));
        EXPECT_TRUE(prints.contains("CanFtpClient::getServerReplyMail ERROR: Server Module "));
        EXPECT_TRUE(prints.contains(" is dead"));
        EXPECT_FALSE(prints.contains("Timeout No reply")) << "ended at the first silent wait, not after the retries";
    }
    {
        PrintCapture prints;
        // Alive by a heartbeat of its own, not by the collection's first
        // window, which may have run out before this test.
        const std::int32_t alive = kOtherModule + 1;
        units.setAliveTimeout(makeUnitId(alive), 60000);
        units.setAlive(makeUnitId(alive), 5);
        EXPECT_EQ(1, access.queryReadOnly(slotFile("REMOTE.TXT"), alive));
        EXPECT_TRUE(prints.contains("CanFtpClient::getServerReplyMail ERROR: Timeout No reply from "));
        EXPECT_FALSE(prints.contains(" is dead"));
    }
}
