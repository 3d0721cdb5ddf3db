#include "Base/iotable/CanConnectMessage.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/ZelMail.h"

CanConnectMessage::CanConnectMessage() : Message(kMessageId), m_connect(false), m_header() {}

CanConnectMessage::~CanConnectMessage() = default;

bool CanConnectMessage::set(bool connect, const CanMailHeader& header)
{
    if (header.net > 0xFF) {
        ZEL_REPORT_ASSERT_VALUE(header.net);
        return false;
    }
    if (header.functionCode > 0xFF) {
        ZEL_REPORT_ASSERT_VALUE(header.functionCode);
        return false;
    }
    m_connect = connect;
    m_header = header;
    return true;
}

void CanConnectMessage::write(ZelMail& mail) const
{
    mail.putByte(m_connect ? 1 : 0);
    mail.putByte(static_cast<std::uint8_t>(m_header.functionCode));
    mail.putByte(m_header.isBroadcast() ? 1 : 0);
    mail.putLong(m_header.module);
    mail.putByte(static_cast<std::uint8_t>(m_header.net));
}

void CanConnectMessage::read(ZelMail& mail)
{
    m_connect = mail.getByte() != 0;
    m_header.functionCode = mail.getByte();
    m_header.broadcast = mail.getByte() != 0 ? 1 : 0;
    m_header.module = mail.getLong();
    m_header.net = mail.getByte();
}
