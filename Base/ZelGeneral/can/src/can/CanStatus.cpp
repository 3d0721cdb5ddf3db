#include "ZelGeneral/can/CanStatus.h"

#include <cstdio>

#include "Hw/DDCanNet.h"
#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"

namespace {

constexpr std::uint32_t kPollMs = 1;

} // namespace

CanStatus::CanStatus(std::uint16_t netNumber) : m_netNumber(netNumber), m_supervising(false), m_taskIndex(0)
{
    char name[32];
    std::snprintf(name, sizeof name, "CanStatus_%d", static_cast<int>(netNumber));
    m_taskIndex = OSH_createTask(name, &CanStatus::taskEntry, kBasePriority + netNumber, kStackSize, this, false);
}

CanStatus::~CanStatus()
{
    if (m_taskIndex != 0) {
        OSH_resumeTask(m_taskIndex);
        while (!m_supervising.load()) {
            OSH_sleep(kPollMs);
        }
    }
}

void CanStatus::taskEntry(void* data)
{
    // The last touch of the object.
    static_cast<CanStatus*>(data)->m_supervising = true;
    DDCanNet::superviseStatus();
}
