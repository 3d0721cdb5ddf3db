// The remote disk: directories are created on the module in one request;
// every other operation throws its own exception and sends nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ZelGeneral/remotefile/RemoteDiskExceptions.h"
#include "ZelGeneral/remotefile/RemoteDiskHandler.h"
#include "file/SlotFile.h"
#include "remotefile/RecordingRemoteFile.h"

using zel::remotefile::RemoteDiskHandler;

namespace {

// Runs the remote disk handler over a recorder that notes each request as a line of text and
// answers with a result the test sets. One test compares the recorded lines and the returned
// values. The other walks a table of calls that must each throw their own text and leave the
// recorder empty.
ZelFileInfo remoteName(const char* name)
{
    return filetest::slotFile(name);
}

TEST(RemoteDiskHandlerTest, CreatesADirectoryOnItsModuleInOneRequest)
{
    remotetest::RecordingRemoteFile remote;
    RemoteDiskHandler disk(&remote, 17);
    // The recorded line carries the path unchanged, the word recursive when the flag is true, and
    // last the module number 17 given to the constructor.
    EXPECT_TRUE(disk.createDirectory(remoteName("LOGS\\2026"), true));
    // Turning the recorder's answer to false shows that createDirectory hands back the result of
    // the request and not a fixed true.
    remote.dirCreateResult = false;
    EXPECT_FALSE(disk.createDirectory(remoteName("LOGS"), false));
    const std::vector<std::string> expected = {"dirCreate LOGS\\2026 recursive 17", "dirCreate LOGS 17"};
    EXPECT_EQ(expected, remote.calls);
}

TEST(RemoteDiskHandlerTest, EveryOtherOperationThrowsItsExceptionWithoutSending)
{
    remotetest::RecordingRemoteFile remote;
    RemoteDiskHandler disk(&remote, 17);
    const ZelFileInfo dir = remoteName("LOGS");
    ZelList<ZelString> names;
    ZelList<ZelFileData> data;
    ZelList<ZelFileInfo> infos;
    std::int32_t count = 0;
    std::int32_t other = 0;
    double megabytes = 0;
    // Pairs a call with the exact text its exception must carry; std::function gives lambdas of
    // different types one common type for the array.
    struct Case {
        std::function<void()> call;
        std::string text;
    };
    // The texts do not follow the names of the called methods: isDirectory reports dirExists, and
    // remove reports deleteFile. Related methods can share one text, as the three recursive
    // listings share dirRecursive. The lambdas capture by reference, so the locals above must
    // outlive the loop.
    const Case cases[] = {
        {[&] { disk.isDirectory(dir); }, "RemoteDiskHandler::dirExists is not implemented"},
        {[&] { disk.listFileNames(dir, names, true, true, true); }, "RemoteDiskHandler::dir is not implemented"},
        {[&] { disk.listFileData(dir, data); }, "RemoteDiskHandler::dir is not implemented"},
        {[&] { disk.isDiskPresent(dir); }, "RemoteDiskHandler::isMediaOk is not implemented"},
        {[&] { disk.setReadOnlyTree(dir, true, true); }, "RemoteDiskHandler::writeProtectDir is not implemented"},
        {[&] { disk.countFiles(count, dir, ZelString("*.*")); },
         "RemoteDiskHandler::countFilesInDir is not implemented"},
        {[&] { disk.getDirectorySize(dir, count, other, true); }, "RemoteDiskHandler::dirSize is not implemented"},
        {[&] { disk.listFileNamesRecursive(dir, names, false, false, false); },
         "RemoteDiskHandler::dirRecursive is not implemented"},
        {[&] { disk.listFileInfosRecursive(dir, infos, false, false, false); },
         "RemoteDiskHandler::dirRecursive is not implemented"},
        {[&] { disk.listFileDataRecursive(dir, data); }, "RemoteDiskHandler::dirRecursive is not implemented"},
        {[&] { disk.listDirectories(dir, infos); }, "RemoteDiskHandler::directoryTree is not implemented"},
        {[&] { disk.getTotalSpace(dir, megabytes); }, "RemoteDiskHandler::getDriveSizeInMB is not implemented"},
        {[&] { disk.getFreeSpace(dir, megabytes); }, "RemoteDiskHandler::getFreeSizeInMB is not implemented"},
        {[&] { disk.getAllocatedSize(dir, 10, count); }, "RemoteDiskHandler::getFileSizeOnDisk is not implemented"},
        {[&] { disk.isApplicationDiskWriteProtected(); },
         "RemoteDiskHandler::isMainDiskWriteProtected is not implemented"},
        {[&] { disk.setApplicationDiskWriteProtected(true); },
         "RemoteDiskHandler::setMainDiskWriteProtected is not implemented"},
        {[&] { disk.isDiskAvailable(DISK_SLOT1); }, "RemoteDiskHandler::isOkToWriteToDisk is not implemented"},
        {[&] { disk.remove(dir); }, "RemoteDiskHandler::deleteFile is not implemented"},
        {[&] { disk.rename(dir, remoteName("OLD")); }, "RemoteDiskHandler::doRename is not implemented"},
        {[&] { disk.removeDirectory(dir, true, true, false); }, "RemoteDiskHandler::removeDir is not implemented"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // ADD_FAILURE records the failure without throwing or returning, so the remaining
            // cases still run.
            ADD_FAILURE() << "no exception: " << c.text;
        } catch (const std::exception& e) {
            EXPECT_EQ(c.text, e.what());
        }
    }
    // The table catches std::exception and compares text alone; these two calls also pin the
    // concrete exception class.
    EXPECT_THROW(disk.isDirectory(dir), DirExistsException);
    EXPECT_THROW(disk.rename(dir, dir), RenameFileException);
    // Checked last, so it covers the whole table and the two calls above.
    EXPECT_TRUE(remote.calls.empty());
}

} // namespace
