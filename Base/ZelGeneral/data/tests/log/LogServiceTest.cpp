/*
 * Drives the log service as a program would: it creates groups and writers, writes text files to
 * test disks, switches groups and writers through database items and checks when the singleton may
 * be made. The work runs in child processes, because the started system and the process-wide
 * singletons would otherwise carry over into later tests. Only the exit code comes back, and 0
 * means success. Some bodies use the usual assertions, which are turned into 0 or 1; others return
 * the number of the step that failed. Process idents are set and the service is constructed before
 * the system is started.
 */
#include "ZelGeneral/log/LogService.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Hw/os_shell_tasks.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/log/SingletonLogDatapointServer.h"
#include "ZelGeneral/log/SingletonLogService.h"
#include "ZelGeneral/log/detail/LogDatapoint.h"
#include "ZelGeneral/log/detail/LogGroupConfig.h"
#include "activecxt/ContextTestSupport.h"
#include "database/StandAloneTestSupport.h"
#include "file/FileTestSupport.h"
#include "file/SlotFile.h"
#include "log/LogTestSupport.h"

namespace {

using namespace zel::log;
using namespace zel::log::detail;

// The service needs the process's log datapoint server, whose sync
// context starts with the system and would join the sync group of later
// tests: every case runs in a process of its own, and fails there when the
// body records a failure.
void inOwnProcess(const std::function<void()>& body)
{
    // In this style the child starts the test program afresh and runs only this test, so it does
    // not inherit a copy of a process that already has threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A failed assertion in the child is unknown to the parent, so HasFailure is turned into exit
    // code 1. _Exit leaves without running static destructors, which could otherwise meet threads
    // that are still working.
    EXPECT_EXIT(
        {
            body();
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

// A service of its own, running (its context starts with the system).
std::unique_ptr<LogService> runningService(const char* name)
{
    // The datapoint server is a singleton and takes its idents from here, so they have to be set
    // before its first use.
    SingletonLogDatapointServer::setProcessIdents(ProcessIdent(actxtest::freshProcessId()),
                                                  ProcessIdent(actxtest::freshProcessId()));
    // Constructed before OSH_start, because its context is started together with the system; the
    // two lines must not be swapped.
    auto service = std::make_unique<LogService>(name, ProcessIdent(actxtest::freshProcessId()), TaskPriority{4});
    OSH_start();
    return service;
}

TEST(LogServiceTest, GroupsWithoutControlItemGetTheirNumbersAndStayStopped)
{
    inOwnProcess([] {
        const auto service = runningService("LsGroups");
        ILogGroup* cyclic = service->createCyclicGroup("LsCyclic", 7, 250, ILogService::noControlItem());
        // The cast checks which kind of configuration the service made, and the values show that
        // size 7 and period 250 were not exchanged on the way.
        const auto* cyclicConfig = dynamic_cast<const CyclicLogGroupConfig*>(&cyclic->getConfig());
        ASSERT_NE(cyclicConfig, nullptr);
        EXPECT_EQ(cyclicConfig->getSize(), 7);
        EXPECT_EQ(cyclicConfig->getPeriod(), 250);
        EXPECT_FALSE(cyclic->isStarted());

        const auto* event = dynamic_cast<const EventLogGroupConfig*>(
            &service->createEventGroup("LsEvent", 9, ILogService::noControlItem())->getConfig());
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->getSize(), 9);
        EXPECT_NE(dynamic_cast<const SyncLogGroupConfig*>(
                      &service->createSyncGroup("LsSync", 3, ILogService::noControlItem())->getConfig()),
                  nullptr);
        EXPECT_NE(dynamic_cast<const PostMortemLogGroupConfig*>(
                      &service->createPostMortemGroup("LsPm", 4, ILogService::noControlItem())->getConfig()),
                  nullptr);
    });
}

TEST(LogServiceTest, AWriterWithoutControlItemRunsWhenItsCreatorStartsIt)
{
    inOwnProcess([] {
        // Declared before the service, so the disks outlive the writers that hold a file on them.
        TestDisks disks;
        const auto service = runningService("LsWriter");
        ILogGroup* group = service->createEventGroup("LsWritten", 5, ILogService::noControlItem());
        // Fetched from the server by its name; the same name is looked for in the written file
        // below.
        zel::datapoint::StringDatapoint& state =
            zel::log::SingletonLogDatapointServer::instance()->getStringDatapoint(LogDatapointConfig("LsState"));
        group->add(&state);
        // Only changes between start and stop are recorded, so the group holds exactly one event
        // when the writer is made.
        group->start();
        state.set(ZelString("Ready"));
        group->stop();

        ILogWriter* writer =
            service->createEventTextFileWriter(group, filetest::slotFile("LSLOG.TXT", &disks), ", ", ILogService::noControlItem());
        EXPECT_FALSE(writer->isWriting());
        writer->start();
        // The file is written on another thread, so its content may be read only after the writer
        // has become idle.
        EXPECT_TRUE(proctest::waitFor([&] { return !writer->isWriting(); }));
        const std::vector<std::string> lines = logtest::crlfLines(disks.read(2, "LSLOG.TXT"));
        // The single recorded event is the fourth line, index 3. The size is asserted first
        // because the index is used right after.
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_NE(lines[3].find("LsState"), std::string::npos);
    });
}

TEST(LogServiceTest, AColumnWriterWritesATimeStampedFileOfItsGroup)
{
    inOwnProcess([] {
        TestDisks disks;
        const auto service = runningService("LsColumns");
        ILogGroup* group = service->createSyncGroup("LsRows", 5, ILogService::noControlItem());
        ILogWriter* writer =
            service->createColumnTextFileWriter(group, filetest::slotFile("LSCOL.TXT", &disks), ", ", ILogService::noControlItem());
        writer->start();
        EXPECT_TRUE(proctest::waitFor([&] { return !writer->isWriting(); }));
        // The writer adds a time stamp to the requested name, so the file has to be found by
        // listing the directory.
        std::vector<std::string> written;
        for (const auto& entry : std::filesystem::directory_iterator(disks.native(2, ""))) {
            written.push_back(entry.path().filename().string());
        }
        ASSERT_EQ(written.size(), 1u);
        // A search from the end limited to position 0 is a test for the beginning of the name.
        EXPECT_EQ(written[0].rfind("LSCOL", 0), 0u);
        // The digits depend on the time of the run, so only the length is compared: 5 letters, 8
        // digits and 4 characters of extension make 17.
        EXPECT_EQ(written[0].size(), std::string("LSCOL05090703.TXT").size());
        EXPECT_EQ(logtest::crlfLines(disks.read(2, written[0]))[0], "Version = 1.0");
    });
}

// Control items need the program's database: the cases below run in a
// process of their own with a stand-alone database of test items.
enum ControlItem : std::int32_t {
    kGroupItem = 901,   // bool, true at start
    kWriteItem = 902,   // bool, false at start
    // False at start and never set by the test: its writer has to stay idle while the other one
    // runs.
    kOtherWriteItem = 903
};

DataBaseTableItem boolItem(std::int32_t id, const char* name, bool initial)
{
    // The start value is passed as a number, 1.0 for true and 0.0 for false.
    return DataBaseTableItem(id, name, 2, 1, 0, 1, 0.0, initial ? 1.0 : 0.0, 1.0, 0, nullptr, -1);
}

// Sets up the database in the order it needs: the items go into the table, the database is started
// from it, and only then is it made the global one, through which control items are found.
class ControlDataBase {
public:
    ControlDataBase()
    {
        fixture.table.addItem(boolItem(kGroupItem, "DBI_TEST_LOG_GROUP", true));
        fixture.table.addItem(boolItem(kWriteItem, "DBI_TEST_LOG_WRITE", false));
        fixture.table.addItem(boolItem(kOtherWriteItem, "DBI_TEST_LOG_WRITE_2", false));
        StandAloneDataBase& database = fixture.start();
        GlobalDataBaseFactory::instance()->setDataBase(&database);
        access = std::make_unique<DataBaseAccess>(&database);
    }

    bool value(std::int32_t id)
    {
        bool ok = false;
        // The left side is evaluated first, so ok is already filled in when it is tested. A failed
        // read gives false, just like an item that is off.
        return access->getBool(DataBaseIdent(id, -1, 0), ok) && ok;
    }
    void set(std::int32_t id, bool on) { access->setBool(DataBaseIdent(id, -1, 0), on); }

    satest::StandAloneFixture fixture;
    // Declared after the fixture and so destroyed first, while the database it points to still
    // exists.
    std::unique_ptr<DataBaseAccess> access;
};

// Returns 0 on success, otherwise the failed step: 1 the group did not start, 2 it did not stop, 3
// or 4 the first or second run did not end, 5 the other writer or its item was affected.
int controlItemsSwitchGroupsAndWriters()
{
    // Has to come before the service, which needs the global database as soon as a control item is
    // used, and so it also outlives the service.
    ControlDataBase db;
    TestDisks disks;
    const auto service = runningService("LsControl");
    ILogGroup* group = service->createEventGroup("LsControlled", 10, DataBaseIdent::own(kGroupItem));
    // Already true: the first report after the subscription starts it.
    if (!proctest::waitFor([&] { return group->isStarted(); })) {
        return 1;
    }
    db.set(kGroupItem, false);
    if (!proctest::waitFor([&] { return !group->isStarted(); })) {
        return 2;
    }
    ILogWriter* writer = service->createEventTextFileWriter(group, filetest::slotFile("LSA.TXT", &disks), ", ", DataBaseIdent::own(kWriteItem));
    ILogWriter* other =
        service->createEventTextFileWriter(group, filetest::slotFile("LSB.TXT", &disks), ", ", DataBaseIdent::own(kOtherWriteItem));
    // The second pass shows that the cleared item can be switched on again: the writer starts on
    // the change from false to true, which needs the reset after the first run.
    for (int run = 0; run < 2; ++run) {
        db.set(kWriteItem, true);
        // The group is stopped: the run ends by itself, and the writer's
        // item goes back to false; the other writer stays as it was.
        if (!proctest::waitFor([&] { return disks.exists(2, "LSA.TXT") && !db.value(kWriteItem); }) ||
            !proctest::waitFor([&] { return !writer->isWriting(); })) {
            return 3 + run;
        }
        if (other->isWriting() || db.value(kOtherWriteItem) || disks.exists(2, "LSB.TXT")) {
            return 5;
        }
        disks.write(2, "LSA.TXT", "");
    }
    return 0;
}

TEST(LogServiceControlTest, ControlItemsSwitchGroupsAndWritersAndAFinishedWriterClearsItsItem)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The returned step number becomes the exit code, so a failure report tells which step went
    // wrong.
    EXPECT_EXIT(std::_Exit(controlItemsSwitchGroupsAndWriters()), ::testing::ExitedWithCode(0), "");
}

// The order matters: first the access without an ident, then the one permitted setting, then the
// refused second one. Every return value other than 0 names the check that failed.
int identOfTheSingleton()
{
    SingletonLogDatapointServer::setProcessIdents(ProcessIdent(actxtest::freshProcessId()),
                                                  ProcessIdent(actxtest::freshProcessId()));
    try {
        SingletonLogService::instance();
        return 1;
    } catch (const zel::exception::IllegalStateException& e) {
        // The message is compared character for character, while the place of the throw is looked
        // for in what(), which holds more than getText().
        if (e.getText().find("can not be instantiated without a specifiedprocess ident.") == std::string::npos ||
            std::string(e.what()).find("SingletonLogService(45):") == std::string::npos) {
            return 2;
        }
    }
    const ProcessIdent ident(actxtest::freshProcessId());
    SingletonLogService::setProcessIdent(ident);
    try {
        // Even the identical ident is refused: what counts is that one was set, not whether it
        // differs.
        SingletonLogService::setProcessIdent(ident);
        return 3;
    } catch (const zel::exception::IllegalStateException& e) {
        if (e.getText() != "The process ident of the service was already set." ||
            std::string(e.what()).find("SingletonLogService(32):") == std::string::npos) {
            return 4;
        }
    }
    // The singleton can still be made after the failed first access, and both calls have to return
    // the same object.
    return SingletonLogService::instance() == SingletonLogService::instance() ? 0 : 5;
}

TEST(SingletonLogServiceTest, NeedsItsIdentOnceBeforeItIsMade)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(identOfTheSingleton()), ::testing::ExitedWithCode(0), "");
}

} // namespace
