#include "IoFsm/VoIoDccmDataParser.h"

#include <algorithm>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelByteStuffer.h"

long VoIoDccmDataParser::frame(const std::uint8_t* packet, long length, std::uint8_t* buffer, long room)
{
    return ZelByteStuffer::encode(packet, static_cast<std::int32_t>(length), buffer, static_cast<std::int32_t>(room));
}

long VoIoDccmDataParser::unframe(const std::uint8_t* bytes, long length, std::uint8_t* out, long& next)
{
    if (length < 1 || bytes[0] != kStart) {
        return -1;
    }
    long count = 0;
    for (long i = 1; i < length; ++i) {
        std::uint8_t byte = bytes[i];
        if (byte == kEnd) {
            next = i + 1;
            return count;
        }
        if (byte == kEscape) {
            if (i + 1 >= length) {
                break;
            }
            byte = bytes[++i];
        }
        if (count >= kMaxUnframed) {
            next = i;
            return -2;
        }
        out[count++] = byte;
    }
    return 0;
}

std::size_t VoIoDccmDataParser::skipDropped(std::size_t start)
{
    while (m_dropping && start < m_pending.size()) {
        const std::uint8_t byte = m_pending[start];
        if (byte == kEscape) {
            if (start + 1 >= m_pending.size()) {
                break;
            }
            start += 2;
            continue;
        }
        if (byte == kStart) {
            m_dropping = false;
            break;
        }
        ++start;
        m_dropping = byte != kEnd;
    }
    return start;
}

void VoIoDccmDataParser::parse(const std::uint8_t* bytes, long length, std::vector<VoIoDccmPacket>& packets)
{
    m_pending.insert(m_pending.end(), bytes, bytes + length);
    std::uint8_t unframed[kMaxUnframed];
    std::size_t start = skipDropped(0);
    while (!m_dropping && start < m_pending.size()) {
        if (m_pending[start] != kStart) {
            DebugInfo::reportAssertValue("VoIoDccmDataParser", 31, m_pending[start]);
            const auto found = std::find(m_pending.begin() + static_cast<long>(start), m_pending.end(), kStart);
            start = static_cast<std::size_t>(found - m_pending.begin());
            continue;
        }
        long next = 0;
        const long count = unframe(m_pending.data() + start, static_cast<long>(m_pending.size() - start), unframed,
                                   next);
        if (count == 0 && next == 0) {
            break;
        }
        start += static_cast<std::size_t>(next);
        if (count < 1 || count > kMaxPacket) {
            DebugInfo::reportAssertValue("VoIoDccmDataParser", 46, static_cast<std::int32_t>(count));
            // The rest of an overlong frame goes up to its end byte.
            m_dropping = count == -2;
            start = skipDropped(start);
            continue;
        }
        VoIoDccmPacket packet;
        packet.type = unframed[0];
        packet.length = static_cast<std::uint8_t>(count - 1);
        std::copy(unframed + 1, unframed + count, packet.data);
        packets.push_back(packet);
    }
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<long>(start));
}
