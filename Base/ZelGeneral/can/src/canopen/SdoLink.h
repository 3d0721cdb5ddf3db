// The frames of one side of an SDO exchange: the one mail this side sends
// (its header fixed per transfer; data bytes a frame does not set keep what
// the previous frame left) and the receiving of the other side's frames
// through the side's CanService. Also the codes and field positions every
// SDO frame shares.
#ifndef ZELGENERAL_SRC_CANOPEN_SDOLINK_H
#define ZELGENERAL_SRC_CANOPEN_SDOLINK_H

#include <cstdint>

#include "ZelGeneral/can/CanMail.h"

namespace zel {
namespace can {
class ICanService;
}

namespace can_open {
namespace sdo {

constexpr std::uint32_t kAbortTimeout = 0x05040000;
constexpr std::uint32_t kAbortCrc = 0x05040004;
constexpr std::uint32_t kAbortOutOfMemory = 0x05040005;
constexpr std::uint32_t kAbortStore = 0x08000020;

constexpr std::uint8_t kAbort = 0x80;
constexpr std::int32_t kSegmentBytes = 7;
constexpr std::int32_t kMaxBlockSegments = 127;
// The block size the receivers of this program ask for.
constexpr std::uint8_t kReceiveBlockSize = 8;
// The largest value a segmented transfer carries.
constexpr std::int32_t kSegmentedRoom = 256;

std::uint16_t indexOf(const CanMail& mail);
std::uint8_t subIndexOf(const CanMail& mail);
bool isObject(const CanMail& mail, std::uint16_t index, std::uint8_t subIndex);
// Whether the answer is about the object and its command byte, under the
// mask, is the command.
bool isAnswer(const CanMail& answer, std::uint16_t index, std::uint8_t subIndex, std::uint8_t command,
              std::uint8_t mask = 0xFF);
// The data length of a received frame, never above 8.
std::uint16_t lengthOf(const CanMail& mail);
// A segment of a segmented transfer: the data bytes it carries (7 less the
// unused ones in bits 1-3 of byte 0), and whether it is the last (bit 0).
std::int32_t segmentBytesOf(const CanMail& segment);
bool isLastSegment(const CanMail& segment);

} // namespace sdo

class SdoLink {
public:
    // Frames go out with the header; answers are taken from the service.
    SdoLink(zel::can::ICanService& service, const CanMailHeader& sendHeader);

    zel::can::ICanService& getService() { return m_service; }
    void setHeader(const CanMailHeader& header);
    unsigned char* data() { return m_mail.data; }
    void clearData();

    // Sends the mail as it is, with this CAN data length.
    void send(std::uint16_t length);
    // Byte 0 the command, bytes 1-3 the object, bytes 4-7 the value: all
    // eight bytes.
    void sendObject(std::uint8_t command, std::uint16_t index, std::uint8_t subIndex, std::uint32_t value,
                    std::uint16_t length);
    // Byte 0 the command, the other seven bytes 0.
    void sendCommand(std::uint8_t command);
    void sendAbort(std::uint16_t index, std::uint8_t subIndex, std::uint32_t code);
    // Sends the segment of a segmented transfer of count bytes that starts
    // at offset: byte 0 the toggle and, on the last segment, the unused
    // bytes and the last bit (as read by segmentBytesOf and isLastSegment),
    // then up to seven bytes.
    void sendSegment(std::uint8_t toggle, const unsigned char* bytes, std::int32_t offset, std::int32_t count);
    // Whether a value of size bytes fits into room bytes; when it does not,
    // a failed check of the source at the line with the size, and the
    // transfer of the object aborted for want of memory.
    bool fits(std::int64_t size, std::int32_t room, std::uint16_t index, std::uint8_t subIndex, const char* source,
              std::int32_t line);
    // Adds the data bytes of a received segment to the received bytes of
    // the value in buffer; false, through fits with the bytes the value
    // would need, when they do not fit into room.
    bool takeSegment(const CanMail& segment, unsigned char* buffer, std::int32_t room, std::int32_t& received,
                     std::uint16_t index, std::uint8_t subIndex, const char* source, std::int32_t line);
    // Sends the object's frame (sendObject) and waits for the answer; false
    // when none came within the time-out.
    bool requestObject(std::uint8_t command, std::uint16_t index, std::uint8_t subIndex, std::uint32_t value,
                       std::uint16_t length, std::uint32_t milliseconds, CanMail& answer);

    // False when nothing came within the time-out.
    bool receive(CanMail& mail, std::uint32_t milliseconds);
    // Takes and drops every mail already waiting.
    void drain();

private:
    zel::can::ICanService& m_service;
    CanMail m_mail;
};

} // namespace can_open
} // namespace zel

#endif
