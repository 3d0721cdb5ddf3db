// The two halves of an SDO block transfer, shared by client and server:
// SdoBlockSender sends a source as blocks of segments and takes their
// acknowledges (client download, server upload); SdoBlockReceiver takes the
// segments, acknowledges them and reads the end frame (client upload, server
// download). The sender also sends the end frame after the blocks; the
// initiate before and the answer to the end are the caller's.
//
// Segment n of a block carries sequence number n, bit 7 on the last segment
// of the transfer, and 7 data bytes, zero-filled behind the last one. An
// acknowledge with a smaller number than the segments sent makes the sender
// send the block again from the segment after the acknowledged one, under
// the same numbers; the receiver keeps the segments it has and goes on with
// the next number. The CRC (CRC-16 of the data bytes, cleared at the start)
// counts each segment once, when it is acknowledged (sender) or written
// (receiver), so that a repeated segment is never counted twice.
#ifndef ZELGENERAL_SRC_CANOPEN_SDOBLOCKTRANSFER_H
#define ZELGENERAL_SRC_CANOPEN_SDOBLOCKTRANSFER_H

#include <cstdint>

#include "canopen/SdoLink.h"

class Crc16;
class IDbLinearScaling;
class ZelText;

namespace zel {
namespace hw {
class IOsShell;
}

namespace can_open {

// The failed checks of a sender: the source, the line of a partial
// acknowledge and the lines (up to three, 0 ends the list) reported one
// after the other when an acknowledge is missing or wrong.
struct SdoBlockSenderReports {
    const char* source;
    std::int32_t resendLine;
    std::int32_t failLines[3];
};

class SdoBlockSender {
public:
    // The command byte of the initiate of the side that sends the blocks
    // (the client's download request, the server's upload answer): 0xC0,
    // with 0x02 when the size is given and 0x04 when the CRC is asked for
    // (client) or in use (server).
    static std::uint8_t initiateCommand(bool sizeGiven, bool crc);

    // None of the objects is owned; the progress may be null.
    SdoBlockSender(SdoLink& link, zel::hw::IOsShell& osShell, Crc16& crc, IDbLinearScaling* progress,
                   const SdoBlockSenderReports& reports);

    // Clears the CRC and sends the whole source, the first block with
    // blockSize segments (1 ... 127), later ones with the size each
    // acknowledge asks for; a 1 ms pause follows every segment. Each
    // acknowledge is awaited for the time-out. False when one is missing or
    // is no acknowledge, or asks for a block size outside 1 ... 127.
    bool send(ZelText& source, std::uint8_t blockSize, std::uint32_t timeout);

    // After send: the end frame, (byte 0) 0xC1 with the number of bytes of
    // the last segment that carry no data in bits 2-4, (bytes 1-2) the CRC,
    // or 0 when the CRC is not in use.
    void sendEnd(bool crcInUse);

    // After send: the data bytes of all.
    std::uint32_t getTotal() const { return m_total; }

private:
    bool readNext(ZelText& source, char& c);
    std::int32_t bytesOf(std::int32_t segment, std::int32_t segments, bool last) const;
    bool sendBlock(std::int32_t segments, bool last, std::uint8_t& blockSize, std::uint32_t timeout);
    void reportFailure() const;

    SdoLink& m_link;
    zel::hw::IOsShell& m_osShell;
    Crc16& m_crc;
    IDbLinearScaling* m_progress;
    SdoBlockSenderReports m_reports;
    std::uint8_t m_lastSegmentBytes;
    std::uint32_t m_total;
    unsigned char m_block[sdo::kMaxBlockSegments][sdo::kSegmentBytes];
};

class SdoBlockReceiver {
public:
    // Without a source name an abort from the sender is not reported.
    SdoBlockReceiver(SdoLink& link, Crc16& crc, IDbLinearScaling* progress, const char* abortSource,
                     std::int32_t abortLine);

    // Clears the CRC, takes the segments of blocks of 8 and the end frame
    // ((byte 0 & 0xE3) = 0xC1), writing every data byte into the target.
    // Each wait lasts the time-out; a segment out of order or a time-out is
    // answered by one acknowledge with the last good number (until a good
    // segment comes), and the fourth time-out in a row ends the transfer.
    // False on that, on an abort frame and on a missing or wrong end frame.
    bool receive(ZelText& target, std::uint32_t timeout);

    // After receive: the CRC of the end frame and the data bytes received.
    std::uint16_t getSenderCrc() const { return m_senderCrc; }
    std::uint32_t getTotal() const { return m_total; }

private:
    void acknowledge(std::uint8_t sequence);
    void write(ZelText& target, std::int32_t segments, std::int32_t lastBytes);

    static constexpr std::int32_t kTimeoutsInARow = 4;

    SdoLink& m_link;
    Crc16& m_crc;
    IDbLinearScaling* m_progress;
    const char* m_abortSource;
    std::int32_t m_abortLine;
    std::uint16_t m_senderCrc;
    std::uint32_t m_total;
    unsigned char m_block[sdo::kReceiveBlockSize][sdo::kSegmentBytes];
};

// Feeds the progress when the count has just reached a multiple of 1000.
void feedProgressStep(IDbLinearScaling* progress, std::uint32_t count);

} // namespace can_open
} // namespace zel

#endif
