// zel::autolog::AutoLogProcess: the process form of the auto log
// ("AutoLogProcess", id -30 / -31 on module types 0 / 1, -2 elsewhere, 100
// mails). Once a second it serves its mailbox and then writes what its
// MailStorageReciever's queues allow and closes the log file:
//   -3   a mail copy: to the receiver;
//   -12  a load/save order, answered with a LoadSaveReplyMail:
//        1 both log files merged into the order's RAM-disk file: 1, else 4;
//        3 that RAM-disk file removed: 0, else 4;
//        4 the log emptied: 0;
//        any other command: 4 and a failed check;
//        a file that is not on the RAM disk: a failed check and 4;
//   other mails: a failed check, dropped.
#ifndef BASE_AUTOLOG_AUTOLOGPROCESS_H
#define BASE_AUTOLOG_AUTOLOGPROCESS_H

#include <cstdint>
#include <memory>

#include "Base/MailStorageReciever.h"
#include "ZelGeneral/process/ZelProcess.h"

class LoadSaveMail;

namespace zel::autolog {

class AutoLogProcess : public ZelProcess {
public:
    static constexpr std::uint32_t kPollIntervalMs = 1000;

    // The extract (may be null) is not owned; ticks and clock as the
    // receiver takes them.
    explicit AutoLogProcess(IMailDataExtract* extract, MailStorageReciever::TickSource ticks = nullptr,
                            zel::time::ILocalClock* clock = nullptr);

    void run() override;
    // Serves every waiting mail without blocking, then flushes the log.
    void processMails();

    MailStorageReciever& getReceiver();

    // The auto log's process id on the current module type.
    static std::int32_t processIdForModule();
    // The result of one load/save order (shared with the service form).
    static std::int32_t serveLoadSave(MailStorageReciever& receiver, const LoadSaveMail& order);

private:
    IMailDataExtract* m_pMailDataExtract;
    MailStorageReciever::TickSource m_ticks;
    zel::time::ILocalClock* m_clock;
    std::unique_ptr<MailStorageReciever> m_receiver;
};

} // namespace zel::autolog

#endif
