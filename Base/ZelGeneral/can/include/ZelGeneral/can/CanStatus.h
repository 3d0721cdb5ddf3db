// CanStatus: the status task of one net, "CanStatus_%d" with the net
// number (priority 6 + net number), created held by the net's Can and
// started with all other tasks. It waits for the bus driver to report a
// new bus status; the simulated bus never reports one
// (DDCanNet::superviseStatus sleeps for ever), so the task stays waiting.
//
// Destruction releases a task that is still held and waits until it has
// gone into the driver's supervision, which no longer touches this object.
#ifndef ZELGENERAL_CAN_CANSTATUS_H
#define ZELGENERAL_CAN_CANSTATUS_H

#include <atomic>
#include <cstdint>

class CanStatus {
public:
    static constexpr std::int32_t kBasePriority = 6;
    static constexpr std::uint32_t kStackSize = 8192;

    explicit CanStatus(std::uint16_t netNumber);
    ~CanStatus();
    CanStatus(const CanStatus&) = delete;
    CanStatus& operator=(const CanStatus&) = delete;

    std::uint16_t getNetNumber() const { return m_netNumber; }
    // 0 when the task could not be created.
    std::int32_t getTaskIndex() const { return m_taskIndex; }

private:
    static void taskEntry(void* data);

    const std::uint16_t m_netNumber;
    std::atomic<bool> m_supervising;
    std::int32_t m_taskIndex;
};

#endif
