// Test helpers of the console commands: one set-up for the whole test
// program (the OS shell, a temporary working folder holding the disk
// folders, the module information of boom 1 "App1" with code BO_1, the
// process map entries of the file transfer over CAN, the console enabled
// and the program's one BaseConsoleCommander), and a recorder of the lines
// printed to the program's print list.
#ifndef BASE_TESTS_CONSOLE_CONSOLETESTSUPPORT_H
#define BASE_TESTS_CONSOLE_CONSOLETESTSUPPORT_H

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "Base/BaseModuleInfo.h"
#include "Base/IModuleIdentitySource.h"
#include "Base/console/BaseConsoleCommander.h"
#include "Hw/Cprin.h"
#include "Hw/PrintList.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelText.h"
#include "ZelGeneral/canftp/CanFtpResult.h"
#include "ZelGeneral/canftp/CanFtpSettings.h"
#include "ZelGeneral/canopen/CanOpenSDOFactory.h"
#include "ZelGeneral/canopen/SDOSingleModuleMutexProvider.h"
#include "ZelGeneral/console/ConsoleCommander.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "support/TempFolder.h"

namespace consoletest {

// Every line printed to the program's print list.
class PrintedLines : public ZelText {
public:
    using ZelText::readLine;
    using ZelText::writeLine;
    bool writeLine(const ZelString& line, bool) override { return writeLine(line.c_str(), true); }
    bool writeLine(const char* text, bool) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_lines.push_back(text);
        return true;
    }
    bool writeChar(char) override { return true; }
    bool readLine(ZelString&, bool) override { return false; }
    bool readLine(char*, std::int32_t, bool) override { return false; }
    bool readChar(char&) override { return false; }
    bool remove() override { return false; }

    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        std::vector<std::string> lines;
        lines.swap(m_lines);
        return lines;
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_lines;
};

class BoomOneIdentity : public IModuleIdentitySource {
public:
    std::uint32_t getSwitchSetting() const override { return 0; }
    std::uint16_t getIdentityNumber() const override { return 0; }
};

struct Program {
    explicit Program(TempFolder& working) : folder(working) {}
    TempFolder& folder;
    BoomOneIdentity identity;
    BaseModuleInfo info{0, &identity, ""};
    PrintedLines printed;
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
