// VoIoDccmDataParser: the framing of the serial I/O line. A packet (type
// byte, then its data) travels as ZelByteStuffer frames it:
//
//     01  packet bytes  17
//
// with 0x10 in front of every packet byte that is 0x01, 0x10, 0x17 or 0x2B;
// there is no checksum. The poll packet 80 travels as 01 80 17.
//
// parse takes the bytes as they arrive and keeps what it has not consumed:
// bytes before a start byte are dropped with one failed check; a complete
// frame of more than 9 bytes is no packet (failed check, dropped); a frame
// that has passed 64 unframed bytes without its end byte is dropped at
// once (one failed check), so a lost end byte never fills the buffer.
#ifndef IOFSM_VOIODCCMDATAPARSER_H
#define IOFSM_VOIODCCMDATAPARSER_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Base/io/VoIoDccmPacket.h"
#include "ZelBasic/ZelByteStuffer.h"

class VoIoDccmDataParser {
public:
    static constexpr std::uint8_t kStart = ZelByteStuffer::startByte;
    static constexpr std::uint8_t kEnd = ZelByteStuffer::endByte;
    static constexpr std::uint8_t kEscape = ZelByteStuffer::escapeByte;
    static constexpr long kMaxPacket = 9;
    static constexpr long kMaxUnframed = 64;
    static constexpr long kBufferSize = 256;

    // The framed length, or -1 when the frame does not fit in room bytes.
    static long frame(const std::uint8_t* packet, long length, std::uint8_t* buffer, long room);
    // Unframes bytes that begin with the start byte into out (room
    // kMaxUnframed): the packet length with next set past the end byte, 0
    // while the end byte has not arrived, -1 when the first byte is not the
    // start byte, -2 when the frame passed kMaxUnframed bytes (next set past
    // what was dropped).
    static long unframe(const std::uint8_t* bytes, long length, std::uint8_t* out, long& next);

    // Takes the bytes read and appends the complete packets to packets.
    void parse(const std::uint8_t* bytes, long length, std::vector<VoIoDccmPacket>& packets);
    // The room left in the receive buffer.
    long freeBytes() const { return kBufferSize - static_cast<long>(m_pending.size()); }
    long pendingBytes() const { return static_cast<long>(m_pending.size()); }

private:
    // Past the bytes of a dropped frame: up to and with its end byte, or up
    // to the next start byte.
    std::size_t skipDropped(std::size_t start);

    std::vector<std::uint8_t> m_pending;
    bool m_dropping = false;
};

#endif
