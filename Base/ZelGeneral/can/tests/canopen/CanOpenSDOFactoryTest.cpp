/*
 * Checks the mutex provider, the factory that builds both SDO sides, and the client process that
 * runs a transfer when a key data item changes. The early tests use local objects, apart from one
 * provider that is installed for the whole program and outlives them. The last test runs as a
 * death test in a child process: ClientWorld supplies the database and factory, a server on net 1
 * answers over the simulated bus, and the number returned by keyItemChangesRunTheirTransfers
 * becomes the exit code. Its order matters: process map entries are added before startClient, and
 * server and client are resumed before the first key is written.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ZelBasic/IllegalStateException.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/TempFolder.h"
#include "ZelGeneral/can/GeneralStatusMail.h"
#include "ZelGeneral/canopen/CanOpenSDOClientProcess.h"
#include "ZelGeneral/canopen/CanOpenSDOFactory.h"
#include "ZelGeneral/canopen/CanOpenSDOServerTask.h"
#include "ZelGeneral/canopen/SDOSingleModuleMutexProvider.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/process/ProcessMapEntry.h"
#include "can/CanProcessSupport.h"
#include "canopen/SdoTestSupport.h"

using namespace zel::can_open;

TEST(SDOSingleModuleMutexProviderTest, OneMutexForNetZeroAndOneForEveryOtherNet)
{
    // The second argument plays no part in the choice: 5 and 99 give the same mutex on net 0, and
    // nets 1 and 3 share the other one even with -1.
    SDOSingleModuleMutexProvider provider;
    ZelMutexBase* central = provider.getMutex(0, 5);
    ZelMutexBase* local = provider.getMutex(1, 5);
    EXPECT_NE(central, local);
    EXPECT_EQ(central, provider.getMutex(0, 99));
    EXPECT_EQ(local, provider.getMutex(3, -1));
    EXPECT_EQ(SDOSingleModuleMutexProvider::instance(), SDOSingleModuleMutexProvider::instance());
}

TEST(CanOpenSDOFactoryTest, TheProviderIsInstalledOnceAndNeeded)
{
    // Keeps the test independent of the run order: whether this call installs the provider or
    // throws because one is there, a provider is in place afterwards.
    try {
        setSdoMutexProvider(SDOSingleModuleMutexProvider::instance());
    } catch (const zel::exception::IllegalStateException&) {
        // Installed by another test of this program.
    }
    ASSERT_NE(nullptr, getSdoMutexProvider());
    SDOSingleModuleMutexProvider other;
    try {
        setSdoMutexProvider(&other);
        FAIL() << "a second provider was accepted";
    } catch (const zel::exception::IllegalStateException& e) {
        EXPECT_EQ("The SDO Mutex Provider is already defined", e.getText());
        // The number is part of the expectation just as the text is, so a change of either at the
        // throw breaks this test.
        EXPECT_EQ(47, e.getLine());
    }
    // The refused provider must not have replaced the installed one; it is a local of this test
    // and its address would dangle later.
    EXPECT_NE(&other, getSdoMutexProvider());

    try {
        // A provider is installed by now, yet the null argument still throws: the factory uses
        // what it is given and does not fall back to the installed one.
        CanOpenSDOFactory factory(nullptr, nullptr, nullptr);
        FAIL() << "a factory without provider was made";
    } catch (const zel::exception::IllegalStateException& e) {
        EXPECT_EQ("The SDO Mutex Provider is not defined", e.getText());
        EXPECT_EQ(65, e.getLine());
    }
}

TEST(CanOpenSDOFactoryTest, ServersStartOncePerNetBelowSix)
{
    proctest::ensureShell();
    sdotest::SdoModuleInfo info("NoNet");
    sdotest::TestDataBase database;
    SDOSingleModuleMutexProvider provider;
    CanOpenSDOFactory factory(&provider, &database, nullptr);
    EXPECT_EQ(&factory.getDownloadClient(), &factory.getDownloadClient());
    // Net 6 is the first number out of range. The start is ignored without an exception, and the
    // lookup answers null.
    factory.startServer(6);
    EXPECT_EQ(nullptr, factory.getServerTask(6));
    factory.startServer(0);
    CanOpenSDOServerTask* first = factory.getServerTask(0);
    ASSERT_NE(nullptr, first);
    EXPECT_NE(0, first->getTaskIndex());
    // A repeated start keeps the running task, so pointers handed out earlier stay valid. Starting
    // net 0 also leaves net 1 without a task.
    factory.startServer(0);
    EXPECT_EQ(first, factory.getServerTask(0));
    EXPECT_EQ(nullptr, factory.getServerTask(1));
}

namespace {

// Ids of the data items. On the client side a write to kLong, kFactoryText, kUploadTrigger or
// kMissingTrigger starts a transfer, and kLongResult, kTextResult, kUploadWord or kMissingValue is
// where its outcome would land. The two server ids are the items behind the server's dictionary
// entries.
enum FactoryItem : std::int32_t {
    kLong = -501,
    kLongResult = -502,
    kFactoryServerLong = -503,
    kFactoryText = -504,
    kTextResult = -505,
    kUploadTrigger = -506,
    kUploadWord = -507,
    kFactoryServerWord = -508,
    kMissingTrigger = -509,
    kMissingValue = -510
};

// The client process lives to the end of the program, and so does what it
// is given.
struct ClientWorld {
    ClientWorld() : factory(&provider, &database, &disks)
    {
        database.addNumber(kLong, DB_KIND_LONG, 0);
        database.addNumber(kLongResult, DB_KIND_LONG, 0);
        database.addNumber(kFactoryServerLong, DB_KIND_LONG, 0);
        database.addText(kFactoryText, "");
        database.addNumber(kTextResult, DB_KIND_LONG, 0);
        database.addNumber(kUploadTrigger, DB_KIND_LONG, 0);
        database.addNumber(kUploadWord, DB_KIND_WORD, 0);
        // Differs from the 0 in kUploadWord, so the arrival of the uploaded value can be seen.
        database.addNumber(kFactoryServerWord, DB_KIND_WORD, 0x4321);
        database.addNumber(kMissingTrigger, DB_KIND_LONG, 0);
        database.addNumber(kMissingValue, DB_KIND_LONG, 0);

        ICanOpenClientDictionary& client = factory.getClientDictionary();
        client.addDownloadEntry(entry(kSdoExpedited, 0x2100, 0, kLong, kLongResult));
        client.addDownloadEntry(entry(kSdoExpedited, 0x2100, 1, kFactoryText, kTextResult));
        // For an upload the roles turn round: the data item receives the value and the control
        // item is the key, while for a download the data item is the key and the control item
        // takes the result.
        client.addUploadEntry(entry(kSdoExpedited, 0x2100, 2, kUploadWord, kUploadTrigger));
        // The server has no entry for subindex 9, so this upload is bound to fail.
        client.addUploadEntry(entry(kSdoExpedited, 0x2100, 9, kMissingValue, kMissingTrigger));
        ICanOpenServerDictionary& server = factory.getServerDictionary();
        server.addDownloadEntry(
            CanOpenServerDictionaryItem(kSdoExpedited, 0, 0x2100, 0, ZelString(""), kFactoryServerLong, -1));
        server.addUploadEntry(
            CanOpenServerDictionaryItem(kSdoExpedited, 0, 0x2100, 2, ZelString(""), kFactoryServerWord, -1));
    }

    static CanOpenClientDictionaryItem entry(std::uint32_t type, std::uint16_t index, std::uint8_t subIndex,
                                             std::int32_t dataItemId, std::int32_t controlItemId)
    {
        CanOpenClientDictionaryItem item(type, 0, index, subIndex, -1, ZelString(""), dataItemId, controlItemId);
        item.setModule(sdotest::kServerModule);
        return item;
    }

    TestDisks disks;
    sdotest::TestDataBase database;
    SDOSingleModuleMutexProvider provider;
    // Declared last because its constructor takes the addresses of the three members above.
    CanOpenSDOFactory factory;
};

// In a program of its own: the client process and its stand-in proxy are
// the program's for the rest of its life, under the ids the proxy tests'
// processes take too. Answers the number of the first check that failed.
int keyItemChangesRunTheirTransfers()
{
    constexpr std::int32_t kProxyId = -95;
    constexpr std::int32_t kClientId = -89;
    sdotest::SdoBus bus;
    FailedChecks checks;
    ClientWorld* world = new ClientWorld();
    // The proxy process as the process map names it on this module type.
    ProcessMap::instance()->add(ProcessMapEntry(kProxyId, proctest::getModuleInfoType(), "CanOpenProxyP",
                                                CanOpenSDOClientProcess::kProxyLogicalNumber));
    cantest::IdleProcess& proxy = cantest::IdleProcess::withId(kProxyId);
    // The client's own id, as the process map gives it for its logical number.
    ProcessMap::instance()->add(ProcessMapEntry(kClientId, proctest::getModuleInfoType(), "CANOpenSDOClient",
                                                CanOpenSDOClientProcess::kLogicalNumber));
    sdotest::TestDataBase& database = world->database;
    world->factory.startServer(1);
    world->factory.startClient();
    // The second start is deliberate and must do no harm.
    world->factory.startClient();
    CanOpenSDOClientProcess* process = world->factory.getClientProcess();
    if (process == nullptr || std::string(process->getName().c_str()) != "CANOpenSDOClient") {
        return 1;
    }
    // Its own id, not the logical number that other processes of the
    // module use for themselves.
    if (process->getProcessIdent().getProcessId() != kClientId) {
        return 2;
    }
    // The server is resumed before the client, so that it can answer the first transfer.
    sdotest::resume(world->factory.getServerTask(1)->getTaskIndex());
    process->resume();

    // The process subscribes to the four keys; each first change mail is
    // skipped. A mail of another kind after them shows they were handled.
    if (!proctest::waitFor([&] { return database.subscriptionCount() == 4; })) {
        return 3;
    }
    ZelMail stray;
    GeneralStatusMail().toMail(stray);
    MailServer::instance()->send(process->getProcessIdent(), stray);
    // Once the stray mail is reported, the four mails sent before it have been handled. Write
    // counts of 0 on both sides then prove that none of them started a transfer.
    if (!proctest::waitFor([&] { return checks.contains("CanOpenSDOClientProcess@93"); }) ||
        database.writeCount(kLongResult) != 0 || database.writeCount(kFactoryServerLong) != 0) {
        return 4;
    }

    // The 77 goes from kLong through 0x2100/0 into kFactoryServerLong, and then the client writes
    // 1 to kLongResult. Waiting for the result first means the server's item is already settled
    // when it is compared.
    database.writeNumber(kLong, 77);
    if (!proctest::waitFor([&] { return database.number(kLongResult) == 1; }) ||
        database.number(kFactoryServerLong) != 77) {
        return 5;
    }

    // The written 1 only triggers; the value 0x4321 comes from kFactoryServerWord through
    // 0x2100/2.
    database.writeNumber(kUploadTrigger, 1);
    if (!proctest::waitFor([&] { return database.number(kUploadWord) == 0x4321; })) {
        return 6;
    }

    // A text cannot travel expedited: reported, and no result is written.
    database.writeText(kFactoryText, "abc");
    if (!proctest::waitFor([&] { return checks.contains("CanOpenSDOClientProcess@117"); }) ||
        database.writeCount(kTextResult) != 0) {
        return 7;
    }

    // A failed value upload tells the CANopen proxy process.
    database.writeNumber(kMissingTrigger, 1);
    ZelMail mail;
    // Only the first mail is looked at, so a mail of another kind sent to the proxy by an earlier
    // step would end in 8 as well.
    if (!proxy.receiveTimeout(mail, 5000) || mail.getMsgId() != GeneralStatusMail::kMessageId) {
        return 8;
    }
    GeneralStatusMail status;
    status.fromMail(mail);
    // The failed upload must leave its data item unwritten; 0 is the exit code the test expects.
    return status.getStatus() == 2 && database.writeCount(kMissingValue) == 0 ? 0 : 9;
}

} // namespace

TEST(CanOpenSDOClientProcessTest, ChangesOfTheKeyItemsRunTheirTransfers)
{
    // In this style the child runs the test program afresh up to the death test, so it does not
    // inherit the state of threads and singletons used by earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(TempFolder::exitProcess(keyItemChangesRunTheirTransfers()), ::testing::ExitedWithCode(0), "");
}
