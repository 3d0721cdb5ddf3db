#include "HelvikBase/HvkMessages.h"

#include "HelvikBase/HvkProtocol.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

const char kHvkMessagesSource[] = "HelvikBase/Source/HvkMessages";

bool isPlainCommandHvk(std::int32_t command)
{
    return command == hvk::kClientConnected || command == hvk::kClientLost || command == 0x30 ||
           command == 0x31 || command == 0x32 || command == 0x39 || command == 0x3a;
}

} // namespace

HvkReqMsg::~HvkReqMsg() = default;

bool HvkReqMsg::setCommand(std::int32_t command)
{
    if (command >= 1 && command <= 254) {
        m_command = command;
        return true;
    }
    m_command = 0;
    return false;
}

void HvkReqMsg::write(ZelMail& mail) const
{
    if (m_command < 0 || m_command > 255) {
        DebugInfo::reportAssertValue(kHvkMessagesSource, __LINE__, m_command);
        mail.putShort(0);
        return;
    }
    mail.putShort(static_cast<std::int16_t>(m_command));
    if (isPlainCommandHvk(m_command)) {
        return;
    }
    if (m_command == 0x33 || m_command == 0x34) {
        mail.putObject(m_text);
        if (m_command == 0x34) {
            mail.putByte(m_extra);
        }
        return;
    }
    DebugInfo::reportAssertValue(kHvkMessagesSource, __LINE__, m_command);
    mail.putShort(0);
}

void HvkReqMsg::read(ZelMail& mail)
{
    m_command = static_cast<std::uint16_t>(mail.getShort());
    if (isPlainCommandHvk(m_command)) {
        return;
    }
    if (m_command == 0x33 || m_command == 0x34) {
        mail.getObject(m_text);
        if (m_command == 0x34) {
            m_extra = mail.getByte();
        }
        return;
    }
    DebugInfo::reportAssertValue(kHvkMessagesSource, __LINE__, m_command);
    m_command = 0;
}

HvkSignalReqMsg::~HvkSignalReqMsg() = default;

bool HvkSignalReqMsg::setNet(std::int32_t net)
{
    const std::int16_t low = static_cast<std::int16_t>(static_cast<std::uint16_t>(net & 0xffff));
    if (low >= -1 && low <= 1) {
        m_net = low;
        return true;
    }
    m_net = 0;
    return false;
}

bool HvkSignalReqMsg::setNode(std::int32_t node)
{
    const std::int16_t low = static_cast<std::int16_t>(static_cast<std::uint16_t>(node & 0xffff));
    if (low >= -1) {
        m_node = low;
        return true;
    }
    m_node = 0;
    return false;
}

bool HvkSignalReqMsg::setName(const ZelString& name)
{
    if (name.getLength() >= 1 && name.getLength() <= 127) {
        m_text = name;
        return true;
    }
    m_text.clear();
    return false;
}

void HvkSignalReqMsg::write(ZelMail& mail) const
{
    switch (m_command) {
    case 0x35:
    case 0x36:
    case 0x37:
    case 0x38:
        mail.putShort(static_cast<std::int16_t>(m_command));
        mail.putShort(m_net);
        mail.putShort(m_node);
        mail.putByte(static_cast<std::uint8_t>(m_type));
        mail.putObject(m_text);
        if (m_command == 0x35) {
            mail.putByte(m_lockByte);
        } else if (m_command == 0x38) {
            mail.putDouble(m_value);
        }
        return;
    case 0x39:
    case 0x40:
    case 0x41:
        mail.putShort(static_cast<std::int16_t>(m_command));
        return;
    case 0x3b:
        mail.putShort(static_cast<std::int16_t>(m_command));
        mail.putObject(m_text);
        mail.putLong(m_instance);
        mail.putByte(static_cast<std::uint8_t>(m_type));
        return;
    default:
        DebugInfo::reportAssertValue(kHvkMessagesSource, __LINE__, m_command);
        mail.putShort(0);
        return;
    }
}

void HvkSignalReqMsg::read(ZelMail& mail)
{
    m_command = static_cast<std::uint16_t>(mail.getShort());
    switch (m_command) {
    case 0x35:
    case 0x36:
    case 0x37:
    case 0x38:
        m_net = mail.getShort();
        m_node = mail.getShort();
        m_type = mail.getByte();
        mail.getObject(m_text);
        if (m_command == 0x35) {
            m_lockByte = mail.getByte();
        } else if (m_command == 0x38) {
            m_value = static_cast<float>(mail.getDouble());
        }
        break;
    case 0x39:
    case 0x40:
    case 0x41:
        break;
    case 0x3b:
        mail.getObject(m_text);
        m_instance = mail.getLong();
        m_type = mail.getByte();
        break;
    default:
        DebugInfo::reportAssertValue(kHvkMessagesSource, __LINE__, m_command);
        m_command = 0;
        break;
    }
    m_boomMask = hvk::boomMaskOfType(m_type);
}

HvkSetTransmitSyncReqMsg::HvkSetTransmitSyncReqMsg() : HvkReqMsg(hvk::kTransmitSyncReqMail)
{
    m_command = 0x3e;
}

HvkSetTransmitSyncReqMsg::~HvkSetTransmitSyncReqMsg() = default;

bool HvkSetTransmitSyncReqMsg::setFrequency(std::uint8_t frequency)
{
    if (frequency < 16) {
        m_frequency = frequency;
        return true;
    }
    m_frequency = 1;
    return false;
}

void HvkSetTransmitSyncReqMsg::write(ZelMail& mail) const
{
    if (m_command != 0x3e) {
        DebugInfo::reportAssertValue(kHvkMessagesSource, __LINE__, m_command);
        mail.putShort(0);
        return;
    }
    mail.putShort(0x3e);
    mail.putBool(m_sync);
    mail.putBool(m_piggyback);
    mail.putByte(m_frequency);
}

void HvkSetTransmitSyncReqMsg::read(ZelMail& mail)
{
    m_command = static_cast<std::uint16_t>(mail.getShort());
    if (m_command != 0x3e) {
        DebugInfo::reportAssertValue(kHvkMessagesSource, __LINE__, m_command);
        m_command = 0;
        return;
    }
    m_sync = mail.getBool();
    m_piggyback = mail.getBool();
    m_frequency = mail.getByte();
}

HvkRespMsg::~HvkRespMsg() = default;

bool HvkRespMsg::setStatus(std::uint8_t status)
{
    if (status >= hvk::kStatusReady && status <= hvk::kStatusCnfFileReceived) {
        m_status = status;
        return true;
    }
    return false;
}

void HvkRespMsg::write(ZelMail& mail) const
{
    if (m_code < 0 || m_code > 255) {
        DebugInfo::reportAssertValue(kHvkMessagesSource, __LINE__, m_code);
        mail.putShort(0);
        return;
    }
    mail.putShort(static_cast<std::int16_t>(m_code));
    switch (m_code) {
    case 0xb0:
        mail.putByte(m_status);
        return;
    case 0xb4:
        mail.putObject(m_text);
        mail.putByte(m_result);
        return;
    case 0xb5:
    case 0xb8:
        mail.putByte(m_result);
        return;
    case 0xb9:
        return;
    default:
        DebugInfo::reportAssertValue(kHvkMessagesSource, __LINE__, m_code);
        mail.putShort(0);
        return;
    }
}

void HvkRespMsg::read(ZelMail& mail)
{
    m_code = static_cast<std::uint16_t>(mail.getShort());
    switch (m_code) {
    case 0xb0:
        m_status = mail.getByte();
        return;
    case 0xb4:
        mail.getObject(m_text);
        m_result = mail.getByte();
        return;
    case 0xb5:
    case 0xb8:
        m_result = mail.getByte();
        return;
    case 0xb9:
        return;
    default:
        DebugInfo::reportAssertValue(kHvkMessagesSource, __LINE__, m_code);
        m_code = 0;
        return;
    }
}

HvkGenRespMsg::~HvkGenRespMsg() = default;

void HvkGenRespMsg::write(ZelMail& mail) const
{
    mail.putWord(m_count);
    mail.putShort(m_failed ? 1 : 0);
    mail.putShort(m_code);
}

void HvkGenRespMsg::read(ZelMail& mail)
{
    m_count = mail.getWord();
    m_failed = mail.getShort() > 0;
    m_code = static_cast<std::uint8_t>(mail.getShort() & 0xff);
}
