#include "ZelGeneral/can/EmergencyErrorCollection.h"

#include "ZelBasic/DebugInfo.h"

namespace {

const char kEmergencyErrorCollectionSource[] = "EmergencyErrorCollection";
constexpr std::int32_t kListedLine = 32;
constexpr std::int32_t kNotListedLine = 44;

} // namespace

void EmergencyErrorCollection::update(const EmergencyError& error)
{
    ZelList<EmergencyError>::Position listed = nullptr;
    const bool found = m_errors.find(error, listed);
    if (error.isActive()) {
        if (found) {
            DebugInfo::reportAssert(kEmergencyErrorCollectionSource, kListedLine);
            return;
        }
        m_errors.addTail(error);
        return;
    }
    if (!found) {
        DebugInfo::reportAssert(kEmergencyErrorCollectionSource, kNotListedLine);
        return;
    }
    m_errors.removeAt(listed);
}
