// ModuleInfoProvider, the process-wide holder of the node's
// zel::IModuleInfo, and DefaultModuleInfo, the neutral answer until one is
// installed (module number and index -1).
#ifndef ZELBASIC_MODULEINFOPROVIDER_H
#define ZELBASIC_MODULEINFOPROVIDER_H

#include <atomic>
#include <cstdint>
#include <mutex>
#include <shared_mutex>

#include "ZelBasic/IModuleInfo.h"

namespace zel {

// Answers every question with a fixed neutral value.
class DefaultModuleInfo : public IModuleInfo {
public:
    ZelString getModuleName(std::int32_t) const override { return ZelString(); }
    std::int32_t getModuleType() const override { return 0; }
    std::int32_t getModuleIndex() const override { return -1; }
    std::int32_t getNodeNumber(std::int32_t, std::int32_t) const override { return 0; }
    std::int32_t getModuleNumber() const override { return -1; }
    std::int32_t getModuleIndexOf(std::int32_t) const override { return -1; }
    ZelString getFirstMapText(std::int32_t, std::int32_t) const override { return ZelString(); }
    std::int32_t getModuleIndexOrZero() const override { return -1; }
    bool isModuleType1Or6() const override { return false; }
    ZelString getOwnSecondText() const override { return ZelString(); }
    std::int32_t getModuleNumberOf(std::int32_t, std::int32_t) const override { return -1; }
    std::int32_t getModuleTypeOf(std::int32_t) const override { return 0; }
    ZelString getOwnText() const override { return ZelString(); }
    ZelString getSecondText(std::int32_t) const override { return ZelString(); }
    ZelString getMainNetName() const override { return ZelString(); }
    ZelString getNetName(std::int32_t) const override { return ZelString(); }
    ZelString getCurrentNetName() const override { return ZelString(); }
    std::int32_t getModuleNumberByName(const ZelString&) const override { return -1; }
    std::int32_t getModuleNumberByNode(std::int32_t, std::int32_t) const override { return -1; }
    bool getNodeNumbers(std::int32_t, ZelMap<std::int32_t, std::int32_t>&) const override { return false; }
    ZelString getSecondMapText(std::int32_t) const override { return ZelString(); }
    void setSecondMapText(std::int32_t, const ZelString&) override {}
    void setFirstMapText(std::int32_t, std::int32_t, const ZelString&) override {}
    bool findFirstMapKeys(const ZelString&, ZelList<std::int32_t>&) const override { return false; }
    std::int32_t getModuleNumberBySecondName(const ZelString&) const override { return -1; }
};

} // namespace zel

class ModuleInfoProvider {
public:
    // Created on first use under the singleton mutex (second look after
    // locking).
    static ModuleInfoProvider* instance();

    // The installed module information, or the default one. The pointer is
    // good only while that information stays installed: code on a task that
    // may outlive it asks through ask.
    zel::IModuleInfo* getModuleInfo() const;
    // The answer of question (called with the current information, which
    // cannot be uninstalled meanwhile); question must not call back into
    // the provider.
    template <class Question>
    auto ask(Question question) const
    {
        const std::shared_lock<std::shared_mutex> lock(m_inUse);
        return question(static_cast<const zel::IModuleInfo&>(*getModuleInfo()));
    }
    // Installs the node's module information (not owned); null uninstalls.
    // Returns once the answers of ask under way on other threads are given,
    // so that an information uninstalled may then be destroyed as far as
    // they go.
    void setModuleInfo(zel::IModuleInfo* info);
    bool hasModuleInfo() const { return m_info.load() != nullptr; }

    ModuleInfoProvider(const ModuleInfoProvider&) = delete;
    ModuleInfoProvider& operator=(const ModuleInfoProvider&) = delete;

private:
    ModuleInfoProvider();
    ~ModuleInfoProvider();

    // Held shared while an answer is asked, alone while one is installed.
    mutable std::shared_mutex m_inUse;
    std::atomic<zel::IModuleInfo*> m_info;
    zel::DefaultModuleInfo* m_default;
};

// getModuleNumber and getModuleIndex of the current module information (-1
// from the default).
std::int32_t currentModuleNumber();
std::int32_t currentModuleIndex();

#endif
