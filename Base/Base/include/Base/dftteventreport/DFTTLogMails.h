// The mails between a reader and the DFTT event log process.
//
//   DFTTLogRequestMail  -153  entry id, count, request type (32-bit each,
//                             little-endian); type 2 and 0, 0 when new
//   DFTTLogEntryMail    -154  one DFTTEventEntry in its 41-byte form
//   DFTTEndOfLogMail    -155  no payload
//   monitor reset       -156  a bare mail with this id (kMonitorResetMailId)
//
// Request types: 0 all, 1 first count, 2 last count, 3 count after (before,
// with a negative count) the entry id, 4 live reporting on, 5 export, 6 live
// reporting off.
#ifndef BASE_DFTTEVENTREPORT_DFTTLOGMAILS_H
#define BASE_DFTTEVENTREPORT_DFTTLOGMAILS_H

#include <cstdint>

#include "Base/dftteventreport/DFTTEventEntry.h"
#include "Base/eventreport/EventLogMails.h"
#include "ZelGeneral/mail/EmptyMail.h"
#include "ZelGeneral/mail/Message.h"

namespace zel::dftteventreport {

constexpr std::int32_t kMonitorResetMailId = -156;

// The request of the module events: the event report's request layout
// (EventLogMails.h), the entry id in the place of the from-id.
class DFTTLogRequestMail : public zel::eventreport::LogRequestMail {
public:
    static constexpr std::int32_t kMessageId = -153;

    DFTTLogRequestMail();
    DFTTLogRequestMail(std::int32_t type, std::int32_t count, std::int32_t entryId);

    void getRequest(std::int32_t& type, std::int32_t& count, std::int32_t& entryId) const;
};

class DFTTLogEntryMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -154;

    DFTTLogEntryMail();

    void setEntry(const DFTTEventEntry& entry) { m_entry.assign(entry); }
    const DFTTEventEntry& getEntry() const { return m_entry; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    DFTTEventEntry m_entry;
};

class DFTTEndOfLogMail : public EmptyMail {
public:
    static constexpr std::int32_t kMessageId = -155;

    DFTTEndOfLogMail() : EmptyMail(kMessageId) {}
};

} // namespace zel::dftteventreport

#endif
