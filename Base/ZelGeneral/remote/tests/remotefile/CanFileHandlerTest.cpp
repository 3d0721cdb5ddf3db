// The CAN file handler against the remote file server of a module on the
// simulated bus (the SDO clients and the server of one CANopen factory):
// files opened, written, read back in calls of at most 4096 bytes and
// closed, the eleventh open failing for want of a channel, and the named
// operations answering through their result objects.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "Hw/file_shell.h"
#include "ZelGeneral/canopen/CanOpenSDOFactory.h"
#include "ZelGeneral/canopen/CanOpenSDOServerTask.h"
#include "ZelGeneral/canopen/RemoteFileObjects.h"
#include "ZelGeneral/canopen/SDOSingleModuleMutexProvider.h"
#include "ZelGeneral/remotefile/CanFileHandler.h"
#include "ZelGeneral/remotefile/CanFileHandlerProvider.h"
#include "ZelGeneral/remotefile/CanMultiCopyRemoteFiles.h"
#include "canopen/SdoTestSupport.h"
#include "file/FileTestSupport.h"
#include "file/SlotFile.h"

using zel::remotefile::CanFileHandler;
using zel::remotefile::CanMultiCopyRemoteFiles;

namespace {

constexpr long kCanModule = sdotest::kServerModule;

class CanFileHandlerTest : public ::testing::Test {
protected:
    CanFileHandlerTest()
    {
        // Nothing here waits for a time-out: the transfers keep the full
        // time-outs, so a loaded machine does not end them early.
        zel::can_open::CanOpenSdoTimeouts::restoreDefaults();
        factory.startServer(1);
        sdotest::resume(factory.getServerTask(1)->getTaskIndex());
    }

    static ZelFileInfo onModule(const char* name)
    {
        return filetest::slotFile(name);
    }

    sdotest::SdoBus bus;
    TestDisks disks;
    sdotest::TestDataBase database;
    zel::can_open::SDOSingleModuleMutexProvider mutexes;
    zel::can_open::CanOpenSDOFactory factory{&mutexes, &database, &disks};
    CanFileHandler handler{factory.getDownloadClient(), factory.getUploadClient()};
};

TEST_F(CanFileHandlerTest, AFileIsWrittenAndReadBackInCallsOfAtMost4096Bytes)
{
    std::string content(10000, '\0');
    for (std::size_t i = 0; i < content.size(); ++i) {
        content[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    }
    const int writing = handler.open(onModule("CAN.BIN"), ZelText::BinaryWrite, kCanModule);
    ASSERT_NE(0, writing);
    EXPECT_NE(0, handler.findChannel(writing).channel);
    EXPECT_EQ(kCanModule, handler.findChannel(writing).node);
    EXPECT_EQ(6000, handler.write(writing, content.data(), 6000));
    EXPECT_EQ(4000, handler.write(writing, content.data() + 6000, 4000));
    handler.close(writing);
    EXPECT_EQ(0, handler.findChannel(writing).channel);
    EXPECT_EQ(-1, handler.findChannel(writing).node);
    EXPECT_EQ(content, disks.read(2, "CAN.BIN"));
    EXPECT_EQ(10000, handler.getFileSize(onModule("CAN.BIN"), kCanModule));

    const int reading = handler.open(onModule("CAN.BIN"), ZelText::BinaryRead, kCanModule);
    ASSERT_NE(0, reading);
    std::string back;
    std::vector<char> buffer(6000);
    int count = 0;
    while ((count = handler.read(reading, buffer.data(), 6000)) > 0) {
        EXPECT_LE(count, zel::remotefile::fileserver::kFileChunkBytes);
        back.append(buffer.data(), static_cast<std::size_t>(count));
    }
    handler.close(reading);
    EXPECT_EQ(content, back);

    EXPECT_EQ(0, handler.open(onModule("MISSING.BIN"), ZelText::BinaryRead, kCanModule));
    char byte = 0;
    EXPECT_EQ(0, handler.read(reading, &byte, 1)) << "a closed id sends nothing";
    EXPECT_EQ(0, handler.write(12345, &byte, 1));
}

TEST_F(CanFileHandlerTest, TheEleventhOpenFailsAndClosedFilesGiveTheirChannelsBack)
{
    std::vector<int> ids;
    for (int i = 0; i < 10; ++i) {
        const std::string name = "OPEN" + std::to_string(i) + ".BIN";
        ids.push_back(handler.open(onModule(name.c_str()), ZelText::BinaryWrite, kCanModule));
        ASSERT_NE(0, ids.back()) << i;
    }
    EXPECT_EQ(0, handler.open(onModule("ELEVEN.BIN"), ZelText::BinaryWrite, kCanModule));
    for (int id : ids) {
        handler.close(id);
    }
    const int again = handler.open(onModule("ELEVEN.BIN"), ZelText::BinaryWrite, kCanModule);
    EXPECT_NE(0, again);
    handler.close(again);
    // Failed opens give their channel back as well.
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(0, handler.open(onModule("NONE.BIN"), ZelText::BinaryRead, kCanModule));
    }
    EXPECT_NE(0, handler.open(onModule("ELEVEN.BIN"), ZelText::BinaryRead, kCanModule));
}

TEST_F(CanFileHandlerTest, NamedOperationsAnswerThroughTheModulesResults)
{
    EXPECT_TRUE(handler.isCompressionSupported());
    disks.write(2, "PACK.TXT", std::string(5000, 'k'));
    EXPECT_TRUE(handler.compress(onModule("PACK.TXT"), kCanModule));
    EXPECT_TRUE(disks.exists(2, "PACK.TXT.gz"));
    EXPECT_TRUE(handler.erase(onModule("PACK.TXT"), kCanModule));
    EXPECT_FALSE(disks.exists(2, "PACK.TXT"));
    EXPECT_TRUE(handler.decompress(onModule("PACK.TXT"), kCanModule));
    EXPECT_EQ(std::string(5000, 'k'), disks.read(2, "PACK.TXT"));
    EXPECT_FALSE(handler.erase(onModule("GONE.TXT"), kCanModule));

    EXPECT_TRUE(handler.dirCreate(onModule("A\\B\\C"), true, kCanModule));
    EXPECT_TRUE(disks.exists(2, "A/B/C"));

    ZelSystemTime lastWrite(2024, 3, 14, 9, 26, 53);
    EXPECT_TRUE(handler.setFileTime(onModule("PACK.TXT"), kCanModule, nullptr, nullptr, &lastWrite));
    ZelSystemTime creation;
    ZelSystemTime lastAccess;
    ZelSystemTime written;
    ASSERT_TRUE(handler.getFileTime(onModule("PACK.TXT"), kCanModule, &creation, &lastAccess, &written));
    EXPECT_EQ(lastWrite.toTime(), written.toTime());

    EXPECT_EQ(0, handler.getFileSize(onModule("PACK.TXT"), 99)) << "a module that does not answer";
    EXPECT_FALSE(handler.dirCreate(onModule("D"), true, 99));
}

ZelList<long int> modules(std::initializer_list<long int> numbers)
{
    ZelList<long int> list;
    for (long int number : numbers) {
        list.addTail(number);
    }
    return list;
}

TEST_F(CanFileHandlerTest, MultiCopySendsTheFilePlainOrPackedAndLeavesNoPackedFiles)
{
    CanMultiCopyRemoteFiles multiCopy(handler, factory.getBroadcastLoadClient());
    const std::string content(9000, 'y');
    disks.write(3, "SRC.BIN", content);
    const ZelFileInfo source(FILE_TYPE_DISK, DISK_SLOT2, ZelString("SRC.BIN"), FORMAT_STANDARD, false, &disks);

    ASSERT_TRUE(multiCopy.copy(source, modules({kCanModule}), onModule("DIR\\PLAIN.BIN"), false, nullptr));
    EXPECT_EQ(content, disks.read(2, "DIR/PLAIN.BIN"));

    ASSERT_TRUE(multiCopy.copy(source, modules({kCanModule}), onModule("PACKED.BIN"), true, nullptr));
    EXPECT_EQ(content, disks.read(2, "PACKED.BIN"));
    EXPECT_FALSE(disks.exists(2, "PACKED.BIN.gz")) << "the module's packed file is erased";
    EXPECT_FALSE(disks.exists(3, "SRC.BIN.gz")) << "the local packed file is removed";

    EXPECT_FALSE(multiCopy.copy(source, modules({kCanModule, 99}), onModule("NEVER.BIN"), false, nullptr))
        << "a module that cannot open the file ends the copy before any data";
    EXPECT_TRUE(disks.read(2, "NEVER.BIN").empty());
    const int again = handler.open(onModule("NEVER.BIN"), ZelText::BinaryWrite, kCanModule);
    EXPECT_NE(0, again) << "the opened module's channel was given back";
    handler.close(again);
}

TEST_F(CanFileHandlerTest, APackedMultiCopySendsItsPackedNameUnderTheUpperCaseSwitch)
{
    const bool upperCase = FSH_isUpperCaseNames();
    FSH_setUpperCaseNames(true);
    CanMultiCopyRemoteFiles multiCopy(handler, factory.getBroadcastLoadClient());
    disks.write(3, "TINY.BIN", "t");
    const ZelFileInfo source(FILE_TYPE_DISK, DISK_SLOT2, ZelString("TINY.BIN"), FORMAT_STANDARD, false, &disks);
    const bool copied = multiCopy.copy(source, modules({kCanModule}), onModule("Tiny.bin"), true, nullptr);
    FSH_setUpperCaseNames(upperCase);
    ASSERT_TRUE(copied);

    // The data bytes of every request frame in order: a segmented name
    // comes out whole.
    std::string sent;
    for (const DDCanFrame& frame : bus.framesWithId(sdotest::kRequestId)) {
        sent.append(reinterpret_cast<const char*>(frame.data) + 1, 7);
    }
    EXPECT_NE(std::string::npos, sent.find("TINY.BIN.GZ")) << "the module opens and erases the upper-cased name";
    EXPECT_EQ(std::string::npos, sent.find(".gz"));
}

// In a process of its own: the program's SDO factory is made once.
int providerOverTheProgramsSdoClients()
{
    zel::can_open::setSdoMutexProvider(zel::can_open::SDOSingleModuleMutexProvider::instance());
    zel::remotefile::CanFileHandlerProvider* provider = zel::remotefile::CanFileHandlerProvider::instance();
    if (provider == nullptr || provider != zel::remotefile::CanFileHandlerProvider::instance()) {
        return 1;
    }
    if (dynamic_cast<CanFileHandler*>(provider->getRemoteFile()) == nullptr ||
        !provider->getRemoteFile()->isCompressionSupported()) {
        return 2;
    }
    return dynamic_cast<CanMultiCopyRemoteFiles*>(provider->getMultiCopy()) != nullptr ? 0 : 3;
}

TEST(CanFileHandlerProviderTest, HandsOutOneHandlerAndMultiCopyOverTheProgramsSdoClients)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(providerOverTheProgramsSdoClients()), ::testing::ExitedWithCode(0), "");
}

} // namespace
