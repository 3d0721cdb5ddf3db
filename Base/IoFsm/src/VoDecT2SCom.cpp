/*
 * Carries the byte streams of the module's serial ports over CAN and builds the message with a
 * port's settings. Outgoing data is cut into chunks, each sent as a frame with a head byte for
 * count and port. Incoming frames are unpacked by serialize and moved by update into a mailbox,
 * from which the read methods take single bytes. A port that has no entry in the I/O table stays
 * unbound and neither sends nor queues anything.
 */
#include "IoFsm/VoDecT2SCom.h"

#include <string>

#include "Base/io/IIoModuleOwner.h"
#include "Base/iomodules/DecT2Layout.h"
#include "Base/iotable/IIoTable.h"
#include "Base/iotable/IoTypes.h"
#include "Hw/os_shell_time.h"
#include "IoFsm/VoSignalParent.h"
#include "ZelBasic/DebugInfo.h"

namespace {


// Used by the port and by its settings message, so that both agree on whether the port is bound.
// Use entry only after a true result.
bool findSComEntry(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber, std::int32_t channel,
                   SComTableItem& entry)
{
    const IoSignalParent parent = voOwnUnitParent(table, net, moduleNumber);
    return table.findSerialChannel(VoDecT2SComType, channel, entry, parent);
}

} // namespace

// The mailbox exists and m_bound is set before attach is called, so a user that reads or writes
// straight away finds a working port. Net, module and channel in the mailbox name keep the ports
// apart. A channel other than the first serial channel counts as port 1.
VoDecT2SCom::VoDecT2SCom(IIoModuleOwner* owner, std::int32_t net, std::int32_t moduleNumber, std::int32_t channel,
                         zel::io::IIoTable& table)
    : m_owner(owner), m_sendMail(CanMailHeader(static_cast<std::uint16_t>(net), dect2::kSerialOutFunction, false, moduleNumber)),
      m_port(channel == dect2::kSerialChannels[0] ? 0 : 1), m_chunk(), m_chunkLength(0), m_bound(false), m_queue(nullptr),
      m_received(), m_receivedCount(0)
{
    const std::string name =
        "DecT2SCom:" + std::to_string(net) + ":" + std::to_string(moduleNumber) + ":" + std::to_string(channel);
    OSH_createMailbox(&m_queue, MessageSize{1}, MailboxSize{kQueueSize}, MailboxName{name.c_str()});
    SComTableItem entry;
    if (findSComEntry(table, net, moduleNumber, channel, entry)) {
        m_bound = true;
        if (entry.m_pUser != nullptr) {
            entry.m_pUser->attach(*this);
        }
    }
}

VoDecT2SCom::~VoDecT2SCom() { OSH_deleteMailbox(&m_queue); }

// Returns length whether or not anything was copied, so the result does not tell if the data was
// accepted.
long VoDecT2SCom::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!m_bound || buffer == nullptr || length < 1) {
        return length;
    }
    if (toBuffer) {
        buffer[0] = dect2::serialHead(m_chunkLength, m_port);
        for (std::int32_t i = 0; i < m_chunkLength && i + 1 < length; ++i) {
            buffer[1 + i] = m_chunk[i];
        }
        return length;
    }
    std::int32_t count = dect2::serialCount(buffer[0]);
    // A head from 16 to 127 has a high nibble of 1 to 7, which suits the seven bytes that a CAN
    // frame has left after the head. Other values are reported and the data is ignored.
    if (buffer[0] < 16 || buffer[0] >= 128) {
        DebugInfo::reportAssertValue("VoDecT2SCom", 67, buffer[0]);
        count = 0;
    }
    m_receivedCount = 0;
    // The frame length also limits the copy: a count of 5 in a frame of 3 bytes yields 2 bytes.
    for (std::int32_t i = 0; i < count && i + 1 < length; ++i) {
        m_received[m_receivedCount++] = buffer[1 + i];
    }
    return length;
}

// Uses the send that does not wait, so a full mailbox cannot hold up the caller. Setting the count
// to 0 keeps a second call from queuing the same bytes again.
void VoDecT2SCom::update()
{
    if (!m_bound) {
        return;
    }
    for (std::int32_t i = 0; i < m_receivedCount; ++i) {
        OSH_trySendMail(m_queue, &m_received[i]);
    }
    m_receivedCount = 0;
}

// Sends at most kChunk bytes and returns how many it took, which the callers add up. length must
// be positive, otherwise their loops make no progress; they check this beforehand. The frame is
// one byte longer than the chunk because of the head.
std::int32_t VoDecT2SCom::sendChunk(const std::uint8_t* data, std::int32_t length)
{
    m_chunkLength = length < kChunk ? length : kChunk;
    for (std::int32_t i = 0; i < m_chunkLength; ++i) {
        m_chunk[i] = data[i];
    }
    serialize(m_sendMail.data, m_chunkLength + 1, true);
    m_sendMail.length = static_cast<std::uint16_t>(m_chunkLength + 1);
    if (m_owner != nullptr) {
        m_owner->canSend(m_sendMail);
    }
    return m_chunkLength;
}

std::int32_t VoDecT2SCom::write(const std::uint8_t* data, std::int32_t length)
{
    if (!m_bound || data == nullptr || length <= 0) {
        return 0;
    }
    for (std::int32_t sent = 0; sent < length;) {
        sent += sendChunk(data + sent, length - sent);
    }
    return length;
}

// Timeouts of 0 and -1 mean no limit here and send everything. Otherwise the time is checked after
// each chunk, so at least one goes out, and the result may be less than length. The unsigned
// subtraction stays right when the tick counter wraps.
std::int32_t VoDecT2SCom::writeTimed(const std::uint8_t* data, std::int32_t length, std::int32_t timeoutMs)
{
    if (!m_bound || data == nullptr || length <= 0) {
        return 0;
    }
    if (timeoutMs == 0 || timeoutMs == -1) {
        return write(data, length);
    }
    const std::uint32_t start = OSH_getTickCount();
    std::int32_t sent = 0;
    do {
        sent += sendChunk(data + sent, length - sent);
    } while (sent < length && static_cast<std::int32_t>(OSH_getTickCount() - start) <= timeoutMs);
    return sent;
}

std::int32_t VoDecT2SCom::readAvailable(std::uint8_t* buffer, std::int32_t n)
{
    std::int32_t taken = 0;
    while (taken < n && OSH_tryReceiveMail(m_queue, buffer + taken)) {
        ++taken;
    }
    return taken;
}

// Waits without limit for each byte, so it returns only when n bytes are there; a negative n gives
// 0 at once.
std::int32_t VoDecT2SCom::readBlocking(std::uint8_t* buffer, std::int32_t n)
{
    for (std::int32_t i = 0; i < n; ++i) {
        OSH_receiveMail(m_queue, buffer + i);
    }
    return n < 0 ? 0 : n;
}

// A timeout of 0 takes what is queued, -1 waits until n bytes have come. Other values limit the
// whole read, not each byte: with 100 ms and a first byte after 30 ms, 70 ms are left for the
// rest.
std::int32_t VoDecT2SCom::read(std::uint8_t* buffer, std::int32_t n, std::int32_t timeoutMs)
{
    if (timeoutMs == 0) {
        return readAvailable(buffer, n);
    }
    if (timeoutMs == -1) {
        return readBlocking(buffer, n);
    }
    const std::uint32_t deadline = OSH_getTickCount() + static_cast<std::uint32_t>(timeoutMs);
    std::int32_t taken = 0;
    while (taken < n) {
        // The signed difference survives a wrap of the tick counter. Once the time is up, bytes
        // already queued are still taken, without waiting.
        const std::int32_t left = static_cast<std::int32_t>(deadline - OSH_getTickCount());
        const bool got = left > 0 ? OSH_receiveMailTimeout(m_queue, buffer + taken, static_cast<std::uint32_t>(left))
                                  : OSH_tryReceiveMail(m_queue, buffer + taken);
        if (!got) {
            break;
        }
        ++taken;
    }
    return taken;
}

VoDecT2InitSCom::VoDecT2InitSCom(std::int32_t net, std::int32_t moduleNumber, std::int32_t channel,
                                 zel::io::IIoTable& table)
    : m_entry(), m_type(static_cast<std::uint8_t>(dect2::kFirstPortMessage + (channel == dect2::kSerialChannels[0] ? 0 : 1))), m_bound(false)
{
    m_bound = findSComEntry(table, net, moduleNumber, channel, m_entry);
}

// An unbound port returns 0 without a report, since that is a normal case, and VoDecT2::init then
// sends nothing. A short buffer or the wrong direction is reported.
long VoDecT2InitSCom::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!m_bound) {
        return 0;
    }
    if (buffer == nullptr || length < kLength) {
        DebugInfo::reportAssertValue("VoDecT2Init", 639, static_cast<std::int32_t>(length));
        return 0;
    }
    if (!toBuffer) {
        DebugInfo::reportAssert("VoDecT2Init", 665);
        return 0;
    }
    // The module gets the position in kBaudRates, not the rate itself. A rate that is not in the
    // table leaves the index at 0.
    std::uint8_t rate = 0;
    for (std::uint8_t i = 0; i < sizeof dect2::kBaudRates / sizeof dect2::kBaudRates[0]; ++i) {
        if (m_entry.m_lBaudRate == dect2::kBaudRates[i]) {
            rate = i;
        }
    }
    buffer[0] = m_type;
    buffer[1] = rate;
    buffer[2] = m_entry.m_lStopBits == 2 ? 1 : 0;
    buffer[3] = static_cast<unsigned char>(m_entry.m_lFormat);
    // The timeout is sent in units of 10 ms: 250 ms becomes 25, and one byte reaches up to 2550
    // ms.
    buffer[4] = static_cast<unsigned char>(m_entry.m_lTimeoutMs / 10);
    return kLength;
}
