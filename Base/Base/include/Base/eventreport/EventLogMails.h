// The mails between a reader and the event log process.
//
//   LogRequestMail  -116  from-id, count, type (each 32-bit, little-endian)
//   LogEntryMail    -117  one EventEntry in its 46-byte form
//   EndOfLogMail    -118  no payload
//
// Request types: 0 every entry; 1 count entries from the oldest (ends a
// subscription); 2 the newest count entries; 3 count entries after from-id
// (ends a subscription); a negative count reads backwards. 4 subscribes to
// new entries; 5 writes the export file; 6 ends the subscription; 7 sets the
// pacing (from-id: pause in ms, count: entry mails between pauses); above 7
// is ignored. Every listing ends with an EndOfLogMail.
#ifndef BASE_EVENTREPORT_EVENTLOGMAILS_H
#define BASE_EVENTREPORT_EVENTLOGMAILS_H

#include <cstdint>

#include "Base/eventreport/EventEntry.h"
#include "ZelGeneral/mail/EmptyMail.h"
#include "ZelGeneral/mail/Message.h"

namespace zel::eventreport {

class LogRequestMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -116;

    // Type 2, count 0, from-id 0.
    LogRequestMail();
    LogRequestMail(std::int32_t type, std::int32_t count, std::int32_t fromId);

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    std::int32_t getType() const { return m_type; }
    std::int32_t getCount() const { return m_count; }
    std::int32_t getFromId() const { return m_fromId; }
    // Type 7: the pause (from-id) and the interval (count); any other type
    // gives 0 and 0 and a failed check with the type.
    void getPacing(std::int32_t& pause, std::int32_t& interval) const;

protected:
    // A request of the same layout under another message id.
    LogRequestMail(std::int32_t messageId, std::int32_t type, std::int32_t count, std::int32_t fromId);

private:
    // The fields in their payload order, for a MailFieldWriter or a
    // MailFieldReader.
    template <class Self, class Fields>
    static void mailFields(Self& self, Fields&& fields);

    std::int32_t m_fromId;
    std::int32_t m_count;
    std::int32_t m_type;
};

class LogEntryMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -117;

    LogEntryMail();

    void setEntry(const EventEntry& entry) { m_entry = entry; }
    const EventEntry& getEntry() const { return m_entry; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    EventEntry m_entry;
};

class EndOfLogMail : public EmptyMail {
public:
    static constexpr std::int32_t kMessageId = -118;

    EndOfLogMail() : EmptyMail(kMessageId) {}
};

} // namespace zel::eventreport

#endif
