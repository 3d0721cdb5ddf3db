#include "ZelBasic/ModuleInfo.h"

#include <atomic>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"

namespace {
std::atomic<ModuleInfo*> g_registered{nullptr};
constexpr const char* kSource = "ModuleInfo";
} // namespace

ModuleInfo::ModuleInfo()
    : m_moduleNumber(-1), m_moduleType(0), m_moduleIndex(-1), m_textLists(kTextLists)
{
    ModuleInfo* none = nullptr;
    if (!g_registered.compare_exchange_strong(none, this)) {
        DebugInfo::reportAssert(kSource, 59);
        return;
    }
    ModuleInfoProvider::instance()->setModuleInfo(this);
}

ModuleInfo::~ModuleInfo()
{
    ModuleInfo* self = this;
    if (g_registered.compare_exchange_strong(self, nullptr)) {
        ModuleInfoProvider::instance()->setModuleInfo(nullptr);
    }
}

bool ModuleInfo::isRegistered() const
{
    return g_registered.load() == this;
}

void ModuleInfo::setModule(std::int32_t type, std::int32_t number, std::int32_t index)
{
    m_moduleType = type;
    m_moduleNumber = number;
    m_moduleIndex = index;
}

void ModuleInfo::addText(std::int32_t listNo, std::int32_t key, const char* text)
{
    TextEntry entry;
    entry.key = key;
    entry.text = text;
    if (listNo < 0 || listNo >= kTextLists) {
        DebugInfo::reportAssertValue(kSource, __LINE__, listNo);
        return;
    }
    m_textLists[listNo].addTail(entry);
}

const char* ModuleInfo::getText(std::int32_t listNo, std::int32_t key) const
{
    for (const TextEntry& entry : m_textLists[listNo]) {
        if (entry.key == key) {
            return entry.text;
        }
    }
    DebugInfo::reportAssertValue(kSource, 119, key);
    return nullptr;
}

std::int32_t ModuleInfo::getKey(std::int32_t listNo, const char* text) const
{
    for (const TextEntry& entry : m_textLists[listNo]) {
        if (entry.text == text) {
            return entry.key;
        }
    }
    DebugInfo::reportAssert(kSource, 134);
    return -1;
}

bool ModuleInfo::getEntries(std::int32_t listNo, ZelMap<std::int32_t, const char*>& map) const
{
    const ZelList<TextEntry>& list = m_textLists[listNo];
    map.reserve(list.count());
    for (const TextEntry& entry : list) {
        map.insert(entry.key, entry.text);
    }
    return !list.isEmpty();
}

ZelString ModuleInfo::getOwnSecondText() const
{
    return getSecondText(m_moduleNumber);
}

zel::IModuleInfo* getModuleInfo()
{
    return ModuleInfoProvider::instance()->getModuleInfo();
}
