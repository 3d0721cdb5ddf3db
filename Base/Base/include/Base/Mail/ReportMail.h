// ReportMail (-113): one event report, as the event reporting hands it to
// the event logs, the displays and the listeners.
//
//     offset  width  field
//     0       4      event id (default -100000)
//     4       1      state: 1 the event comes or is active, 0 it goes; any
//                    non-zero byte reads as 1
//     5       4      type: the boom 0..3 of a boom event, -1 otherwise, or
//                    any value a report with a type passes on
//
// 9 payload bytes.
#ifndef BASE_MAIL_REPORTMAIL_H
#define BASE_MAIL_REPORTMAIL_H

#include <cstdint>

#include "ZelGeneral/mail/Message.h"

class ReportMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -113;
    static constexpr std::int32_t kNoEvent = -100000;

    ReportMail() : Message(kMessageId) {}

    void setEvent(std::int32_t eventId, bool state)
    {
        m_eventId = eventId;
        m_state = state;
    }
    void getEvent(std::int32_t& eventId, bool& state) const
    {
        eventId = m_eventId;
        state = m_state;
    }
    std::int32_t getEventId() const { return m_eventId; }
    bool getState() const { return m_state; }

    // A boom 0..3 is kept, anything else becomes -1.
    void setReportType(std::int32_t type) { m_type = (type >= 0 && type <= 3) ? type : -1; }
    void setReportTypeRaw(std::int32_t type) { m_type = type; }
    void getReportTypeRaw(std::int32_t& type) const { type = m_type; }
    // The stored boom 0..3; -2 for any other stored value.
    void getReportType(std::int32_t& type) const { type = (m_type >= 0 && m_type <= 3) ? m_type : -2; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    // The fields in their payload order, for a MailFieldWriter or a
    // MailFieldReader.
    template <class Self, class Fields>
    static void mailFields(Self& self, Fields&& fields);

    bool m_state = false;
    std::int32_t m_eventId = kNoEvent;
    std::int32_t m_type = -1;
};

#endif
