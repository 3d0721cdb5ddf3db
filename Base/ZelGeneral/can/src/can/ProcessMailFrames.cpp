#include "ZelGeneral/can/ProcessMailFrames.h"

#include <algorithm>

#include "ZelGeneral/mail/ZelMail.h"

namespace {

std::int32_t signExtend(std::uint32_t value, int bits)
{
    const std::uint32_t sign = 1u << (bits - 1);
    const std::uint32_t mask = (1u << bits) - 1u;
    value &= mask;
    return static_cast<std::int32_t>(value ^ sign) - static_cast<std::int32_t>(sign);
}

std::uint8_t bits(std::int32_t value, int shift, std::uint32_t mask)
{
    return static_cast<std::uint8_t>((static_cast<std::uint32_t>(value) >> shift) & mask);
}

CanMail frame(std::uint16_t functionCode, std::int32_t senderModule, std::uint16_t length)
{
    CanMail mail;
    mail.net = ProcessMailFrames::kNet;
    mail.functionCode = functionCode;
    mail.broadcast = 0;
    mail.module = senderModule;
    mail.length = length;
    return mail;
}

} // namespace

std::uint8_t ProcessMailAck::toByte() const
{
    return static_cast<std::uint8_t>((ok ? 1u : 0u) | (start ? 2u : 0u) | ((sequence & 0x3Fu) << 2));
}

ProcessMailAck ProcessMailAck::fromByte(std::uint8_t byte)
{
    return ProcessMailAck{(byte & 1u) != 0, (byte & 2u) != 0, static_cast<std::uint8_t>(byte >> 2)};
}

CanMailHeader ProcessMailFrames::key(std::uint16_t functionCode, std::int32_t senderModule)
{
    return CanMailHeader(kNet, functionCode, false, senderModule);
}

bool ProcessMailFrames::fitsStartFrame(const ZelMail& mail)
{
    const auto within = [](std::int32_t value, std::int32_t low, std::int32_t high) {
        return value >= low && value <= high;
    };
    const auto fits = [&](const ProcessIdent& ident, std::int32_t lowestInstance) {
        return within(ident.getProcessId(), -2048, 2047) && within(ident.getInstance(), lowestInstance, 15) &&
               within(ident.getModuleIndex(), 0, 15);
    };
    // A sender that takes no answer names no instance (-1); it travels as
    // its low four bits.
    return fits(mail.getSender(), kNoSenderInstance) && fits(mail.getReceiver(), 0) &&
           within(mail.getMsgId(), -32768, 32767) && within(mail.getPayloadSize(), 0, ZelMail::kPayloadSize);
}

CanMail ProcessMailFrames::makeStart(const ZelMail& mail, std::int32_t senderModule)
{
    const ProcessIdent sender = mail.getSender();
    const ProcessIdent receiver = mail.getReceiver();
    CanMail start = frame(kStartCode, senderModule, kStartLength);
    start.data[0] = bits(mail.getPayloadSize(), 0, 0xFF);
    start.data[1] = static_cast<std::uint8_t>(bits(sender.getProcessId(), 8, 0x0F) |
                                              (bits(receiver.getProcessId(), 8, 0x0F) << 4));
    start.data[2] = bits(sender.getProcessId(), 0, 0xFF);
    start.data[3] = bits(receiver.getProcessId(), 0, 0xFF);
    start.data[4] = static_cast<std::uint8_t>(bits(sender.getInstance(), 0, 0x0F) |
                                              (bits(sender.getModuleIndex(), 0, 0x0F) << 4));
    start.data[5] = static_cast<std::uint8_t>(bits(receiver.getInstance(), 0, 0x0F) |
                                              (bits(receiver.getModuleIndex(), 0, 0x0F) << 4));
    start.data[6] = bits(mail.getMsgId(), 8, 0xFF);
    start.data[7] = bits(mail.getMsgId(), 0, 0xFF);
    return start;
}

ProcessIdent ProcessMailFrames::receiverOf(const CanMail& frame)
{
    const std::uint8_t* d = frame.data;
    return ProcessIdent(signExtend((static_cast<std::uint32_t>(d[1] >> 4) << 8) | d[3], 12), d[5] & 0x0F, d[5] >> 4);
}

bool ProcessMailFrames::unpackStart(const CanMail& frame, ZelMail& mail)
{
    if (frame.functionCode != kStartCode || frame.length != kStartLength || frame.data[0] > ZelMail::kPayloadSize) {
        return false;
    }
    const std::uint8_t* d = frame.data;
    const std::int32_t senderId = signExtend((static_cast<std::uint32_t>(d[1] & 0x0Fu) << 8) | d[2], 12);
    const std::int32_t messageId = signExtend((static_cast<std::uint32_t>(d[6]) << 8) | d[7], 16);
    const ProcessIdent receiver = receiverOf(frame);
    mail.setHeader(d[0], senderId, receiver.getProcessId(), d[4] & 0x0F, receiver.getInstance(), d[4] >> 4,
                   receiver.getModuleIndex(), messageId);
    return true;
}

std::int32_t ProcessMailFrames::dataBytesAt(std::int32_t payloadSize, std::int32_t position)
{
    return std::max<std::int32_t>(0, std::min(kDataBytesPerFrame, payloadSize - position));
}

CanMail ProcessMailFrames::makeData(const ZelMail& mail, std::int32_t& position, std::uint8_t sequence,
                                    std::int32_t senderModule)
{
    const std::int32_t payloadSize = std::min(mail.getPayloadSize(), ZelMail::kPayloadSize);
    const std::int32_t count = dataBytesAt(payloadSize, position);
    CanMail data = frame(kDataCode, senderModule, static_cast<std::uint16_t>(count + 1));
    data.data[0] = sequence;
    std::copy(mail.payload() + position, mail.payload() + position + count, data.data + 1);
    position += count;
    return data;
}

CanMail ProcessMailFrames::makeAck(const ProcessMailAck& ack, std::int32_t senderModule)
{
    CanMail reply = frame(kAckCode, senderModule, 1);
    reply.data[0] = ack.toByte();
    return reply;
}
