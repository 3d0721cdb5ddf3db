// Shortcuts from a logical process number to the process, through the
// program's process map.
#ifndef ZELGENERAL_PROCESS_PROCESSLOOKUP_H
#define ZELGENERAL_PROCESS_PROCESSLOOKUP_H

#include <cstdint>

#include "ZelGeneral/mail/ProcessIdent.h"

// The process id on the own module type.
std::int32_t localProcessId(std::int32_t logicalNumber);
std::int32_t processIdOnModuleType(std::int32_t logicalNumber, std::int32_t moduleType);
ProcessIdent processIdentOnModule(std::int32_t logicalNumber, std::int32_t moduleNumber);

#endif
