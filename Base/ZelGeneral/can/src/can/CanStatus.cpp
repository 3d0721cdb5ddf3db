#include "ZelGeneral/can/CanStatus.h"

#include <cstdio>
#include <map>
#include <mutex>

#include "Hw/DDCanNet.h"
#include "Hw/os_shell_tasks.h"

namespace {

void statusTaskEntry(void*)
{
    DDCanNet::superviseStatus();
}

// The status task of a net number, created on its first request; 0 while
// it could not be created.
std::int32_t statusTaskOf(std::uint16_t netNumber)
{
    static std::mutex mutex;
    // Never destroyed: a Can may be made until the very end.
    static std::map<std::uint16_t, std::int32_t>* const tasks = new std::map<std::uint16_t, std::int32_t>();
    std::lock_guard<std::mutex> lock(mutex);
    std::int32_t& task = (*tasks)[netNumber];
    if (task == 0) {
        char name[32];
        std::snprintf(name, sizeof name, "CanStatus_%d", static_cast<int>(netNumber));
        task = OSH_createTask(name, &statusTaskEntry, CanStatus::taskPriorityOf(netNumber), CanStatus::kStackSize,
                              nullptr, false);
    }
    return task;
}

} // namespace

CanStatus::CanStatus(std::uint16_t netNumber) : m_netNumber(netNumber), m_taskIndex(statusTaskOf(netNumber)) {}
