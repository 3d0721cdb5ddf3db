// DatabaseUpSender: the task "DatabaseUpSender" (priority 32) with which a
// module that this program plays takes part in the start-up of the global
// database: it sends the module's "database up" message (function code 7,
// no data) every 200 ms until the master's "database started" (from module
// 0) arrives, then ends.
//
// The task is created held and starts with all other tasks; it lives to the
// end of the program.
#ifndef HELVIKBASE_DATABASEUPSENDER_H
#define HELVIKBASE_DATABASEUPSENDER_H

#include <atomic>
#include <cstdint>

#include "Hw/os_shell_mailbox.h"
#include "ZelGeneral/process/ProcessSetup.h"
#include "ZelGeneral/task/Task.h"

class ICanAccess;

namespace zel::hw {
class IOsShell;
} // namespace zel::hw

class DatabaseUpSender : public Task {
public:
    static constexpr ProcessSetup kSetup{TaskPriority::kDatabaseUpSender, StackSize{16384}};
    static constexpr std::uint32_t kUpInterval = 200;
    static constexpr std::int32_t kMasterModule = 0;

    // Sends as the module through the CAN access; the shell (null: the
    // program's) creates the task and its mailbox "DatabaseUpMbx".
    DatabaseUpSender(std::int32_t module, ICanAccess& can, zel::hw::IOsShell* shell = nullptr);

    void run() override;
    // Whether "database started" has arrived.
    bool isDone() const { return m_done.load(); }

private:
    void sendUp();

    const std::int32_t m_module;
    ICanAccess& m_can;
    zel::hw::IOsShell& m_shell;
    OSH_Mailbox m_mailbox = nullptr;
    std::atomic<bool> m_done{false};
};

#endif
