#include "ZelGeneral/can/EmergencyErrorCollection.h"

#include "ZelBasic/DebugInfo.h"

namespace {

const char kEmergencyErrorCollectionSource[] = "EmergencyErrorCollection";
constexpr std::int32_t kListedCheck = 32;
constexpr std::int32_t kNotListedCheck = 44;

} // namespace

void EmergencyErrorCollection::update(const EmergencyError& error)
{
    ZelList<EmergencyError>::Position listed = nullptr;
    const bool found = m_errors.find(error, listed);
    if (error.isActive()) {
        if (found) {
            DebugInfo::reportAssert(kEmergencyErrorCollectionSource, kListedCheck);
            return;
        }
        m_errors.addTail(error);
        return;
    }
    if (!found) {
        DebugInfo::reportAssert(kEmergencyErrorCollectionSource, kNotListedCheck);
        return;
    }
    m_errors.removeAt(listed);
}
