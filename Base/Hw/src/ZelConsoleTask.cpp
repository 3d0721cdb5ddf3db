#include "Hw/ZelConsoleTask.h"

#include "Hw/ZelConsole.h"
#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"

namespace {
constexpr std::uint32_t kEditModePollMs = 100;
constexpr std::uint32_t kNoMailboxPauseMs = 1000;
}

ZelConsoleTask::ZelConsoleTask(ZelConsole& console, bool createThread)
    : m_console(console), m_mailbox(nullptr), m_taskIndex(0)
{
    OSH_createMailbox(&m_mailbox, MessageSize{MAIL_SIZE}, MAILBOX_SLOTS, MailboxName{"ZelConsoleTaskMbx"});
    if (createThread) {
        m_taskIndex = OSH_createTask("ZelConsoleTask", &ZelConsoleTask::taskEntry, kPriority, kStackSize, this);
    }
}

void ZelConsoleTask::taskEntry(void* data)
{
    ZelConsoleTask* task = static_cast<ZelConsoleTask*>(data);
    for (;;) {
        task->serveNextLine();
    }
}

void ZelConsoleTask::serveNextLine()
{
    char line[MAIL_SIZE];
    if (!OSH_receiveMailTimeout(m_mailbox, line, OSH_INFINITE)) {
        // No mailbox (the shell's table was full): reported there; nothing to
        // serve, and no busy loop.
        OSH_sleep(kNoMailboxPauseMs);
        return;
    }
    line[MAIL_SIZE - 1] = '\0';
    while (m_console.isEditMode()) {
        OSH_sleep(kEditModePollMs);
    }
    m_console.storeLine(line);
}
