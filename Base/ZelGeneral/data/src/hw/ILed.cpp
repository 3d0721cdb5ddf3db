#include "ZelGeneral/hw/ILed.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "Hw/Cprin.h"
#include "Hw/os_shell_mailbox.h"
#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/hw/LedBlinker.h"
#include "ZelGeneral/hw/ZelSemaphore.h"

namespace {

constexpr StackSize kLedStackSize{16384};
constexpr MailboxSize kMailboxSlots{100};

// The LED task: its mailbox, the semaphore that confirms the stop and the
// console LEDs as the blinker's port.
class LedTask : public LedBlinker::Port {
public:
    LedTask() : m_mailbox(nullptr), m_stopped(0, "LedStopped")
    {
        OSH_createNamedMailbox(&m_mailbox, MessageSize{sizeof(std::int32_t)}, kMailboxSlots, MailboxName{"LedMbx"},
                               MailboxName{nullptr});
        if (OSH_createTask("LedProcess", &LedTask::entry, TaskPriority::kLedProcess, kLedStackSize, this) == 0) {
            DebugInfo::reportAssert(__FILE__, __LINE__);
            m_stopped.signal();
        }
    }

    void send(std::int32_t mail) { OSH_sendMail(m_mailbox, &mail); }
    void waitStopped() { m_stopped.wait(); }

    void setLed(int led, bool on) override { Cprin_setLed(led, on); }
    void toggleLed(int led) override { Cprin_toggleLed(led); }
    bool waitForMail(std::uint32_t milliseconds, std::int32_t& mail) override
    {
        return OSH_receiveMailTimeout(m_mailbox, &mail, milliseconds);
    }
    void sleep(std::uint32_t milliseconds) override { OSH_sleep(milliseconds); }

private:
    static void entry(void* data)
    {
        LedTask* task = static_cast<LedTask*>(data);
        LedBlinker blinker(*task);
        blinker.run();
        task->m_stopped.signal();
    }

    OSH_Mailbox m_mailbox;
    ZelSemaphore m_stopped;
};

std::mutex g_mutex;
LedTask* g_task = nullptr;
// Stopped tasks are kept: their thread may still be leaving the semaphore
// when stop returns.
std::vector<std::unique_ptr<LedTask>> g_stoppedTasks;

} // namespace

namespace ILed {

void create()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_task != nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    g_task = new LedTask();
}

void setRunning()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_task == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    g_task->send(LedBlinker::kMailRunning);
}

void stop()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_task == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    g_task->send(LedBlinker::kMailStop);
    g_task->waitStopped();
    g_stoppedTasks.emplace_back(g_task);
    g_task = nullptr;
}

} // namespace ILed
