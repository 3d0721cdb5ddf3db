// CanStatus: the status task of one net number, "CanStatus_%d" with the net
// number (kCanStatus + net number), created held by the first Can of the
// net number and started with all other tasks. It waits for the bus driver
// to report a new bus status; the simulated bus never reports one
// (DDCanNet::superviseStatus sleeps for ever), so the task stays waiting and
// never ends.
//
// The task belongs to the net number for the rest of the program, as the
// OS shell never frees an entry of its task table: a Can made again for a
// net number after the earlier one was destroyed takes over the earlier
// one's task, and destruction leaves the task as it is. The task touches no
// CanStatus object.
#ifndef ZELGENERAL_CAN_CANSTATUS_H
#define ZELGENERAL_CAN_CANSTATUS_H

#include <cstdint>

#include "Hw/TaskSettings.h"

class CanStatus {
public:
    static constexpr StackSize kStackSize{8192};

    // Net n's status task runs n steps above the line of the status tasks.
    static constexpr TaskPriority taskPriorityOf(std::uint16_t netNumber)
    {
        return TaskPriority::kCanStatus + PriorityStep{netNumber};
    }

    explicit CanStatus(std::uint16_t netNumber);
    CanStatus(const CanStatus&) = delete;
    CanStatus& operator=(const CanStatus&) = delete;

    std::uint16_t getNetNumber() const { return m_netNumber; }
    // 0 when the task could not be created.
    std::int32_t getTaskIndex() const { return m_taskIndex; }

private:
    const std::uint16_t m_netNumber;
    const std::int32_t m_taskIndex;
};

#endif
