// zel::quornet::detail::SystemManagerSettings: what the start-up hands the
// system node manager and the system peer manager before either is made:
// the parameters of the manager's active context, or that the network is
// off and the manager is the dummy.
//   init       once: threadPrio above 0 (AssertGreaterFailure "threadPrio"),
//              a process id other than -3 (AssertNotEqualFailure
//              "processId"), a log (AssertNotNullFailure
//              "pEventLogGroup"); a second init throws IllegalStateException
//              "Already initialized"; a failed check stores nothing
//   initDummy  the dummy from now on; allowed at any time
//   check      IllegalStateException "Not initialized" before either
// source names the class in the reports.
#ifndef BASE_QUORNET_DETAIL_SYSTEMMANAGERSETTINGS_H
#define BASE_QUORNET_DETAIL_SYSTEMMANAGERSETTINGS_H

#include <cstdint>

#include "Hw/TaskPriorities.h"

namespace zel {
namespace datapoint {
class IGroup;
}
namespace quornet::detail {

class SystemManagerSettings {
public:
    explicit SystemManagerSettings(const char* source) : m_source(source) {}

    void init(TaskPriority threadPrio, const std::int32_t& processId, zel::datapoint::IGroup* pEventLogGroup);
    void initDummy();
    void check() const;

    bool useDummy() const { return m_useDummy; }
    TaskPriority threadPrio() const { return m_threadPrio; }
    std::int32_t processId() const { return m_processId; }
    zel::datapoint::IGroup* eventLogGroup() const { return m_eventLogGroup; }

private:
    const char* m_source;
    bool m_initialised = false;
    bool m_useDummy = false;
    TaskPriority m_threadPrio = TaskPriority{1};
    std::int32_t m_processId = -3;
    zel::datapoint::IGroup* m_eventLogGroup = nullptr;
};

} // namespace quornet::detail
} // namespace zel

#endif
