/*
 * Carries a connect flag and a CAN mail header as a message. set() checks and stores the values,
 * and write() and read() both go through mailFields(), so the order and widths in the mail cannot
 * drift apart.
 */
#include "Base/iotable/CanConnectMessage.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/MailFields.h"
#include "ZelGeneral/mail/ZelMail.h"

CanConnectMessage::CanConnectMessage() : Message(kMessageId), m_connect(false), m_header() {}

CanConnectMessage::~CanConnectMessage() = default;

bool CanConnectMessage::set(bool connect, const CanMailHeader& header)
{
    // The net travels as one byte: 0x100 would arrive as 0, so it is refused before any member
    // changes.
    if (header.net > 0xFF) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, header.net);
        return false;
    }
    if (header.functionCode > 0xFF) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, header.functionCode);
        return false;
    }
    m_connect = connect;
    m_header = header;
    return true;
}

template <class Self, class Fields>
void CanConnectMessage::mailFields(Self& self, Fields&& fields)
{
    using zel::mail::mailAs;
    // Reordering or resizing a field changes the mail format for both directions at once.
    fields(self.m_connect, mailAs<std::uint8_t>(self.m_header.functionCode), mailAs<bool>(self.m_header.broadcast),
           self.m_header.module, mailAs<std::uint8_t>(self.m_header.net));
}

void CanConnectMessage::write(ZelMail& mail) const { mailFields(*this, zel::mail::MailFieldWriter(mail)); }

void CanConnectMessage::read(ZelMail& mail) { mailFields(*this, zel::mail::MailFieldReader(mail)); }
