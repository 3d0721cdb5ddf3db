#include "canopen/SdoBlockTransfer.h"

#include <cstring>

#include "Hw/OsShell.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/Crc16.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelText.h"
#include "ZelGeneral/canopen/CanOpenSdoTimeouts.h"
#include "ZelGeneral/database/IDbLinearScaling.h"

namespace zel::can_open {

namespace {

constexpr std::uint8_t kSenderInitiate = 0xC0;
constexpr std::uint8_t kSenderSizeGiven = 0x02;
constexpr std::uint8_t kSenderCrc = 0x04;
constexpr std::uint8_t kBlockAcknowledge = 0xA2;
constexpr std::uint8_t kLastSegment = 0x80;
constexpr std::uint8_t kBlockTransferSequenceMask = 0x7F;
constexpr std::uint8_t kBlockTransferEndMask = 0xE3;
constexpr std::uint8_t kBlockTransferEnd = 0xC1;
constexpr std::uint32_t kProgressStep = 1000;

} // namespace

void feedProgressStep(IDbLinearScaling* progress, std::uint32_t count)
{
    if (progress != nullptr && count % kProgressStep == 0) {
        progress->write(static_cast<double>(count));
    }
}

std::uint8_t SdoBlockSender::initiateCommand(bool sizeGiven, bool crc)
{
    std::uint8_t command = kSenderInitiate;
    if (sizeGiven) {
        command |= kSenderSizeGiven;
    }
    if (crc) {
        command |= kSenderCrc;
    }
    return command;
}

SdoBlockSender::SdoBlockSender(SdoLink& link, zel::hw::IOsShell& osShell, Crc16& crc, IDbLinearScaling* progress,
                               const SdoBlockSenderReports& reports)
    : m_link(link),
      m_osShell(osShell),
      m_crc(crc),
      m_progress(progress),
      m_reports(reports),
      m_lastSegmentBytes(0),
      m_total(0),
      m_block()
{
}

bool SdoBlockSender::readNext(ZelText& source, char& c)
{
    if (!source.readChar(c)) {
        return false;
    }
    ++m_total;
    feedProgressStep(m_progress, m_total);
    return true;
}

bool SdoBlockSender::send(ZelText& source, std::uint8_t blockSize, std::uint32_t timeout)
{
    m_crc.reset();
    m_total = 0;
    m_lastSegmentBytes = 0;
    char next = 0;
    bool haveNext = readNext(source, next);
    for (;;) {
        std::int32_t segments = 0;
        bool last = false;
        while (segments < blockSize && !last) {
            unsigned char* segment = m_block[segments];
            std::memset(segment, 0, sdo::kSegmentBytes);
            std::int32_t bytes = 0;
            while (bytes < sdo::kSegmentBytes && haveNext) {
                segment[bytes++] = static_cast<unsigned char>(next);
                haveNext = readNext(source, next);
            }
            ++segments;
            if (!haveNext) {
                last = true;
                m_lastSegmentBytes = static_cast<std::uint8_t>(bytes);
            }
        }
        if (!sendBlock(segments, last, blockSize, timeout)) {
            return false;
        }
        if (last) {
            return true;
        }
    }
}

void SdoBlockSender::sendEnd(bool crcInUse)
{
    m_link.clearData();
    unsigned char* frame = m_link.data();
    frame[0] = static_cast<std::uint8_t>(kBlockTransferEnd | ((sdo::kSegmentBytes - m_lastSegmentBytes) << 2));
    zel::bytes::store16(frame + 1, crcInUse ? m_crc.getCrc() : 0);
    m_link.send(CanMail::kMaxData);
}

std::int32_t SdoBlockSender::bytesOf(std::int32_t segment, std::int32_t segments, bool last) const
{
    return last && segment == segments - 1 ? m_lastSegmentBytes : sdo::kSegmentBytes;
}

bool SdoBlockSender::sendBlock(std::int32_t segments, bool last, std::uint8_t& blockSize, std::uint32_t timeout)
{
    std::int32_t first = 0;
    std::int32_t counted = 0;
    for (;;) {
        for (std::int32_t i = first; i < segments; ++i) {
            unsigned char* frame = m_link.data();
            frame[0] = static_cast<unsigned char>(i + 1);
            if (last && i == segments - 1) {
                frame[0] |= kLastSegment;
            }
            std::memcpy(frame + 1, m_block[i], sdo::kSegmentBytes);
            m_link.send(CanMail::kMaxData);
            m_osShell.OSH_sleep(CanOpenSdoTimeouts::kSegmentPause);
        }
        CanMail answer;
        if (!m_link.receive(answer, timeout) || answer.data[0] != kBlockAcknowledge) {
            reportFailure();
            return false;
        }
        const std::int32_t acknowledged = answer.data[1] & kBlockTransferSequenceMask;
        const std::int32_t good = acknowledged < segments ? acknowledged : segments;
        for (; counted < good; ++counted) {
            m_crc.update(m_block[counted], bytesOf(counted, segments, last));
        }
        if (acknowledged >= segments) {
            if (last) {
                return true;
            }
            const std::uint8_t next = answer.data[2];
            if (next < 1 || next > sdo::kMaxBlockSegments) {
                reportFailure();
                return false;
            }
            blockSize = next;
            return true;
        }
        DebugInfo::reportAssert(m_reports.source, m_reports.resendLine);
        first = acknowledged;
    }
}

void SdoBlockSender::reportFailure() const
{
    for (std::int32_t line : m_reports.failLines) {
        if (line == 0) {
            return;
        }
        DebugInfo::reportAssert(m_reports.source, line);
    }
}

SdoBlockReceiver::SdoBlockReceiver(SdoLink& link, Crc16& crc, IDbLinearScaling* progress, const char* abortSource,
                                   std::int32_t abortLine)
    : m_link(link),
      m_crc(crc),
      m_progress(progress),
      m_abortSource(abortSource),
      m_abortLine(abortLine),
      m_senderCrc(0),
      m_total(0),
      m_block()
{
}

void SdoBlockReceiver::acknowledge(std::uint8_t sequence)
{
    m_link.clearData();
    unsigned char* frame = m_link.data();
    frame[0] = kBlockAcknowledge;
    frame[1] = sequence;
    frame[2] = sdo::kReceiveBlockSize;
    m_link.send(CanMail::kMaxData);
}

void SdoBlockReceiver::write(ZelText& target, std::int32_t segments, std::int32_t lastBytes)
{
    for (std::int32_t i = 0; i < segments; ++i) {
        const std::int32_t bytes = i == segments - 1 ? lastBytes : sdo::kSegmentBytes;
        for (std::int32_t b = 0; b < bytes; ++b) {
            target.writeChar(static_cast<char>(m_block[i][b]));
            ++m_total;
            feedProgressStep(m_progress, m_total);
        }
        m_crc.update(m_block[i], bytes);
    }
}

bool SdoBlockReceiver::receive(ZelText& target, std::uint32_t timeout)
{
    m_crc.reset();
    m_total = 0;
    m_senderCrc = 0;
    std::uint8_t lastGood = 0;
    std::int32_t timeouts = 0;
    bool acknowledged = false;
    CanMail frame;
    for (;;) {
        if (!m_link.receive(frame, timeout)) {
            if (++timeouts >= kTimeoutsInARow) {
                return false;
            }
            if (!acknowledged) {
                acknowledge(lastGood);
                acknowledged = true;
            }
            continue;
        }
        timeouts = 0;
        const std::uint8_t command = frame.data[0];
        if (command == sdo::kAbort) {
            if (m_abortSource != nullptr) {
                DebugInfo::reportAssertFormatted(m_abortSource, m_abortLine, "Abort");
            }
            return false;
        }
        const std::uint8_t sequence = command & kBlockTransferSequenceMask;
        if (sequence != lastGood + 1 || sequence > sdo::kReceiveBlockSize) {
            if (!acknowledged) {
                acknowledge(lastGood);
                acknowledged = true;
            }
            continue;
        }
        std::memcpy(m_block[sequence - 1], frame.data + 1, sdo::kSegmentBytes);
        lastGood = sequence;
        acknowledged = false;
        const bool last = (command & kLastSegment) != 0;
        if (sequence == sdo::kReceiveBlockSize || last) {
            acknowledge(sequence);
            if (last) {
                break;
            }
            write(target, sdo::kReceiveBlockSize, sdo::kSegmentBytes);
            lastGood = 0;
        }
    }
    if (!m_link.receive(frame, timeout) || (frame.data[0] & kBlockTransferEndMask) != kBlockTransferEnd) {
        return false;
    }
    const std::int32_t lastBytes = sdo::kSegmentBytes - ((frame.data[0] >> 2) & 7);
    m_senderCrc = zel::bytes::load16(frame.data + 1);
    write(target, lastGood, lastBytes);
    return true;
}

} // namespace zel::can_open
