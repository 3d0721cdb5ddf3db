#include "TaskTable.h"

#include <atomic>

namespace zel::os {

namespace {
TaskEntry g_tasks[OSH_MAX_TASKS];
std::atomic<std::int32_t> g_nextFree{1};
} // namespace

TaskEntry& taskEntry(std::int32_t index)
{
    return g_tasks[index];
}

std::int32_t nextFreeTaskIndex()
{
    return g_nextFree.load(std::memory_order_acquire);
}

void appendTaskEntry()
{
    g_nextFree.fetch_add(1, std::memory_order_release);
}

} // namespace zel::os
