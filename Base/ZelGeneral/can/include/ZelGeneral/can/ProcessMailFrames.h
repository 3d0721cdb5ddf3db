// ProcessMailFrames: the CAN frames that carry a process mail from one
// module to another, all on net 0. The module field always holds the
// number of the module that sends the mail, in both directions.
//
//     function code 8, length 8      start frame: the mail header squeezed
//                                    into 8 bytes (below)
//     function code 9, length 1 + n  data frame: sequence number (0, 1, ...
//                                    modulo 256), then the next n = 1..7
//                                    payload bytes
//     function code 10, length 1     acknowledge byte, receiver to sender
//
// Start frame bytes: 0 payload size; 1 bits 8-11 of the sender process id
// (low nibble) and of the receiver process id (high nibble); 2 and 3 bits
// 0-7 of the sender and receiver process ids; 4 sender instance (low
// nibble) and module index (high nibble); 5 the same for the receiver; 6 and
// 7 message id bits 8-15 and 0-7. Unpacking sign-extends the 12-bit process
// ids and the 16-bit message id. makeStart cuts wider values to their
// fields; the sender forwards only mails whose header fits (fitsStartFrame):
// every field within its bits, except that a sender may name no instance
// (-1, the senders that take no answer), which arrives as 15.
//
// Acknowledge byte: bit 0 ok, bit 1 start acknowledge, bits 2-7 sequence.
#ifndef ZELGENERAL_CAN_PROCESSMAILFRAMES_H
#define ZELGENERAL_CAN_PROCESSMAILFRAMES_H

#include <cstdint>

#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class ZelMail;

struct ProcessMailAck {
    bool ok = false;
    bool start = false;
    std::uint8_t sequence = 0;

    static ProcessMailAck startAck() { return ProcessMailAck{true, true, 0}; }
    static ProcessMailAck finalAck() { return ProcessMailAck{true, false, 0}; }
    static ProcessMailAck errorAck() { return ProcessMailAck{}; }

    std::uint8_t toByte() const;
    static ProcessMailAck fromByte(std::uint8_t byte);
};

class ProcessMailFrames {
public:
    static constexpr std::uint16_t kNet = 0;
    static constexpr std::uint16_t kStartCode = 8;
    static constexpr std::uint16_t kDataCode = 9;
    static constexpr std::uint16_t kAckCode = 10;
    static constexpr std::uint16_t kStartLength = 8;
    static constexpr std::int32_t kDataBytesPerFrame = 7;
    static constexpr std::int32_t kNoSenderInstance = -1;

    // The header of frames of one kind from the sending module.
    static CanMailHeader key(std::uint16_t functionCode, std::int32_t senderModule);

    // Process ids -2048..2047, instances and module indexes 0..15, message
    // id -32768..32767, payload size 0..200.
    static bool fitsStartFrame(const ZelMail& mail);
    static CanMail makeStart(const ZelMail& mail, std::int32_t senderModule);
    // What a start frame announces, read without unpacking it: the receiver
    // (process id, instance, module index) and the payload size.
    static ProcessIdent receiverOf(const CanMail& frame);
    static std::int32_t payloadSizeOf(const CanMail& frame) { return frame.data[0]; }
    // Unpacks the header of a start frame into the mail (receiver, sender,
    // message id, payload size; the cursor becomes the payload size). False,
    // and the mail untouched, for a frame that is not a start frame of
    // length 8 or that announces more payload than a mail holds.
    static bool unpackStart(const CanMail& frame, ZelMail& mail);

    // The data frame with sequence number sequence carrying the payload
    // bytes from position on (at most 7); position advances past them.
    static CanMail makeData(const ZelMail& mail, std::int32_t& position, std::uint8_t sequence,
                            std::int32_t senderModule);
    // Bytes a data frame must carry at position: min(7, payload size - position).
    static std::int32_t dataBytesAt(std::int32_t payloadSize, std::int32_t position);

    static CanMail makeAck(const ProcessMailAck& ack, std::int32_t senderModule);
};

#endif
