/*
 * Keeps a message as one flat byte array, header words first and payload after them, so it can be
 * passed on as raw bytes. A single cursor serves putting and getting alike; an access that does
 * not fit is reported and leaves it in place. Setting the sender starts the payload at 0, and
 * setReceiver belongs after the last put because it stores the cursor as payload size. A reader
 * must have the cursor back at the start and get the values in the order they were put.
 */
#include "ZelGeneral/mail/ZelMail.h"

#include <cstring>

#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ZelObject.h"

namespace {

// Byte offsets of the 4-byte header words. Sender and receiver take three words each, for process
// ID, instance and module index, so the sender fills bytes 4 to 15 and the receiver 16 to 27.
constexpr std::int32_t kPayloadSizeAt = 0;
constexpr std::int32_t kSenderAt = 4;
constexpr std::int32_t kReceiverAt = 16;
constexpr std::int32_t kMessageIdAt = 28;

// Compares with kPayloadSize - count because offset + count could overflow. An offset equal to
// kPayloadSize still passes if count is 0.
bool fitsPayload(std::int32_t offset, std::int32_t count)
{
    return offset >= 0 && count >= 0 && offset <= ZelMail::kPayloadSize - count;
}

void reportWriteOutside(std::int32_t line)
{
    DebugInfo::reportAssertFormatted("ZelMail", line, "Tried to write outside buffer");
}

void reportReadOutside(std::int32_t line)
{
    DebugInfo::reportAssertFormatted("ZelMail", line, "Tried to read outside buffer");
}

} // namespace

ZelMail::ZelMail() : ZelMail(ProcessIdent::kNoProcess, 0) {}

ZelMail::ZelMail(std::int32_t senderProcessId, std::int32_t senderInstance) : m_bytes(), m_cursor(0)
{
    setSender(senderProcessId, senderInstance);
}

void ZelMail::setSender(std::int32_t processId, std::int32_t instance)
{
    reset(processId, instance, currentModuleIndex());
}

// Touches only the sender words and the cursor. Message ID, receiver, payload size and old payload
// bytes stay until something overwrites them.
void ZelMail::reset(std::int32_t processId, std::int32_t instance, std::int32_t moduleIndex)
{
    setWord(kSenderAt, processId);
    setWord(kSenderAt + 4, instance);
    setWord(kSenderAt + 8, moduleIndex);
    m_cursor = 0;
}

void ZelMail::setReceiver(std::int32_t processId, std::int32_t instance, std::int32_t moduleIndex)
{
    setWord(kReceiverAt, processId);
    setWord(kReceiverAt + 4, instance);
    setWord(kReceiverAt + 8, moduleIndex);
    // The payload size is the cursor at this moment: after a reset, one putLong and one putByte
    // make it 5. Values put later need another call to be counted.
    setWord(kPayloadSizeAt, m_cursor);
}

void ZelMail::setHeader(std::int32_t payloadSize, std::int32_t senderProcessId, std::int32_t receiverProcessId,
                        std::int32_t senderInstance, std::int32_t receiverInstance,
                        std::int32_t senderModuleIndex, std::int32_t receiverModuleIndex,
                        std::int32_t messageId)
{
    setWord(kPayloadSizeAt, payloadSize);
    setWord(kSenderAt, senderProcessId);
    setWord(kSenderAt + 4, senderInstance);
    setWord(kSenderAt + 8, senderModuleIndex);
    setWord(kReceiverAt, receiverProcessId);
    setWord(kReceiverAt + 4, receiverInstance);
    setWord(kReceiverAt + 8, receiverModuleIndex);
    setWord(kMessageIdAt, messageId);
    // Places the cursor behind the given payload, so a further put appends and setReceiver would
    // store the same size. The value is not range-checked here; later accesses test the cursor
    // before using it.
    m_cursor = payloadSize;
}

void ZelMail::setMessageId(std::int32_t messageId) { setWord(kMessageIdAt, messageId); }

std::int32_t ZelMail::getMsgId() const { return word(kMessageIdAt); }

std::int32_t ZelMail::getPayloadSize() const { return word(kPayloadSizeAt); }

ProcessIdent ZelMail::getSender() const
{
    return ProcessIdent(word(kSenderAt), word(kSenderAt + 4), word(kSenderAt + 8));
}

ProcessIdent ZelMail::getReceiver() const
{
    return ProcessIdent(word(kReceiverAt), word(kReceiverAt + 4), word(kReceiverAt + 8));
}

std::int32_t ZelMail::word(std::int32_t offset) const
{
    return static_cast<std::int32_t>(zel::bytes::load32(m_bytes + offset));
}

void ZelMail::setWord(std::int32_t offset, std::int32_t value)
{
    zel::bytes::store32(m_bytes + offset, static_cast<std::uint32_t>(value));
}

// Reserves n payload bytes and returns where they start, or null with the cursor unmoved if they
// do not fit, so a value is written whole or not at all.
unsigned char* ZelMail::writePlace(std::int32_t n)
{
    if (!fitsPayload(m_cursor, n)) {
        reportWriteOutside(__LINE__);
        return nullptr;
    }
    unsigned char* place = m_bytes + kHeaderSize + m_cursor;
    m_cursor += n;
    return place;
}

// The bound is the payload capacity, not the payload size stored in the header.
const unsigned char* ZelMail::readPlace(std::int32_t n)
{
    if (!fitsPayload(m_cursor, n)) {
        reportReadOutside(__LINE__);
        return nullptr;
    }
    const unsigned char* place = m_bytes + kHeaderSize + m_cursor;
    m_cursor += n;
    return place;
}

void ZelMail::putBool(bool value)
{
    if (unsigned char* p = writePlace(1)) {
        zel::bytes::storeBool(p, value);
    }
}

void ZelMail::putByte(std::uint8_t value)
{
    if (unsigned char* p = writePlace(1)) {
        p[0] = value;
    }
}

void ZelMail::putShort(std::int16_t value) { putWord(static_cast<std::uint16_t>(value)); }

void ZelMail::putWord(std::uint16_t value)
{
    if (unsigned char* p = writePlace(2)) {
        zel::bytes::store16(p, value);
    }
}

void ZelMail::putLong(std::int32_t value) { putDWord(static_cast<std::uint32_t>(value)); }

void ZelMail::putDWord(std::uint32_t value)
{
    if (unsigned char* p = writePlace(4)) {
        zel::bytes::store32(p, value);
    }
}

void ZelMail::putFloat(float value)
{
    static_assert(sizeof(float) == 4, "float must be 4 bytes");
    std::uint32_t bits = 0;
    // Copies the bit pattern, as reading a float through an integer pointer would be undefined.
    std::memcpy(&bits, &value, sizeof bits);
    putDWord(bits);
}

void ZelMail::putDouble(double value)
{
    if (unsigned char* p = writePlace(8)) {
        zel::bytes::storeDouble(p, value);
    }
}

bool ZelMail::getBool()
{
    const unsigned char* p = readPlace(1);
    return p != nullptr && zel::bytes::loadBool(p);
}

// Gives 0 if no byte is left, which a caller cannot tell from a stored 0; the other sequential
// getters do likewise with zero or false.
std::uint8_t ZelMail::getByte()
{
    const unsigned char* p = readPlace(1);
    return p != nullptr ? p[0] : 0u;
}

std::int16_t ZelMail::getShort() { return static_cast<std::int16_t>(getWord()); }

std::uint16_t ZelMail::getWord()
{
    const unsigned char* p = readPlace(2);
    return p != nullptr ? zel::bytes::load16(p) : 0u;
}

std::int32_t ZelMail::getLong() { return static_cast<std::int32_t>(getDWord()); }

std::uint32_t ZelMail::getDWord()
{
    const unsigned char* p = readPlace(4);
    return p != nullptr ? zel::bytes::load32(p) : 0u;
}

float ZelMail::getFloat()
{
    const unsigned char* p = readPlace(4);
    return p != nullptr ? zel::bytes::loadFloat(p) : 0.0f;
}

double ZelMail::getDouble()
{
    const unsigned char* p = readPlace(8);
    return p != nullptr ? zel::bytes::loadDouble(p) : 0.0;
}

void ZelMail::putBytes(std::int32_t count, const void* source, std::int32_t offset)
{
    if (!fitsPayload(offset, count) || (count > 0 && source == nullptr)) {
        reportWriteOutside(__LINE__);
        return;
    }
    if (count > 0) {
        std::memcpy(m_bytes + kHeaderSize + offset, source, static_cast<std::size_t>(count));
    }
    // The cursor ends behind this block wherever it stood before: writing 4 bytes at offset 0
    // after 20 bytes were put leaves it at 4.
    m_cursor = offset + count;
}

// Reads at a given offset and leaves the cursor alone, so it can be mixed with the sequential
// getters.
void ZelMail::getBytes(std::int32_t count, void* destination, std::int32_t offset) const
{
    if (!fitsPayload(offset, count) || (count > 0 && destination == nullptr)) {
        reportReadOutside(__LINE__);
        return;
    }
    if (count > 0) {
        std::memcpy(destination, m_bytes + kHeaderSize + offset, static_cast<std::size_t>(count));
    }
}

void ZelMail::putObject(const ZelObject& object)
{
    // setHeader can leave the cursor outside the payload, where the address given to serialize
    // would be wrong and room could be negative.
    if (!fitsPayload(m_cursor, 0)) {
        reportWriteOutside(__LINE__);
        return;
    }
    const long room = kPayloadSize - m_cursor;
    // Storing reads the object only; the serialize contract has one
    // operation for both directions.
    const long written =
        const_cast<ZelObject&>(object).serialize(m_bytes + kHeaderSize + m_cursor, room, true);
    if (written < 0 || written > room) {
        reportWriteOutside(__LINE__);
        return;
    }
    // A result of 0 is accepted, so an object that stores nothing leaves the cursor where it was.
    m_cursor += static_cast<std::int32_t>(written);
}

void ZelMail::getObject(ZelObject& object)
{
    if (!fitsPayload(m_cursor, 0)) {
        reportReadOutside(__LINE__);
        return;
    }
    const long room = kPayloadSize - m_cursor;
    const long consumed = object.serialize(m_bytes + kHeaderSize + m_cursor, room, false);
    // The object itself says how many bytes it used. A count outside room leaves the cursor,
    // though the object may already have changed.
    if (consumed < 0 || consumed > room) {
        reportReadOutside(__LINE__);
        return;
    }
    m_cursor += static_cast<std::int32_t>(consumed);
}

// Compares the whole array, so leftover payload bytes beyond the cursor count as well.
bool ZelMail::operator==(const ZelMail& other) const
{
    return std::memcmp(m_bytes, other.m_bytes, sizeof m_bytes) == 0 && m_cursor == other.m_cursor;
}
