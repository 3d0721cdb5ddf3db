/*
 * Holds a module's identity and, for each net, a list pairing module numbers with node numbers.
 * The first object built while none is registered enters itself in g_registered and hands itself
 * to ModuleInfoProvider; its destructor withdraws it again. Further objects report an assert but
 * still work as plain tables. Lookups scan a list from the front, so the first of several matching
 * entries wins.
 */
#include "ZelBasic/ModuleInfo.h"

#include <atomic>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"

namespace {
std::atomic<ModuleInfo*> g_registered{nullptr};
constexpr const char* kModuleInfoSource = "ModuleInfo";
} // namespace

ModuleInfo::ModuleInfo()
    : m_moduleNumber(-1), m_moduleType(0), m_moduleIndex(-1), m_nodeLists(kNets)
{
    ModuleInfo* none = nullptr;
    // Swaps only if the slot is still null, so of several objects built at once exactly one
    // registers.
    if (!g_registered.compare_exchange_strong(none, this)) {
        DebugInfo::reportAssert(kModuleInfoSource, 59);
        return;
    }
    ModuleInfoProvider::instance()->setModuleInfo(this);
}

ModuleInfo::~ModuleInfo()
{
    ModuleInfo* self = this;
    // Succeeds only for the registered object; destroying another one must not withdraw it.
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

void ModuleInfo::addNode(std::int32_t net, std::int32_t moduleNumber, std::int32_t nodeNumber)
{
    // A net outside 0 to kNets - 1 is reported and the entry dropped.
    if (net < 0 || net >= kNets) {
        DebugInfo::reportAssertValue(kModuleInfoSource, __LINE__, net);
        return;
    }
    CanPrioData entry;
    entry.moduleNumber = moduleNumber;
    entry.nodeNumber = nodeNumber;
    m_nodeLists[net].addTail(entry);
}

// net must lie in 0 to kNets - 1. An unknown module is reported and gives 0.
std::int32_t ModuleInfo::getNodeNumber(std::int32_t net, std::int32_t moduleNumber) const
{
    for (const CanPrioData& entry : m_nodeLists[net]) {
        if (entry.moduleNumber == moduleNumber) {
            return entry.nodeNumber;
        }
    }
    DebugInfo::reportAssertValue(kModuleInfoSource, 119, moduleNumber);
    return 0;
}

// An unknown node gives -1, not 0 as in getNodeNumber().
std::int32_t ModuleInfo::getModuleNumberByNode(std::int32_t net, std::int32_t nodeNumber) const
{
    for (const CanPrioData& entry : m_nodeLists[net]) {
        if (entry.nodeNumber == nodeNumber) {
            return entry.moduleNumber;
        }
    }
    DebugInfo::reportAssertValue(kModuleInfoSource, 134, nodeNumber);
    return -1;
}

// The map is not emptied first. False means that the net has no entries.
bool ModuleInfo::getNodeNumbers(std::int32_t net, ZelMap<std::int32_t, std::int32_t>& map) const
{
    const ZelList<CanPrioData>& list = m_nodeLists[net];
    map.reserve(list.count());
    for (const CanPrioData& entry : list) {
        map.insert(entry.moduleNumber, entry.nodeNumber);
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
