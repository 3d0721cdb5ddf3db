// The console task "ZelConsoleTask": takes the lines posted to its mailbox
// "ZelConsoleTaskMbx" (500 lines of at most 309 characters) one by one and
// has the console store and show them. While the console is in edit mode it
// waits, leaving the lines queued.
#ifndef HW_ZELCONSOLETASK_H
#define HW_ZELCONSOLETASK_H

#include <cstdint>

#include "Hw/TaskSettings.h"
#include "Hw/os_shell_mailbox.h"

class ZelConsole;

class ZelConsoleTask {
public:
    static constexpr std::int32_t MAIL_SIZE = 310;
    static constexpr MailboxSize MAILBOX_SLOTS{500};
    static constexpr TaskPriority kPriority = TaskPriority::kZelConsoleTask;
    static constexpr StackSize kStackSize{16384};

    // Creates the mailbox and, with createThread, the task (held until the
    // OS shell starts it).
    ZelConsoleTask(ZelConsole& console, bool createThread);
    ZelConsoleTask(const ZelConsoleTask&) = delete;
    ZelConsoleTask& operator=(const ZelConsoleTask&) = delete;

    OSH_Mailbox getMailbox() const { return m_mailbox; }
    std::int32_t getTaskIndex() const { return m_taskIndex; }

    // Waits for the next line, then while edit mode is on, and has the
    // console store it.
    void serveNextLine();

private:
    static void taskEntry(void* data);

    ZelConsole& m_console;
    OSH_Mailbox m_mailbox;
    std::int32_t m_taskIndex;
};

#endif
