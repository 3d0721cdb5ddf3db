#include "canopen/SdoLink.h"

#include <cstring>

#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/ICanService.h"

namespace zel::can_open {

namespace sdo {

std::uint16_t indexOf(const CanMail& mail)
{
    return zel::bytes::load16(mail.data + 1);
}

std::uint8_t subIndexOf(const CanMail& mail)
{
    return mail.data[3];
}

bool isObject(const CanMail& mail, std::uint16_t index, std::uint8_t subIndex)
{
    return indexOf(mail) == index && subIndexOf(mail) == subIndex;
}

bool isAnswer(const CanMail& answer, std::uint16_t index, std::uint8_t subIndex, std::uint8_t command,
              std::uint8_t mask)
{
    return (answer.data[0] & mask) == command && isObject(answer, index, subIndex);
}

std::uint16_t lengthOf(const CanMail& mail)
{
    return mail.length > CanMail::kMaxData ? CanMail::kMaxData : mail.length;
}

std::int32_t segmentBytesOf(const CanMail& segment)
{
    return kSegmentBytes - ((segment.data[0] >> 1) & 7);
}

bool isLastSegment(const CanMail& segment)
{
    return (segment.data[0] & 1) != 0;
}

} // namespace sdo

SdoLink::SdoLink(zel::can::ICanService& service, const CanMailHeader& sendHeader)
    : m_service(service), m_mail(sendHeader)
{
}

void SdoLink::setHeader(const CanMailHeader& header)
{
    static_cast<CanMailHeader&>(m_mail) = header;
}

void SdoLink::clearData()
{
    std::memset(m_mail.data, 0, sizeof m_mail.data);
}

void SdoLink::send(std::uint16_t length)
{
    m_mail.length = length;
    m_service.send(m_mail, false);
}

void SdoLink::sendObject(std::uint8_t command, std::uint16_t index, std::uint8_t subIndex, std::uint32_t value,
                         std::uint16_t length)
{
    m_mail.data[0] = command;
    zel::bytes::store16(m_mail.data + 1, index);
    m_mail.data[3] = subIndex;
    zel::bytes::store32(m_mail.data + 4, value);
    send(length);
}

void SdoLink::sendCommand(std::uint8_t command)
{
    clearData();
    m_mail.data[0] = command;
    send(CanMail::kMaxData);
}

void SdoLink::sendAbort(std::uint16_t index, std::uint8_t subIndex, std::uint32_t code)
{
    sendObject(sdo::kAbort, index, subIndex, code, CanMail::kMaxData);
}

void SdoLink::sendSegment(std::uint8_t toggle, const unsigned char* bytes, std::int32_t offset, std::int32_t count)
{
    const std::int32_t bytesLeft = count - offset;
    const std::int32_t sentBytes = bytesLeft < sdo::kSegmentBytes ? bytesLeft : sdo::kSegmentBytes;
    m_mail.data[0] = toggle;
    if (offset + sentBytes >= count) {
        m_mail.data[0] |= static_cast<std::uint8_t>(((sdo::kSegmentBytes - sentBytes) << 1) | 1);
    }
    std::memcpy(m_mail.data + 1, bytes + offset, static_cast<std::size_t>(sentBytes));
    send(CanMail::kMaxData);
}

bool SdoLink::fits(std::int64_t size, std::int32_t room, std::uint16_t index, std::uint8_t subIndex,
                   const char* source, std::int32_t line)
{
    if (size <= room) {
        return true;
    }
    DebugInfo::reportAssertValue(source, line, static_cast<std::int32_t>(size));
    sendAbort(index, subIndex, sdo::kAbortOutOfMemory);
    return false;
}

bool SdoLink::takeSegment(const CanMail& segment, unsigned char* buffer, std::int32_t room, std::int32_t& received,
                          std::uint16_t index, std::uint8_t subIndex, const char* source, std::int32_t line)
{
    const std::int32_t bytes = sdo::segmentBytesOf(segment);
    if (!fits(received + bytes, room, index, subIndex, source, line)) {
        return false;
    }
    std::memcpy(buffer + received, segment.data + 1, static_cast<std::size_t>(bytes));
    received += bytes;
    return true;
}

bool SdoLink::requestObject(std::uint8_t command, std::uint16_t index, std::uint8_t subIndex, std::uint32_t value,
                            std::uint16_t length, std::uint32_t milliseconds, CanMail& answer)
{
    sendObject(command, index, subIndex, value, length);
    return receive(answer, milliseconds);
}

bool SdoLink::receive(CanMail& mail, std::uint32_t milliseconds)
{
    return m_service.receiveTimeout(mail, milliseconds);
}

void SdoLink::drain()
{
    CanMail dropped;
    while (m_service.tryReceive(dropped)) {
    }
}

} // namespace zel::can_open
