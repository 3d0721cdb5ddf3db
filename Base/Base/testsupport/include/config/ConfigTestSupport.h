// Test helpers of the configurations: the application disk in a temporary
// folder (an OS-shell facade that names it and records sleeps instead of
// sleeping), a CAN access that records the frames, and a fixture that gives
// each test a fresh configuration stage.
#ifndef BASE_TESTS_CONFIG_CONFIGTESTSUPPORT_H
#define BASE_TESTS_CONFIG_CONFIGTESTSUPPORT_H

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/globalization/ILanguageOption.h"
#include "Hw/OsShell.h"
#include "Hw/file_shell.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasicTest/TempFolder.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/ICanAccess.h"
#include "ZelGeneral/database/Configuration.h"

// The line of a version configuration in a configuration listing: the key
// in 29 columns, then the version as shown.
inline std::string versionLine(const char* key, const char* shown)
{
    char line[80];
    std::snprintf(line, sizeof line, "%-29s %s", key, shown);
    return line;
}

// The entries of a list, in order.
inline std::vector<std::int32_t> listValues(const ZelList<std::int32_t>& list)
{
    std::vector<std::int32_t> out;
    for (std::int32_t value : list) {
        out.push_back(value);
    }
    return out;
}

class ApplicationDisk : public zel::hw::OsShell {
public:
    ApplicationDisk()
    {
        if (m_folder.path().empty()) {
            throw std::runtime_error("no temporary folder");
        }
        m_root = m_folder.path() + "\\";
        for (char& c : m_root) {
            if (c == '/') {
                c = '\\';
            }
        }
    }

    const char* OSH_getDiskPath(int disk) override { return disk == 1 ? m_root.c_str() : ""; }
    void OSH_sleep(std::uint32_t milliseconds) override { slept += milliseconds; }

    std::string native(const std::string& name) const { return m_folder.file(name); }
    void write(const std::string& name, const std::string& content) const
    {
        TempFolder::writeFile(native(name), content);
    }
    std::string read(const std::string& name) const { return TempFolder::readFile(native(name)); }
    bool exists(const std::string& name) const { return std::filesystem::exists(native(name)); }

    std::uint32_t slept = 0;

private:
    TempFolder m_folder;
    std::string m_root;
};

class RecordingCan : public ICanAccess {
public:
    void canSend(const CanMail& mail) override { frames.push_back(mail); }
    void canRegisterReceiver(OSH_Mailbox, const CanMailHeader&) override {}
    void canUnregisterReceiver(const CanMailHeader&) override {}

    std::vector<CanMail> frames;
};

// Collects what goes through the print hook, from any thread.
class PrintedText {
public:
    PrintedText() : m_previous(printHook)
    {
        clear();
        printHook = &PrintedText::capture;
    }
    ~PrintedText() { printHook = m_previous; }
    PrintedText(const PrintedText&) = delete;
    PrintedText& operator=(const PrintedText&) = delete;

    // What was printed so far.
    static std::string text()
    {
        const std::lock_guard<std::mutex> lock(state().mutex);
        return state().collected;
    }
    static void clear()
    {
        const std::lock_guard<std::mutex> lock(state().mutex);
        state().collected.clear();
    }

private:
    struct State {
        std::mutex mutex;
        std::string collected;
    };
    static State& state()
    {
        static State collected;
        return collected;
    }

    static int capture(const char* format, ...)
    {
        char buffer[1024];
        va_list args;
        va_start(args, format);
        const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
        va_end(args);
        const std::lock_guard<std::mutex> lock(state().mutex);
        state().collected += buffer;
        return n;
    }

    PrintHookFunction m_previous;
};

// Language options given by the test (none unless added).
class FixedOptions : public zel::globalization::ILanguageOption {
public:
    std::int32_t getOptionCount() override { return static_cast<std::int32_t>(options.count()); }
    const ZelList<zel::globalization::LanguageOptionItem>& getOptions() override { return options; }
    void load() override {}

    ZelList<zel::globalization::LanguageOptionItem> options;
};

class ConfigurationFixture : public ::testing::Test {
protected:
    ConfigurationFixture()
    {
        Configuration::resetStartup();
        Configuration::setOsShell(&disk);
        Configuration::setCanAccess(&can);
        FSH_setApplicationDiskWriteProtected(false);
    }
    ~ConfigurationFixture() override
    {
        FSH_setApplicationDiskWriteProtected(true);
        Configuration::setOsShell(nullptr);
        Configuration::setCanAccess(nullptr);
        Configuration::resetStartup();
        Configuration::setStartState(0);
    }
    void writeFile(const std::string& content) { disk.write("SYSCONF.TXT", content); }

    ApplicationDisk disk;
    RecordingCan can;
    PrintedText printed;
};

#endif
