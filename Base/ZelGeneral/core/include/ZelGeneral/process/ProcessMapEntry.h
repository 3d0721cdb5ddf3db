// ProcessMapEntry: one process of the system-wide process map: its id, the
// type of module that runs it, its name and its logical number (-1: none).
// Copies share the name.
#ifndef ZELGENERAL_PROCESS_PROCESSMAPENTRY_H
#define ZELGENERAL_PROCESS_PROCESSMAPENTRY_H

#include <cstdint>
#include <memory>

#include "ZelBasic/ZelString.h"

// The process-wide "NoName" text: the name of processes and map entries made
// without one. Created on first use, never destroyed.
const ZelString& noNameString();

class ProcessMapEntry {
public:
    // Process id 0, module type 0, "NoName", no logical number.
    ProcessMapEntry();
    // A null name gives "NoName".
    ProcessMapEntry(std::int32_t processId, std::int32_t moduleType, const char* name,
                    std::int32_t logicalNumber = -1);

    std::int32_t getProcessId() const { return m_processId; }
    std::int32_t getModuleType() const { return m_moduleType; }
    const ZelString& getName() const { return m_name ? *m_name : noNameString(); }
    std::int32_t getLogicalNumber() const { return m_logicalNumber; }

private:
    std::int32_t m_processId;
    std::int32_t m_moduleType;
    std::shared_ptr<const ZelString> m_name;
    std::int32_t m_logicalNumber;
};

#endif
