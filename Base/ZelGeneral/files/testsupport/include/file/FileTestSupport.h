// Test helpers of the file layer: a temporary folder holding the four disk
// folders and an OS-shell facade that names them (the working directory is
// left alone), its tick count that of a manual clock when given one.
#ifndef ZELGENERAL_TESTS_FILE_FILETESTSUPPORT_H
#define ZELGENERAL_TESTS_FILE_FILETESTSUPPORT_H

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Hw/OsShell.h"
#include "ZelBasicTest/TempFolder.h"
#include "ZelGeneralTest/ManualClocks.h"

class TestDisks : public zel::hw::OsShell {
public:
    // The clock, when given, is not owned.
    explicit TestDisks(ManualTicks* clock = nullptr) : m_clock(clock)
    {
        const std::string& base = m_folder.path();
        if (base.empty()) {
            throw std::runtime_error("no temporary folder");
        }
        const char* folders[] = {"", "App", "App/Slot1", "App/Slot2", "App/DataDisk"};
        for (int disk = 1; disk <= 4; ++disk) {
            std::filesystem::create_directories(base + "/" + folders[disk]);
            m_roots[disk] = base + "\\" + folders[disk] + "\\";
            for (char& c : m_roots[disk]) {
                if (c == '/') {
                    c = '\\';
                }
            }
            m_native[disk] = base + "/" + folders[disk];
        }
    }
    TestDisks(const TestDisks&) = delete;
    TestDisks& operator=(const TestDisks&) = delete;

    const char* OSH_getDiskPath(int disk) override
    {
        if (disk < 1 || disk > 4 || (disk == 4 && !m_dataDisk)) {
            return "";
        }
        return m_roots[disk].c_str();
    }
    bool OSH_hasDataDisk() override { return m_dataDisk; }
    bool OSH_isSlotMediumPresent(int slot) override { return slot >= 0 && slot < 2 && m_present[slot]; }
    void OSH_setSlotMediumPresent(int slot, bool present) override
    {
        if (slot >= 0 && slot < 2) {
            m_present[slot] = present;
        }
    }
    void setDataDisk(bool present) { m_dataDisk = present; }
    std::uint32_t OSH_getTickCount() override
    {
        return m_clock != nullptr ? m_clock->OSH_getTickCount() : zel::hw::OsShell::OSH_getTickCount();
    }

    // Native path of a file below a disk folder ('/' separated).
    std::string native(int disk, const std::string& name) const { return m_native[disk] + "/" + name; }
    void write(int disk, const std::string& name, const std::string& content) const
    {
        TempFolder::writeFile(native(disk, name), content);
    }
    std::string read(int disk, const std::string& name) const { return TempFolder::readFile(native(disk, name)); }
    bool exists(int disk, const std::string& name) const { return std::filesystem::exists(native(disk, name)); }

private:
    ManualTicks* const m_clock;
    TempFolder m_folder;
    std::string m_roots[5];
    std::string m_native[5];
    bool m_dataDisk = true;
    bool m_present[2] = {true, true};
};

#endif
