// Test helper: a module information of a chosen type and index that
// answers the database index as the real ones do (0 on types 1 and 6).
#ifndef ZELGENERAL_TESTS_DATABASE_KEYMODULEINFO_H
#define ZELGENERAL_TESTS_DATABASE_KEYMODULEINFO_H

#include <cstdint>

#include "ZelBasic/ModuleInfoProvider.h"

class KeyModuleInfo : public zel::DefaultModuleInfo {
public:
    KeyModuleInfo(std::int32_t type, std::int32_t index) : m_type(type), m_index(index) {}

    std::int32_t getModuleType() const override { return m_type; }
    std::int32_t getModuleIndex() const override { return m_index; }
    bool isModuleType1Or6() const override { return m_type == 1 || m_type == 6; }
    std::int32_t getModuleIndexOrZero() const override { return isModuleType1Or6() ? 0 : m_index; }

private:
    std::int32_t m_type;
    std::int32_t m_index;
};

// Installs a module information while it lives.
class InstalledModuleInfo {
public:
    explicit InstalledModuleInfo(zel::IModuleInfo& info) { ModuleInfoProvider::instance()->setModuleInfo(&info); }
    ~InstalledModuleInfo() { ModuleInfoProvider::instance()->setModuleInfo(nullptr); }
    InstalledModuleInfo(const InstalledModuleInfo&) = delete;
    InstalledModuleInfo& operator=(const InstalledModuleInfo&) = delete;
};

#endif
