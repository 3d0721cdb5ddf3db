// Test helpers of the file layer: a temporary folder holding the four disk
// folders and an OS-shell facade that names them (the working directory is
// left alone), its tick count that of a manual clock when given one.
#ifndef ZELGENERAL_TESTS_FILE_FILETESTSUPPORT_H
#define ZELGENERAL_TESTS_FILE_FILETESTSUPPORT_H

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "Hw/OsShell.h"
#include "ZelGeneralTest/ManualClocks.h"

class TestDisks : public zel::hw::OsShell {
public:
    // The clock, when given, is not owned.
    explicit TestDisks(ManualTicks* clock = nullptr) : m_clock(clock)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "filetestXXXXXX").string();
        if (::mkdtemp(&pattern[0]) == nullptr) {
            throw std::runtime_error("no temporary folder");
        }
        m_base = pattern;
        const char* folders[] = {"", "App", "App/Slot1", "App/Slot2", "App/DataDisk"};
        for (int disk = 1; disk <= 4; ++disk) {
            std::filesystem::create_directories(m_base + "/" + folders[disk]);
            m_roots[disk] = m_base + "\\" + folders[disk] + "\\";
            for (char& c : m_roots[disk]) {
                if (c == '/') {
                    c = '\\';
                }
            }
            m_native[disk] = m_base + "/" + folders[disk];
        }
    }
    ~TestDisks() override
    {
        std::error_code ignored;
        for (auto& entry : std::filesystem::recursive_directory_iterator(m_base, ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
        std::filesystem::remove_all(m_base, ignored);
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
        std::filesystem::path path(native(disk, name));
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << content;
    }
    std::string read(int disk, const std::string& name) const
    {
        std::ifstream in(native(disk, name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool exists(int disk, const std::string& name) const { return std::filesystem::exists(native(disk, name)); }

private:
    ManualTicks* const m_clock;
    std::string m_base;
    std::string m_roots[5];
    std::string m_native[5];
    bool m_dataDisk = true;
    bool m_present[2] = {true, true};
};

#endif
