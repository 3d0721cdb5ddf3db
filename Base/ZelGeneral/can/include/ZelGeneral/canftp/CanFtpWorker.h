#ifndef ZELGENERAL_CANFTP_CANFTPWORKER_H
#define ZELGENERAL_CANFTP_CANFTPWORKER_H

#include <cstdint>
#include <deque>

#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ZelProcess.h"

// The common part of the file-transfer client and server processes: requests
// that arrive while the process waits for an answer are put aside and taken
// before the mailbox; an owner process is asked for a load/save step with a
// LoadSaveMail and its LoadSaveReplyMail awaited (without time limit).
class CanFtpWorker : public ZelProcess {
public:
    static constexpr ProcessSetup kSetup{TaskPriority::kCanFtpWorker, StackSize{0x4000}, MailboxSize{200}};

    // Created suspended; the proxy resumes it.
    CanFtpWorker(std::int32_t logicalNumber, const char* name, std::int32_t requestId);

protected:
    // The next request: the oldest put-aside one, else the next mail.
    void nextMail(ZelMail& mail);
    // Keeps a request for later.
    void putAside(const ZelMail& mail) { m_putAside.push_back(mail); }
    // Asks the owner with the mode; false (after "Process(%d) doesn't
    // exist:") when there is no such process. Mails other than the reply are
    // put aside when they are requests, else reported at reportLine.
    bool askOwner(const ProcessIdent& owner, std::int32_t mode, std::int32_t parameter, const ZelFileInfo& file,
                  LoadSaveReplyMail& reply, const char* source, std::int32_t reportLine);
    // Tells the owner a closing mode and waits for its answer.
    void tellOwner(const ProcessIdent& owner, std::int32_t mode, std::int32_t parameter, const ZelFileInfo& file,
                   const char* source, std::int32_t reportLine);
    // This program's module number.
    static std::int32_t ownModule();
    // The process of a logical number on that module.
    static ProcessIdent processOf(std::int32_t logicalNumber, std::int32_t module);
    static bool exists(const ProcessIdent& process);

private:
    std::int32_t m_requestId;
    std::deque<ZelMail> m_putAside;
};

#endif
