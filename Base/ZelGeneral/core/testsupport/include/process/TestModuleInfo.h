// Test helper: installs a module information with a chosen type and index
// while it lives; module numbers are type * 10 + index.
#ifndef ZELGENERAL_TESTS_PROCESS_TESTMODULEINFO_H
#define ZELGENERAL_TESTS_PROCESS_TESTMODULEINFO_H

#include <cstdint>

#include "ZelBasic/ModuleInfoProvider.h"

// Hands itself to the process-wide provider on construction and passes it null on destruction, not
// the information set before, so lifetimes of two instances must not overlap.
class TestModuleInfo : public zel::DefaultModuleInfo {
public:
    TestModuleInfo(std::int32_t type, std::int32_t index) : m_type(type), m_index(index)
    {
        ModuleInfoProvider::instance()->setModuleInfo(this);
    }
    ~TestModuleInfo() override { ModuleInfoProvider::instance()->setModuleInfo(nullptr); }
    TestModuleInfo(const TestModuleInfo&) = delete;
    TestModuleInfo& operator=(const TestModuleInfo&) = delete;

    std::int32_t getModuleType() const override { return m_type; }
    std::int32_t getModuleIndex() const override { return m_index; }
    std::int32_t getModuleNumber() const override { return m_type * 10 + m_index; }
    // Splitting a number undoes getModuleNumberOf only for an index from 0 to 9: type 1, index 2
    // gives 12, which splits back into 1 and 2, but type 1, index 10 gives 20, read as type 2,
    // index 0.
    std::int32_t getModuleIndexOf(std::int32_t moduleNumber) const override { return moduleNumber % 10; }
    std::int32_t getModuleTypeOf(std::int32_t moduleNumber) const override { return moduleNumber / 10; }
    std::int32_t getModuleNumberOf(std::int32_t type, std::int32_t index) const override
    {
        return type * 10 + index;
    }

private:
    std::int32_t m_type;
    std::int32_t m_index;
};

#endif
