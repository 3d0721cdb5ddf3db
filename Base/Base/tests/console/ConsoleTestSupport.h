// Test helpers of the console commands: one set-up for the process (the OS
// shell, a temporary working folder holding the disk folders, the module
// information of boom 1 "App1" with code BO_1, the process map entries of
// the file transfer over CAN, the console enabled and the program's one
// BaseConsoleCommander), and a recorder of the lines printed to the
// program's print list. The set-up and the small database live to the end
// of the process: the tests that use them run their checks in a process of
// their own (basetest::expectChecksPassInOwnProcess), so that no later test
// of the program meets them.
#ifndef BASE_TESTS_CONSOLE_CONSOLETESTSUPPORT_H
#define BASE_TESTS_CONSOLE_CONSOLETESTSUPPORT_H

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Base/BaseModuleInfo.h"
#include "Base/IModuleIdentitySource.h"
#include "Base/console/BaseConsoleCommander.h"
#include "Hw/Cprin.h"
#include "Hw/NvRam.h"
#include "Hw/PrintList.h"
#include "Hw/os_shell_tasks.h"
#include "HwTest/PrintedLines.h"
#include "module/FixedIdentity.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelGeneral/canftp/CanFtpResult.h"
#include "ZelGeneral/canftp/CanFtpSettings.h"
#include "ZelGeneral/canopen/CanOpenSDOFactory.h"
#include "ZelGeneral/canopen/SDOSingleModuleMutexProvider.h"
#include "ZelGeneral/console/ConsoleCommander.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/database/StandAloneDataBase.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelBasicTest/TempFolder.h"

namespace consoletest {

struct Program {
    explicit Program(TempFolder& working) : folder(working) {}
    TempFolder& folder;
    basetest::FixedIdentity identity;
    BaseModuleInfo info{0, &identity, ""};
    // Every line printed to the program's print list.
    hwtest::PrintedLines printed;
    BaseConsoleCommander commander;
};

inline Program& program()
{
    static Program* made = [] {
        static TempFolder* folder = new TempFolder();
        std::atexit([] { delete folder; });
        std::filesystem::current_path(folder->path());
        OSH_initDisks("App", true);
        OSH_setQuiet(true);
        if (!OSH_isInitialised()) {
            OSH_init("App", false);
        }
        Cprin_setOutput(std::tmpfile(), false);
        auto* p = new Program(*folder);
        ProcessMap* map = ProcessMap::instance();
        const std::int32_t ids[] = {140, 141, 142};
        const std::int32_t logical[] = {CanFtpProcesses::kProxy, CanFtpProcesses::kClient, CanFtpProcesses::kServer};
        for (int i = 0; i < 3; ++i) {
            if (!map->isKnownProcess(ids[i], 0)) {
                map->add(ProcessMapEntry(ids[i], 0, "CanFtpTest", logical[i]));
            }
        }
        zel::can_open::setSdoMutexProvider(zel::can_open::SDOSingleModuleMutexProvider::instance());
        CanFtpSettings::setReplyWaitMs(100);
        CanFtpSettings::setReplyRetries(2);
        PrintList::instance()->addText(&p->printed);
        ConsoleCommander::setEnabled(true);
        return p;
    }();
    return *made;
}

// A stand-alone database over a small table of the program, made once:
// items 200 to 208 (DBI_T_LONG with 4 elements, a bool, a float, an 8-bit
// and a 16-bit text, a dword, DBI_LOGIN_OP_PASSWD, DBI_WLAN_ENCRYPTION_KEY_1
// and DBI_T_VECTOR with 3 elements), DBI_CONSOLE_CMD_STATUS (-362) and the
// four performance items (-133 to -136); for the dump process the NV items
// DBI_NV_LONG (220, 2 elements, default 7) and DBI_NV_TEXT (221, "abc") and
// the in-use, loading and revision items of the base table.
inline void useSmallDataBase()
{
    static bool made = [] {
        program();
        DataBaseTable* table = DataBaseTable::instance();
        table->addItem(DataBaseTableItem(200, "DBI_T_LONG", 0, 1, 0, 4, 0.0, 3.0, 1000.0, 0, nullptr, -1));
        table->addItem(DataBaseTableItem(201, "DBI_T_BOOL", 2, 1, 0, 1, 0.0, 0.0, 1.0, 0, nullptr, -1));
        table->addItem(DataBaseTableItem(202, "DBI_T_FLOAT", 1, 1, 0, 1, -100.0, 0.5, 100.0, 0, nullptr, -1));
        table->addItem(DataBaseTableItem(203, "DBI_T_TEXT", 1, 0, 10, ZelString("ab"), 0, -1));
        table->addItem(DataBaseTableItem(204, "DBI_T_TEXT16", 1, 0, 10, ZelStringUC(ZelString("x")), 0, -1));
        table->addItem(DataBaseTableItem(205, "DBI_T_DWORD", 6, 1, 0, 1, 0.0, 7.0, 4294967295.0, 0, nullptr, -1));
        table->addItem(
            DataBaseTableItem(206, "DBI_LOGIN_OP_PASSWD", 0, 1, 0, 4, -4294967295.0, 0.0, 4294967295.0, 0, nullptr, -1));
        table->addItem(DataBaseTableItem(207, "DBI_WLAN_ENCRYPTION_KEY_1", 1, 0, 28, ZelStringUC(ZelString("0x")), 0, -1));
        table->addItem(DataBaseTableItem(208, "DBI_T_VECTOR", 0, 1, 0, 3, -100.0, 0.0, 100.0, 0, nullptr, -1));
        table->addItem(DataBaseTableItem(-362, "DBI_CONSOLE_CMD_STATUS", 0, 1, 0, 1, 0.0, 0.0, 100.0, 0, nullptr, -1));
        const char* const perfNames[] = {"DBI_FREE_HEAP_MEMORY", "DBI_PERF_FREE_HANDLES", "DBI_PERF_FREE_OBJECTS",
                                         "DBI_PERF_FREE_TYPES"};
        for (int i = 0; i < 4; ++i) {
            table->addItem(DataBaseTableItem(-133 - i, perfNames[i], 0, 1, 0, 1, 0.0, 0.0, 2147483647.0, 0, nullptr, -1));
        }
        table->addItem(DataBaseTableItem(220, "DBI_NV_LONG", 0, 0, 0, 2, 0.0, 7.0, 100.0, 0, nullptr, -1));
        table->addItem(DataBaseTableItem(221, "DBI_NV_TEXT", 0, 0, 10, ZelString("abc"), 0, -1));
        const char* const allocNames[] = {"DBI_ALLOC_BY_OP_NO", "DBI_OPT_1_ALLOC_BY_OP_NO", "DBI_OPT_2_ALLOC_BY_OP_NO"};
        for (int i = 0; i < 3; ++i) {
            table->addItem(DataBaseTableItem(-29 - i, allocNames[i], 0, 1, 0, 1, -2.0, -2.0, 7.0, 0, nullptr, -1));
        }
        table->addItem(DataBaseTableItem(-88, "DBI_DB_LOADING_PARAMETERS", 2, 1, 0, 1, 0.0, 0.0, 1.0, 0, nullptr, -1));
        table->addItem(DataBaseTableItem(-302, "DBI_BASE_MOTOR_STARTED", 2, 1, 0, 1, 0.0, 0.0, 1.0, 0, nullptr, -1));
        table->addItem(DataBaseTableItem(-306, "DB_CODE_REVISION", 0, 1, 0, 20, 0.0, 0.0, 1000.0, 0, nullptr, -1));
        static zel::memory::BufferMemoryDevice device{6, 32768};
        static NvRam nvRam(&device);
        static StandAloneDataBase db(table, &nvRam);
        GlobalDataBaseFactory::instance()->setDataBase(&db);
        return true;
    }();
    (void)made;
}

// Runs the line without echo; the lines it printed.
inline std::vector<std::string> run(const std::string& line, bool* found = nullptr)
{
    Program& p = program();
    p.printed.take();
    const bool handled = ConsoleCommander::executeLine(line.c_str(), false);
    if (found != nullptr) {
        *found = handled;
    }
    return p.printed.take();
}

// The native path of a file below the application folder "App" ('/'
// separated): "Slot1/x" is x on disk 2. The program upper-cases the names
// of the files and folders it creates.
inline std::string native(const std::string& relative) { return program().folder.path() + "/App/" + relative; }

inline void writeFile(const std::string& relative, const std::string& content)
{
    const std::filesystem::path path(native(relative));
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace consoletest

#endif
