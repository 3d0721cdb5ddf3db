#include "ZelGeneral/exception/SafetyActuationConfiguration.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace zel::exception {

ISafetyActuationConfiguration::~ISafetyActuationConfiguration() = default;

SafetyActuationConfiguration::SafetyActuationConfiguration(bool firstFlag, bool secondFlag)
    : m_firstFlag(firstFlag), m_secondFlag(secondFlag)
{
    if (m_firstFlag && !m_secondFlag) {
        m_secondFlag = true;
        DebugInfo::reportAssert(__FILE__, __LINE__);
        throw zel::assert::AssertEqualFailure<bool>("SafetyActuationConfiguration", __LINE__,
                                                    "Not allowed combination", secondFlag, true);
    }
}

} // namespace zel::exception
