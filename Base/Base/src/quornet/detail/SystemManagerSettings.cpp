#include "Base/quornet/detail/SystemManagerSettings.h"

#include <string>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"

namespace zel::quornet::detail {

namespace {

constexpr std::int32_t kNoContextProcess = -3;

} // namespace

void SystemManagerSettings::init(TaskPriority threadPrio, const std::int32_t& processId,
                                 zel::datapoint::IGroup* pEventLogGroup)
{
    if (m_initialised) {
        throw zel::exception::IllegalStateException(m_source, __LINE__, std::string("Already initialized"));
    }
    if (static_cast<int>(threadPrio) <= 0) {
        throw zel::assert::AssertGreaterFailure<int>(m_source, __LINE__, "threadPrio", static_cast<int>(threadPrio), 0);
    }
    if (processId == kNoContextProcess) {
        throw zel::assert::AssertNotEqualFailure<std::int32_t>(m_source, __LINE__, "processId", processId,
                                                                kNoContextProcess);
    }
    zel::assert::assertNotNull(pEventLogGroup, "pEventLogGroup", m_source, __LINE__);
    m_threadPrio = threadPrio;
    m_processId = processId;
    m_eventLogGroup = pEventLogGroup;
    m_useDummy = false;
    m_initialised = true;
}

void SystemManagerSettings::initDummy()
{
    m_useDummy = true;
    m_initialised = true;
}

void SystemManagerSettings::check() const
{
    if (!m_initialised) {
        throw zel::exception::IllegalStateException(m_source, __LINE__, std::string("Not initialized"));
    }
}

} // namespace zel::quornet::detail
