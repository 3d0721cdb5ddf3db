// MailStorageReciever: the auto log's receiver of mail copies (StorageMail,
// -3). A copy is a single entry (part 0), or the first (1) or second (2)
// part of a long mail; a second part is joined to its own first part (same
// time stamp, sender and receiver) before the entry is written. While a
// first part waits, later complete entries wait in the pending queue, so
// entries are written in time-stamp order.
//
// A first part that has waited more than 10 s (signed tick difference, so
// the rule holds across the tick wrap) is written without its second part,
// framed by the lines
//   ERROR, Emptying queues <tick count>
//   (the pending entries)
//   ERROR, The following messages are not reliable
//   (the waiting first parts)
//   ERROR, Queues emptied
// A second part without its first part is a failed check and is written
// alone; a copy of another part number is a failed check and dropped.
//
// The entries go as text into the dual-file log "AutLog_1.txt" /
// "AutLog_2.txt" of 500000 bytes in all, titled "<type> no. <index + 1>
// Auto Log" ("App", "Disp", else "Unknown"). Used by one thread.
#ifndef BASE_MAILSTORAGERECIEVER_H
#define BASE_MAILSTORAGERECIEVER_H

#include <cstdint>
#include <memory>

#include "Base/DualFileHandler.h"
#include "Base/MailDataExtract.h"
#include "ZelBasic/ZelList.h"
#include "ZelGeneral/mail/StorageMail.h"

class ZelProcessBase;

class MailStorageReciever {
public:
    typedef std::uint32_t (*TickSource)();
    static constexpr std::int32_t kWaitLimitMs = 10000;
    static constexpr long kTotalSize = 500000;

    // The owner is accepted and not kept; without an extract a default one
    // is made. Null ticks: the OS shell's tick count; null clock: the
    // process-wide local clock (for the file headers).
    MailStorageReciever(ZelProcessBase* owner, IMailDataExtract* extract, TickSource ticks = nullptr,
                        zel::time::ILocalClock* clock = nullptr);
    ~MailStorageReciever();
    MailStorageReciever(const MailStorageReciever&) = delete;
    MailStorageReciever& operator=(const MailStorageReciever&) = delete;

    // A ZelMail holding a StorageMail.
    void storeMail(ZelMail& mail);
    void processQueues();
    // processQueues, then the current file closed.
    void processAndFlush();
    void writeTextLine(const ZelString& text);
    bool saveTo(ZelFile& file);
    void clearLog();

    long getPendingCount() const { return m_pending.count(); }
    long getOpenCount() const { return m_open.count(); }
    DualFileTransmitter& getTransmitter() { return *m_pTransmitter; }

    // "<type> no. <index + 1> Auto Log" of the current module.
    static ZelString makeTitle();

private:
    void completePair(const StorageMail& second);
    void writeEntry(const StorageMail& entry);
    void writeErrorLine(const ZelString& text);
    static void insertByTime(ZelList<StorageMail>& list, const StorageMail& entry);

    std::unique_ptr<IMailDataExtract> m_ownExtract;
    IMailDataExtract* m_pMailDataExtract;
    ZelList<StorageMail> m_pending;
    ZelList<StorageMail> m_open;
    std::unique_ptr<DualFileTransmitter> m_pTransmitter;
    TickSource m_ticks;
};

#endif
