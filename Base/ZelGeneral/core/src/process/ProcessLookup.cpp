/*
 * Offers queries on the program-wide process map as plain functions. A logical number without a
 * match comes back as kNoProcess, while -1 is reported and gives -3.
 */
#include "ZelGeneral/process/ProcessLookup.h"

#include "ZelGeneral/process/ProcessMap.h"

std::int32_t localProcessId(std::int32_t logicalNumber)
{
    return ProcessMap::instance()->getLocalProcessId(logicalNumber);
}

std::int32_t processIdOnModuleType(std::int32_t logicalNumber, std::int32_t moduleType)
{
    return ProcessMap::instance()->getProcessId(logicalNumber, moduleType);
}

ProcessIdent processIdentOnModule(std::int32_t logicalNumber, std::int32_t moduleNumber)
{
    return ProcessMap::instance()->getProcessIdent(logicalNumber, moduleNumber);
}
