// The download observer and the two preparators on their RAM-disk files:
// a completed download becomes one command and the file goes, the version
// file holds its six bytes, and an item text that names any other file is
// refused without touching a file.
#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>

#include "FbdTestSupport.h"
#include "HelvikBase/fbd/HelvikFbdMessageEvents.h"
#include "HelvikBase/fbd/SDODownLoadFBDObserver.h"
#include "HelvikBase/fbd/SDOFBDVersionPreparator.h"
#include "HelvikBase/fbd/SDOUpLoadFBDPreparator.h"
#include "Hw/OshApplicationFolders.h"
#include "Hw/file_shell.h"
#include "TestDataBase.h"
#include "ZelBasicTest/TempFolder.h"
#include "ZelGeneral/canopen/CanOpenServerDictionaryItem.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DataBaseTableItem.h"
#include "ZelGeneral/file/ZelDiskFile.h"
#include "ZelGeneral/file/ZelRamFile.h"

using namespace helvikbase::fbd;
using fbdtest::Bytes;

namespace {

// The three objects are driven directly, with no bus: a test writes a file or changes an item's
// text, then calls transferDone or prepare with a dictionary entry that carries one of these item
// ids. Each object knows its file from its constructor, and the item's text has to name that same
// file before the object touches it. Results are read from the dispatcher's kept events, the
// recorded checks and the bytes left in the files. The fixture registers the items with matching
// texts, so a mismatch exists only where a test makes one.
constexpr std::int32_t kPutItem = 990101;
constexpr std::int32_t kGetItem = 990102;
constexpr std::int32_t kVerItem = 990103;

// Takes a copy because serializeText works on a changeable object; true writes the file's
// description into the text, as false reads it back.
ZelString fbdFileText(ZelFileInfo info)
{
    ZelString text;
    info.serializeText(text, true);
    return text;
}

void writeFile(ZelFile& file, const Bytes& bytes)
{
    ASSERT_TRUE(file.open(ZelText::BinaryWrite));
    // With no bytes the file is still opened and closed, which leaves an empty file: not the same
    // as no file, as the download test shows.
    if (!bytes.empty()) {
        file.write(bytes.data(), 1, static_cast<std::int32_t>(bytes.size()));
    }
    file.close();
}

// The data items of the three objects of unit 0 on net 0, naming their
// RAM-disk files; disk 1 is a folder below a temporary working directory.
class FbdFileObjectsTest : public ::testing::Test {
protected:
    FbdFileObjectsTest()
    {
        // The working directory changes before the disks are set up, since their folder is given
        // by a relative name. A constructor cannot use the ASSERT macros, so the outcome is kept
        // for the test that writes to the disk.
        inFolder = !folder.path().empty() && ::chdir(folder.path().c_str()) == 0;
        OSH_resetDisksForTesting();
        OSH_initDisks("FbdDisks", true);
        FSH_setApplicationDiskWriteProtected(false);
        const std::pair<std::int32_t, const ZelFileInfo*> items[] = {
            {kPutItem, &putFile}, {kGetItem, &getFile}, {kVerItem, &verFile}};
        for (const auto& item : items) {
            DataBaseTable::instance()->addItem(DataBaseTableItem(item.first, item.second->getName().c_str(), 1, 7, 80,
                                                                 fbdFileText(*item.second), 0, -1));
        }
        helviktest::startDataBase();
    }

    // The tests use sub-index 0 for the download, 1 for the upload messages and 2 for the version,
    // each with the matching item.
    static zel::can_open::CanOpenServerDictionaryItem entry(std::uint8_t subIndex, std::int32_t item)
    {
        return zel::can_open::CanOpenServerDictionaryItem(3, 0, 0x2010, subIndex, ZelString(""), item, -1);
    }
    // Changes only which file the item's text names; the files themselves stay as they are.
    static void rename(std::int32_t item, const ZelFileInfo& to)
    {
        DataBaseAccess().setString(DataBaseIdent::own(item), fbdFileText(to));
    }
    static void renameText(std::int32_t item, const char* text)
    {
        DataBaseAccess().setString(DataBaseIdent::own(item), ZelString(text));
    }

    helviktest::Shell shell;
    TempFolder folder;
    bool inFolder = false;
    const ZelFileInfo putFile = FbdTransferFile::ramDiskFile(ZelString("PUT_CMD_0_12_0"));
    const ZelFileInfo getFile = FbdTransferFile::ramDiskFile(ZelString("GET_CMD_0_12_0"));
    const ZelFileInfo verFile = FbdTransferFile::ramDiskFile(ZelString("VER_CMD_0_12_0"));
    // The observer is built from this dispatcher and from putFile, so both must stay declared
    // before it.
    fbdtest::KeepingDispatcher dispatcher;
    SDODownLoadFBDObserver observer{0, 70012, dispatcher, putFile};
    helviktest::Checks checks;
};

TEST_F(FbdFileObjectsTest, ACompletedDownloadBecomesOneCommandAndTheFileGoes)
{
    ZelRamFile put(ZelString("PUT_CMD_0_12_0"));
    // A finished transfer without a file gives no command and, as the count at the end confirms,
    // no failed check either.
    observer.transferDone(entry(0, kPutItem));  // no file yet
    EXPECT_TRUE(dispatcher.events.empty());

    writeFile(put, {3, 1, 0, 0, 0});
    observer.transferDone(entry(0, kPutItem));
    ASSERT_EQ(dispatcher.events.size(), 1u);
    const auto* command = dynamic_cast<const HelvikFbdCommandEvent*>(dispatcher.events[0].get());
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->getNet(), 0);
    EXPECT_EQ(command->getModuleNumber(), 70012);
    EXPECT_EQ(Bytes(command->getBytes().begin(), command->getBytes().end()), (Bytes{3, 1, 0, 0, 0}));
    EXPECT_FALSE(put.isReadable());

    // An empty file does count as a download and becomes a command of zero bytes.
    writeFile(put, {});
    observer.transferDone(entry(0, kPutItem));
    ASSERT_EQ(dispatcher.events.size(), 2u);
    // A cast to a reference throws if the event has another type, so the test fails here without a
    // separate null check.
    EXPECT_TRUE(dynamic_cast<const HelvikFbdCommandEvent&>(*dispatcher.events[1]).getBytes().empty());
    observer.transferFailed(entry(0, kPutItem));
    EXPECT_EQ(dispatcher.events.size(), 2u);
    EXPECT_EQ(checks.count(), 0u);
}

TEST_F(FbdFileObjectsTest, AFileLongerThanOneCommandIsRefused)
{
    ZelRamFile put(ZelString("PUT_CMD_0_12_0"));
    // One byte more than the longest command, 65535 bytes. The file is refused whole, with a check
    // recorded and no command sent, but it is still removed, so it cannot be taken for the next
    // download.
    writeFile(put, Bytes(65536, 1));
    observer.transferDone(entry(0, kPutItem));
    EXPECT_TRUE(dispatcher.events.empty());
    EXPECT_TRUE(checks.contains("SDODownLoadFBDObserver"));
    EXPECT_FALSE(put.isReadable());

    writeFile(put, Bytes(65535, 1));
    observer.transferDone(entry(0, kPutItem));
    ASSERT_EQ(dispatcher.events.size(), 1u);
    EXPECT_EQ(dynamic_cast<const HelvikFbdCommandEvent&>(*dispatcher.events[0]).getBytes().size(), 65535u);
}

TEST_F(FbdFileObjectsTest, AnItemNamingAnotherFileIsRefusedAndNoFileIsTouched)
{
    ASSERT_TRUE(inFolder);
    ZelRamFile put(ZelString("PUT_CMD_0_12_0"));
    writeFile(put, {1});
    // Same name as the download's file but on the disk. The two hold different bytes, 2 here and 1
    // in RAM, so the later checks can tell them apart.
    const ZelFileInfo onDisk(FILE_TYPE_DISK, DISK_APPLICATION, ZelString("PUT_CMD_0_12_0"), FORMAT_STANDARD, true);
    ZelDiskFile diskFile(onDisk, nullptr);
    writeFile(diskFile, {2});
    ASSERT_TRUE(diskFile.isReadable());

    const ZelFileInfo otherRam = FbdTransferFile::ramDiskFile(ZelString("GET_CMD_0_12_0"));
    const ZelFileInfo otherDisk(FILE_TYPE_RAM, DISK_APPLICATION, ZelString("PUT_CMD_0_12_0"), FORMAT_STANDARD, true);
    // Each of these misses the expected file in another way: the file type, the name, or the disk
    // given for a RAM file. So all parts have to match, not just the name.
    const ZelFileInfo* renames[] = {&onDisk, &otherRam, &otherDisk};
    for (const ZelFileInfo* to : renames) {
        rename(kPutItem, *to);
        observer.transferDone(entry(0, kPutItem));
    }
    renameText(kPutItem, "no file");
    observer.transferDone(entry(0, kPutItem));
    EXPECT_TRUE(dispatcher.events.empty());
    // One check for each of the three renamed files and one for the text that names no file.
    EXPECT_EQ(checks.count(), 4u);
    EXPECT_TRUE(checks.contains("FbdTransferFile"));
    EXPECT_TRUE(diskFile.isReadable());
    ASSERT_TRUE(diskFile.open(ZelText::BinaryRead));
    EXPECT_EQ(diskFile.getSize(), 1u);
    diskFile.close();
    // A refused download leaves its file in place, unlike one that is too long.
    EXPECT_EQ(fbdtest::ramFileBytes("PUT_CMD_0_12_0"), Bytes{1});

    // The preparators refuse the same way: no file is made or emptied.
    SDOUpLoadFBDPreparator upload(0, 70012, getFile);
    SDOFBDVersionPreparator version(verFile);
    rename(kGetItem, onDisk);
    rename(kVerItem, onDisk);
    upload.prepare(entry(1, kGetItem));
    version.prepare(entry(2, kVerItem));
    ASSERT_TRUE(diskFile.open(ZelText::BinaryRead));
    // Still one byte: the version would have made it six, and an upload without messages would
    // have emptied it.
    EXPECT_EQ(diskFile.getSize(), 1u);
    diskFile.close();

    // The named file again, in the case the switch gives any way.
    renameText(kPutItem, fbdFileText(putFile).c_str());
    // The refusals left no lasting mark: once the text fits again, the file written at the start
    // is delivered as the only command.
    observer.transferDone(entry(0, kPutItem));
    EXPECT_EQ(dispatcher.events.size(), 1u);
}

TEST_F(FbdFileObjectsTest, TheVersionFileHoldsExactlySixBytes)
{
    SDOFBDVersionPreparator version(verFile);
    ZelRamFile ver(ZelString("VER_CMD_0_12_0"));
    // The 40 old bytes must be gone afterwards, so the file is replaced and not just overwritten
    // at its front; the second call shows that nothing is appended either.
    writeFile(ver, Bytes(40, 9));
    version.prepare(entry(2, kVerItem));
    EXPECT_EQ(fbdtest::ramFileBytes("VER_CMD_0_12_0"), (Bytes{1, 0, 0, 0, 0, 0}));
    version.prepare(entry(2, kVerItem));
    EXPECT_EQ(fbdtest::ramFileBytes("VER_CMD_0_12_0"), (Bytes{1, 0, 0, 0, 0, 0}));
}

TEST_F(FbdFileObjectsTest, TheUploadQueueKeepsTheTenNewestOfItsModule)
{
    SDOUpLoadFBDPreparator upload(0, 70012, getFile);
    // Without any message the upload yields no bytes.
    upload.prepare(entry(1, kGetItem));
    EXPECT_TRUE(fbdtest::ramFileBytes("GET_CMD_0_12_0").empty());
    for (std::uint8_t i = 1; i <= 12; ++i) {
        std::uint8_t message[19] = {7, i};
        upload.handle(HelvikFbdUploadMsgEvent(0, 70012, message));
        // The same bytes for another module and for another net must not be queued; if they were,
        // they would push out older messages and repeat numbers in the file.
        upload.handle(HelvikFbdUploadMsgEvent(0, 70013, message));
        upload.handle(HelvikFbdUploadMsgEvent(1, 70012, message));
    }
    upload.prepare(entry(1, kGetItem));
    const Bytes file = fbdtest::ramFileBytes("GET_CMD_0_12_0");
    ASSERT_EQ(file.size(), 190u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(file[19 * i], 7);
        // Of the messages 1 to 12 the first two are dropped, so the file runs from 3 at i = 0 to
        // 12 at i = 9, oldest first.
        EXPECT_EQ(file[19 * i + 1], i + 3);
    }
}

} // namespace
