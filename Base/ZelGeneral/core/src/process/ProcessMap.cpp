/*
 * Holds a table of processes, keyed by process ID, with module type, logical number and name, and
 * answers which process belongs to which module. m_lock guards the table, while facts about
 * modules come from ModuleInfoProvider. The provider is asked before m_lock is taken or after it
 * is released, so the two locks are not held together. Reports and output also happen outside
 * m_lock.
 */
#include "ZelGeneral/process/ProcessMap.h"

#include <mutex>
#include <utility>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelBasic/Singleton.h"
#include "ZelBasic/ZelText.h"

namespace {

// Asked under the provider's lock: the mail tasks route through the map
// while a node's module information may be uninstalled.
std::int32_t ownModuleType()
{
    return ModuleInfoProvider::instance()->ask([](const zel::IModuleInfo& info) { return info.getModuleType(); });
}

} // namespace

IfaceProcessMap::~IfaceProcessMap() = default;

ProcessMap* ProcessMap::instance()
{
    return Singleton<ProcessMap>::getInstance();
}

ProcessMap::ProcessMap() : m_entries(kCapacity) {}

// The caller must hold m_lock, as lines does; it cannot be taken again here because a std::mutex
// is not recursive.
ZelString ProcessMap::line(long position) const
{
    const ProcessMapEntry& entry = m_entries.getValueAt(position);
    ZelString text;
    text.format("%d %d %d %s", static_cast<int>(entry.getProcessId()), static_cast<int>(entry.getModuleType()),
                static_cast<int>(entry.getLogicalNumber()), entry.getName().c_str());
    return text;
}

std::vector<ZelString> ProcessMap::lines() const
{
    const std::lock_guard<std::mutex> lock(m_lock);
    std::vector<ZelString> all;
    for (long i = 0; i < m_entries.getCount(); ++i) {
        all.push_back(line(i));
    }
    return all;
}

// Works on the copy made by lines, so slow writing does not hold m_lock. The first failed line
// ends the dump, with the earlier ones already written.
bool ProcessMap::dump(ZelText& text) const
{
    for (const ZelString& each : lines()) {
        if (!text.writeLine(each, true)) {
            return false;
        }
    }
    return true;
}

void ProcessMap::print() const
{
    for (const ZelString& each : lines()) {
        printHook("%s\n", each.c_str());
    }
}

ProcessIdent ProcessMap::getProcessIdent(std::int32_t logicalNumber, std::int32_t moduleNumber) const
{
    // Both values come from one ask, so they describe the same module information.
    const auto [type, index] = ModuleInfoProvider::instance()->ask([moduleNumber](const zel::IModuleInfo& info) {
        return std::make_pair(info.getModuleTypeOf(moduleNumber), info.getModuleIndexOf(moduleNumber));
    });
    ProcessIdent ident;
    // If no process matches, the ident carries kNoProcess together with the module's index. The
    // instance stays 0.
    ident.setProcessId(getProcessId(logicalNumber, type));
    ident.setModuleIndex(index);
    return ident;
}

std::int32_t ProcessMap::getProcessId(std::int32_t logicalNumber, std::int32_t moduleType) const
{
    if (logicalNumber == -1) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return -3;
    }
    const std::lock_guard<std::mutex> lock(m_lock);
    // Searched entry by entry, as the table is keyed by process ID; with several matches the first
    // in map order wins.
    for (long i = 0; i < m_entries.getCount(); ++i) {
        const ProcessMapEntry& entry = m_entries.getValueAt(i);
        if (entry.getLogicalNumber() == logicalNumber && entry.getModuleType() == moduleType) {
            return entry.getProcessId();
        }
    }
    return ProcessIdent::kNoProcess;
}

std::int32_t ProcessMap::getLogicalNumber(std::int32_t processId) const
{
    // -3 is reported as misuse, whereas an ID that is merely not in the table gives the same -1
    // without a report.
    if (processId == -3) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return -1;
    }
    const std::lock_guard<std::mutex> lock(m_lock);
    const ProcessMapEntry* entry = m_entries.findValue(processId);
    return entry != nullptr ? entry->getLogicalNumber() : -1;
}

std::int32_t ProcessMap::getLocalProcessId(std::int32_t logicalNumber) const
{
    return getProcessId(logicalNumber, ownModuleType());
}

// Only the process ID counts here, not instance or module index. An ID not in the table yields
// noNameString().
const ZelString& ProcessMap::getProcessName(const ProcessIdent& ident) const
{
    const std::lock_guard<std::mutex> lock(m_lock);
    const ProcessMapEntry* entry = m_entries.findValue(ident.getProcessId());
    return entry != nullptr ? entry->getName() : noNameString();
}

std::int32_t ProcessMap::getModuleNumber(const ProcessIdent& ident) const
{
    std::int32_t moduleType = 0;
    {
        // The inner scope frees m_lock before the provider is asked; the module type is copied out
        // for that.
        const std::lock_guard<std::mutex> lock(m_lock);
        const ProcessMapEntry* entry = m_entries.findValue(ident.getProcessId());
        if (entry == nullptr) {
            return -1;
        }
        moduleType = entry->getModuleType();
    }
    const std::int32_t index = ident.getModuleIndex();
    return ModuleInfoProvider::instance()->ask(
        [moduleType, index](const zel::IModuleInfo& info) { return info.getModuleNumberOf(moduleType, index); });
}

std::int32_t ProcessMap::countLocalProcesses() const
{
    const std::int32_t ownType = ownModuleType();
    std::int32_t count = 0;
    const std::lock_guard<std::mutex> lock(m_lock);
    for (long i = 0; i < m_entries.getCount(); ++i) {
        if (m_entries.getValueAt(i).getModuleType() == ownType) {
            ++count;
        }
    }
    return count;
}

bool ProcessMap::isLocalProcess(std::int32_t processId, std::int32_t moduleIndex) const
{
    const auto [ownIndex, ownType] = ModuleInfoProvider::instance()->ask(
        [](const zel::IModuleInfo& info) { return std::make_pair(info.getModuleIndex(), info.getModuleType()); });
    // The index alone is not enough: with own type 2 and index 1, a process of type 3 at index 1
    // is not local.
    if (moduleIndex != ownIndex) {
        return false;
    }
    const std::lock_guard<std::mutex> lock(m_lock);
    const ProcessMapEntry* entry = m_entries.findValue(processId);
    return entry != nullptr && entry->getModuleType() == ownType;
}

bool ProcessMap::isKnownProcess(std::int32_t processId, std::int32_t moduleIndex) const
{
    // Accepts -2 to 7, so 8 is refused even for a process in the table.
    if (moduleIndex < -2 || moduleIndex > 7) {
        return false;
    }
    const std::lock_guard<std::mutex> lock(m_lock);
    return m_entries.contains(processId);
}

void ProcessMap::add(const ProcessMapEntry& entry)
{
    bool added = false;
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        // Test and insertion share one lock, so two threads cannot both add the same ID. The first
        // entry for an ID stays; a duplicate, or an entry beyond kCapacity, is dropped.
        if (!m_entries.contains(entry.getProcessId()) && m_entries.getCount() < kCapacity) {
            m_entries.insert(entry.getProcessId(), entry);
            added = true;
        }
    }
    // Reported outside the lock: a failed check may send a mail, which
    // looks its receiver up here.
    if (!added) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, entry.getProcessId());
    }
}
