#include "ZelGeneral/process/ProcessMap.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfo.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelBasic/Singleton.h"
#include "ZelBasic/ZelText.h"

IfaceProcessMap::~IfaceProcessMap() = default;

ProcessMap* ProcessMap::instance()
{
    return Singleton<ProcessMap>::getInstance();
}

ProcessMap::ProcessMap() : m_entries(kCapacity) {}

ZelString ProcessMap::line(long position) const
{
    const ProcessMapEntry& entry = m_entries.getValueAt(position);
    ZelString text;
    text.format("%d %d %d %s", static_cast<int>(entry.getProcessId()), static_cast<int>(entry.getModuleType()),
                static_cast<int>(entry.getLogicalNumber()), entry.getName().c_str());
    return text;
}

bool ProcessMap::dump(ZelText& text) const
{
    for (long i = 0; i < m_entries.getCount(); ++i) {
        if (!text.writeLine(line(i), true)) {
            return false;
        }
    }
    return true;
}

void ProcessMap::print() const
{
    for (long i = 0; i < m_entries.getCount(); ++i) {
        printHook("%s\n", line(i).c_str());
    }
}

ProcessIdent ProcessMap::getProcessIdent(std::int32_t logicalNumber, std::int32_t moduleNumber) const
{
    const zel::IModuleInfo* info = getModuleInfo();
    ProcessIdent ident;
    ident.setProcessId(getProcessId(logicalNumber, info->getModuleTypeOf(moduleNumber)));
    ident.setModuleIndex(info->getModuleIndexOf(moduleNumber));
    return ident;
}

std::int32_t ProcessMap::getProcessId(std::int32_t logicalNumber, std::int32_t moduleType) const
{
    if (logicalNumber == -1) {
        ZEL_REPORT_ASSERT();
        return -3;
    }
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
    if (processId == -3) {
        ZEL_REPORT_ASSERT();
        return -1;
    }
    const ProcessMapEntry* entry = m_entries.findValue(processId);
    return entry != nullptr ? entry->getLogicalNumber() : -1;
}

std::int32_t ProcessMap::getLocalProcessId(std::int32_t logicalNumber) const
{
    return getProcessId(logicalNumber, getModuleInfo()->getModuleType());
}

const ZelString& ProcessMap::getProcessName(const ProcessIdent& ident) const
{
    const ProcessMapEntry* entry = m_entries.findValue(ident.getProcessId());
    return entry != nullptr ? entry->getName() : noNameString();
}

std::int32_t ProcessMap::getModuleNumber(const ProcessIdent& ident) const
{
    const ProcessMapEntry* entry = m_entries.findValue(ident.getProcessId());
    if (entry == nullptr) {
        return -1;
    }
    return getModuleInfo()->getModuleNumberOf(entry->getModuleType(), ident.getModuleIndex());
}

std::int32_t ProcessMap::countLocalProcesses() const
{
    const std::int32_t ownType = getModuleInfo()->getModuleType();
    std::int32_t count = 0;
    for (long i = 0; i < m_entries.getCount(); ++i) {
        if (m_entries.getValueAt(i).getModuleType() == ownType) {
            ++count;
        }
    }
    return count;
}

bool ProcessMap::isLocalProcess(std::int32_t processId, std::int32_t moduleIndex) const
{
    const zel::IModuleInfo* info = getModuleInfo();
    if (moduleIndex != info->getModuleIndex()) {
        return false;
    }
    const ProcessMapEntry* entry = m_entries.findValue(processId);
    return entry != nullptr && entry->getModuleType() == info->getModuleType();
}

bool ProcessMap::isKnownProcess(std::int32_t processId, std::int32_t moduleIndex) const
{
    return m_entries.contains(processId) && moduleIndex >= -2 && moduleIndex <= 7;
}

void ProcessMap::add(const ProcessMapEntry& entry)
{
    if (m_entries.contains(entry.getProcessId())) {
        ZEL_REPORT_ASSERT_VALUE(entry.getProcessId());
        return;
    }
    if (m_entries.getCount() >= kCapacity) {
        ZEL_REPORT_ASSERT_VALUE(entry.getProcessId());
        return;
    }
    m_entries.insert(entry.getProcessId(), entry);
}
