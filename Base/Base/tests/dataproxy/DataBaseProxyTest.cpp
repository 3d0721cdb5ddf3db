// The database proxy over a RAM block and a recording file copy: the copy
// file on the RAM disk, the load order only, the failed copy, the start.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Base/dataproxy/DataBaseProxy.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/DataProxyRegistry.h"
#include "ZelGeneral/file/RamDisk.h"
#include "ZelGeneral/file/ZelFileFactory.h"

namespace {

// All three store calls end in one list, so a test sees a message whichever of them the proxy's
// report takes.
struct DbProxyDevLog : IDeveloperLogStoreBase {
    void storeKind2(const ZelString& text, std::int32_t) override { texts.emplace_back(text.c_str()); }
    void storeKind1(const ZelString& text, std::int32_t) override { texts.emplace_back(text.c_str()); }
    void store(const ZelString& text, std::int32_t) override { texts.emplace_back(text.c_str()); }
    std::vector<std::string> texts;
};

// A file that can't be opened gives an empty list, the same as an empty file, so existence has to
// be checked separately with copyFileExists().
std::vector<std::string> dbProxyLines(const ZelFileInfo& info)
{
    std::vector<std::string> lines;
    std::shared_ptr<ZelFile> file = ZelFileFactory().create(info);
    if (!file->open(ZelText::TextRead)) {
        return lines;
    }
    ZelString line;
    while (file->readLine(line, false)) {
        lines.emplace_back(line.c_str());
    }
    file->close();
    return lines;
}

DataProxyOrder dbProxyOrder(std::int32_t kind)
{
    DataProxyOrder order;
    order.kind = kind;
    order.proxyId = DataBaseProxy::kProxyId;
    return order;
}

class DataBaseProxyTest : public ::testing::Test {
protected:
    // The order queue is one instance shared by the whole program. Emptying it before and after
    // each test keeps announcements of one test out of the counts of the next.
    void SetUp() override { drain(); }
    void TearDown() override { drain(); }

    // The orders queued so far (the queue is emptied).
    std::vector<DataProxyOrder> drain()
    {
        std::vector<DataProxyOrder> orders;
        DataProxyOrder order;
        // get() returns false once the queue is empty, which ends the loop; the orders keep the
        // sequence in which they were taken out.
        while (DataProxyQueue::instance().get(order)) {
            orders.push_back(order);
        }
        return orders;
    }

    // The copy function given to the proxy stands in for the real transfer. It reads the file
    // during the call, because the proxy removes it once the order is done, and it returns 1 for
    // failingModule and 0, success, for the others. It captures this, so the proxy must not
    // outlive the fixture.
    std::unique_ptr<DataBaseProxy> makeProxy(bool persistent)
    {
        return std::unique_ptr<DataBaseProxy>(new DataBaseProxy(
            std::unique_ptr<DataBaseData>(new DataBaseDataBin()), persistent,
            [this](const ZelFileInfo& file, std::int32_t module) {
                copies.emplace_back(module, dbProxyLines(file));
                return module == failingModule ? 1 : 0;
            }));
    }

    bool copyFileExists() { return RamDisk::instance()->exists(ZelString(DataBaseProxy::kCopyFileName)); }

    std::vector<std::pair<std::int32_t, std::vector<std::string>>> copies;
    // No module in these tests has the number -1, so copies succeed until a test sets another
    // value.
    std::int32_t failingModule = -1;
};

TEST_F(DataBaseProxyTest, AnOwnOrderCopiesTheBlockToEveryModuleOfTheListAndRemovesTheFile)
{
    std::unique_ptr<DataBaseProxy> proxy = makeProxy(true);
    // Texts are numbered from 1: numbers 1 and 3 become the first and third of the block's five
    // lines, and the unset ones are written as empty lines.
    proxy->setText(1, ZelString("Date     : 2026-12-17"));
    proxy->setText(3, ZelString("Serial No: 7"));
    // Each change is announced: two orders, both of the load kind.
    const std::vector<DataProxyOrder> queued = drain();
    ASSERT_EQ(2u, queued.size());
    EXPECT_EQ(DataProxyOrder::kLoad, queued[1].kind);
    EXPECT_EQ(DataBaseProxy::kProxyId, queued[1].proxyId);

    HwModuleList modules;
    modules.addTail(1);
    modules.addTail(10);
    proxy->setModules(modules);
    proxy->sendOrder(queued[0], ProcessIdent(-48, 0, 1));
    // Only one of the two queued orders is sent, so two copies mean one for each module in the
    // list, in list order.
    ASSERT_EQ(2u, copies.size());
    EXPECT_EQ(1, copies[0].first);
    EXPECT_EQ(10, copies[1].first);
    const std::vector<std::string> block = {"Date     : 2026-12-17", "", "Serial No: 7", "", ""};
    EXPECT_EQ(block, copies[1].second);
    EXPECT_FALSE(copyFileExists());
    EXPECT_STREQ("pxdbcpy.tmp", proxy->getCopyFile().getName().c_str());
}

TEST_F(DataBaseProxyTest, AnOrderOfAnotherUnitLoadsTheCopyAndPassesItOnOnlyWhenForwarding)
{
    std::unique_ptr<DataBaseProxy> proxy = makeProxy(false);
    // The sequence false, true matters: copies grows across both rounds, so the count is 0 after
    // the first and 1 after the second.
    for (bool forward : {false, true}) {
        std::shared_ptr<ZelFile> file = ZelFileFactory().create(proxy->getCopyFile());
        ASSERT_TRUE(file->open(ZelText::TextWrite));
        // The block is five lines long, and only the fifth differs between the rounds. Reading
        // back text 5 therefore proves that this round's file was loaded to its end.
        for (const char* line : {"a", "b", "c", "d", forward ? "forwarded" : "kept"}) {
            file->writeLine(line, true);
        }
        file->close();
        HwModuleList modules;
        modules.addTail(2);
        proxy->setModules(modules);
        proxy->receiveOrder(dbProxyOrder(DataProxyOrder::kLoad), ProcessIdent(-48, 0, 2), forward);
        ZelString text;
        EXPECT_STREQ(forward ? "forwarded" : "kept", proxy->getText(5, text).c_str());
        // The receiving side removes the file as well, whether or not it passed the block on.
        EXPECT_FALSE(copyFileExists());
        EXPECT_EQ(forward ? 1u : 0u, copies.size());
    }
    // Taking data over is no change of this unit: nothing is announced.
    EXPECT_TRUE(drain().empty());
}

TEST_F(DataBaseProxyTest, OnlyTheLoadOrderIsActedOn)
{
    std::unique_ptr<DataBaseProxy> proxy = makeProxy(true);
    HwModuleList modules;
    modules.addTail(1);
    proxy->setModules(modules);
    FailedChecks asserts;
    proxy->sendOrder(dbProxyOrder(DataProxyOrder::kNone), ProcessIdent(-48, 0, 1));
    proxy->receiveOrder(dbProxyOrder(7), ProcessIdent(-48, 0, 1), true);
    // One failed check for kNone on the sending side and one for the unknown kind 7 on the
    // receiving side; neither reaches the copy function, even with forwarding on.
    EXPECT_EQ(2u, asserts.files().size());
    EXPECT_TRUE(copies.empty());
}

TEST_F(DataBaseProxyTest, AFailedCopyIsReportedAndTheOtherModulesStillGetTheBlock)
{
    std::unique_ptr<DataBaseProxy> proxy = makeProxy(true);
    HwModuleList modules;
    modules.addTail(1);
    modules.addTail(2);
    proxy->setModules(modules);
    // The failing module is the first in the list, so a second copy shows that the loop goes on
    // after an error.
    failingModule = 1;
    DbProxyDevLog log;
    setDeveloperLogStore(&log);
    FailedChecks asserts;
    proxy->sendOrder(dbProxyOrder(DataProxyOrder::kLoad), ProcessIdent(-48, 0, 1));
    // The log is a local object, so it is unhooked before it goes out of scope; a later message
    // would otherwise go to a destroyed store.
    setDeveloperLogStore(nullptr);
    EXPECT_EQ(2u, copies.size());
    EXPECT_EQ(1u, asserts.files().size());
    ASSERT_EQ(1u, log.texts.size());
    // Position 0 means the message starts with this text. What follows "to " is left unchecked.
    EXPECT_EQ(0u, log.texts[0].find("DPXBase ERROR: Can't copy file: 0/pxdbcpy.tmp to "));
}

TEST_F(DataBaseProxyTest, OnlyThePersistentFormAnnouncesItsBlockWhenTheRingStarts)
{
    for (bool persistent : {false, true}) {
        std::unique_ptr<DataBaseProxy> proxy = makeProxy(persistent);
        EXPECT_EQ(persistent, proxy->isPersistent());
        proxy->start();
        // drain() also empties the queue, so each round counts just its own announcement.
        EXPECT_EQ(persistent ? 1u : 0u, drain().size());
    }
}

} // namespace
