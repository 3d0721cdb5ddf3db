// BaseAidProcess ("BaseAidProcess"): runs the console command lines that
// other nodes send in console command mails (id -140, payload the line as
// a text object) on this module's console
// commander (without echo, under the commander's mutex) and writes the
// outcome into its status item: 1 when the command was found and carried
// out, 2 when not.
//
// Only senders of this rig may run commands: the sender must be a process
// the process map knows, on a module that is this one or one of the
// configured control units (the active main modules and the configured
// booms of the system configuration). A mail from any other sender is
// reported as a failed check with its process id and module index, its
// line is not run, and the status item gets 2. Mails of other ids are
// dropped without a word.
#ifndef BASE_AID_BASEAIDPROCESS_H
#define BASE_AID_BASEAIDPROCESS_H

#include <cstdint>

#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/process/ZelProcess.h"

class ZelMail;

class BaseAidProcess : public ZelProcess {
public:
    static constexpr std::int32_t kLogicalNumber = -1002;
    // DBI_CONSOLE_CMD_STATUS
    static constexpr std::int32_t kStatusItem = -362;
    static constexpr ProcessSetup kSetup{TaskPriority::kBaseAidProcess, StackSize{16384}, MailboxSize{100}};
    static constexpr std::int32_t kDone = 1;
    static constexpr std::int32_t kFailed = 2;

    // The process of the logical number on this module, created held.
    BaseAidProcess(std::int32_t logicalNumber = kLogicalNumber, std::int32_t statusItemId = kStatusItem);

    // Waits for mails for ever and handles each.
    void run() override;
    // Handles one mail on the calling thread.
    void handle(ZelMail& mail);

    // A process of the map on this module or a configured control unit.
    static bool isRigSender(const ProcessIdent& sender);

private:
    std::int32_t m_statusItemId;
};

#endif
