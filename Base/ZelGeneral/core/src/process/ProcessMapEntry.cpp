/*
 * Builds the entry that describes one process by its ids and optional name, and hands out one
 * shared placeholder text.
 */
#include "ZelGeneral/process/ProcessMapEntry.h"

#include "ZelBasic/Singleton.h"

namespace {

struct NoName {
    ZelString text{"NoName"};
};

} // namespace

const ZelString& noNameString()
{
    return Singleton<NoName>::getInstance()->text;
}

ProcessMapEntry::ProcessMapEntry() : ProcessMapEntry(0, 0, nullptr) {}

// A null name leaves m_name empty; the placeholder text is not put in its place.
ProcessMapEntry::ProcessMapEntry(std::int32_t processId, std::int32_t moduleType, const char* name,
                                 std::int32_t logicalNumber)
    : m_processId(processId),
      m_moduleType(moduleType),
      m_name(name != nullptr ? std::make_shared<const ZelString>(name) : nullptr),
      m_logicalNumber(logicalNumber)
{
}
