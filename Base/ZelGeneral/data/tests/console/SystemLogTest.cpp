/*
 * Checks that the system log is made on first use and obeys two database items, one switching the
 * log group and one its file. The scenario needs fresh singletons and leaves log threads running,
 * so it runs in a child process, whose exit code is the number of the failed check or 0.
 */
#include "ZelGeneral/console/SystemLog.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Hw/os_shell_tasks.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasicTest/TempFolder.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/log/ILogGroup.h"
#include "ZelGeneral/log/SingletonLogDatapointServer.h"
#include "ZelGeneral/log/SingletonLogService.h"
#include "ZelGeneral/log/detail/LogGroupConfig.h"
#include "activecxt/ContextTestSupport.h"
#include "database/StandAloneTestSupport.h"

namespace {

// These ids must be the same in the table and in setSystemLogItems, or the log would follow items
// that do not exist.
constexpr std::int32_t kSystemLogGroupItem = -367;
constexpr std::int32_t kSystemLogWriteItem = -368;

// A file that does not exist yet gives an empty string, so the function can be polled while the
// log is still creating it.
std::string firstLine(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// With a stand-alone database that has the two switch items; answers the
// number of the first check that failed.
int systemLogFollowsItsItems(const std::string& folder, satest::StandAloneFixture& fixture)
{
    // The default of 1.0 starts the group switched on; the write item below defaults to 0.0, so no
    // file is asked for until the test sets it.
    fixture.table.addItem(DataBaseTableItem(kSystemLogGroupItem, "DBI_GLOBAL_SYSTEM_LOG_GROUP", 2, 1, 0, 1, 0.0, 1.0, 1.0, 0,
                                            nullptr, -1));
    fixture.table.addItem(DataBaseTableItem(kSystemLogWriteItem, "DBI_GLOBAL_SYSTEM_LOG_WRITE", 2, 1, 0, 1, 0.0, 0.0, 1.0, 0,
                                            nullptr, -1));
    StandAloneDataBase& database = fixture.start();
    GlobalDataBaseFactory::instance()->setDataBase(&database);
    DataBaseAccess access(&database);

    setSystemLogItems(kSystemLogGroupItem, kSystemLogWriteItem);
    zel::log::SingletonLogDatapointServer::setProcessIdents(ProcessIdent(actxtest::freshProcessId()),
                                                            ProcessIdent(actxtest::freshProcessId()));
    // The log service has no process ident yet, so the first call must throw. The same call
    // succeeds once the ident is set, so the failed attempt must not block a retry.
    try {
        getSystemLog();
        return 1;
    } catch (const zel::exception::IllegalStateException&) {
    }
    zel::log::SingletonLogService::setProcessIdent(ProcessIdent(actxtest::freshProcessId()));
    zel::log::ILogGroup* log = getSystemLog();
    if (log != getSystemLog()) {
        return 2;
    }
    const auto* config = dynamic_cast<const zel::log::detail::EventLogGroupConfig*>(&log->getConfig());
    if (config == nullptr || config->getName() != ZelString("System log") || config->getSize() != 1000 ||
        !log->isStarted()) {
        return 3;
    }
    OSH_start();
    const std::string file = folder + "/SysLogTest/Slot1/SYSTEMLOG.TXT";
    access.setBool(DataBaseIdent(kSystemLogWriteItem, -1, 0), true);
    // The file is written asynchronously, hence the polling. getline removes only the "\n", which
    // leaves the "\r" in the comparison.
    if (!proctest::waitFor([&] { return firstLine(file) == "#Version = 1.0\r"; })) {
        return 4;
    }
    // Switching the group off ends the writer's run, which clears its item.
    access.setBool(DataBaseIdent(kSystemLogGroupItem, -1, 0), false);
    bool ok = false;
    // A failed read also answers false, so ok must be true before the item counts as cleared.
    if (!proctest::waitFor([&] { return !access.getBool(DataBaseIdent(kSystemLogWriteItem, -1, 0), ok) && ok; }) ||
        log->isStarted()) {
        return 5;
    }
    return 0;
}

// From a folder of its own. Ends the process, the folder gone, while the
// database is still there: the log's threads go on reading its items until
// the end.
[[noreturn]] void runInOwnProcess(const std::string& folder)
{
    std::filesystem::current_path(folder);
    OSH_setQuiet(true);
    OSH_init("SysLogTest", true);
    satest::StandAloneFixture fixture;
    TempFolder::exitProcess(systemLogFollowsItsItems(folder, fixture));
}

TEST(SystemLogTest, MadeOnFirstUseWithItsItemsAsSwitchesOfTheGroupAndOfItsFile)
{
    // This style starts the test program anew for the child, so it inherits no threads or
    // singletons from tests that ran before.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempFolder folder;
    EXPECT_EXIT(runInOwnProcess(folder.path()), ::testing::ExitedWithCode(0), "");
}

} // namespace
