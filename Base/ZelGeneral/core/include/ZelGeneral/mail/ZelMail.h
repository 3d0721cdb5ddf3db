// ZelMail: the fixed-size mail record that processes exchange.
//
// Transported form, 232 bytes, every number little-endian:
//
//     offset  0  payload size         offset 16  receiver process id
//     offset  4  sender process id    offset 20  receiver instance
//     offset  8  sender instance      offset 24  receiver module index
//     offset 12  sender module index  offset 28  message id
//     offset 32  payload, 200 bytes
//
// The record keeps exactly these bytes (data() / getMailSize()), so a mailbox
// copies them as they are; the payload cursor behind them lives in memory
// only and never travels.
//
// Typed puts write at the cursor and advance it; typed gets read at the
// cursor and advance it. An operation that would cross the end of the
// payload is refused: a failed check ("Tried to write outside buffer" or
// "Tried to read outside buffer"), nothing written, the cursor unchanged, and
// a get answers false, 0 or 0.0.
//
//     ZelMail mail(ownId, 0);
//     message.toMail(mail);                // rewinds, sets the id, writes
//     MailServer::instance()->send(receiver, mail);
#ifndef ZELGENERAL_MAIL_ZELMAIL_H
#define ZELGENERAL_MAIL_ZELMAIL_H

#include <cstdint>

#include "ZelGeneral/mail/ProcessIdent.h"

class ZelObject;

class ZelMail {
public:
    static constexpr std::int32_t kHeaderSize = 32;
    static constexpr std::int32_t kPayloadSize = 200;
    static constexpr std::int32_t kMailSize = kHeaderSize + kPayloadSize;

    // Cursor 0, sender (no process, instance 0, the own module index); every
    // other byte 0.
    ZelMail();
    ZelMail(std::int32_t senderProcessId, std::int32_t senderInstance);

    // Rewinds and sets the sender, with the own module index.
    void setSender(std::int32_t processId, std::int32_t instance);
    // Sets the sender triple and rewinds.
    void reset(std::int32_t processId, std::int32_t instance, std::int32_t moduleIndex);
    // Sets the receiver and copies the cursor into the payload size.
    void setReceiver(std::int32_t processId, std::int32_t instance, std::int32_t moduleIndex);
    // Every header word; the cursor becomes the payload size.
    void setHeader(std::int32_t payloadSize, std::int32_t senderProcessId, std::int32_t receiverProcessId,
                   std::int32_t senderInstance, std::int32_t receiverInstance, std::int32_t senderModuleIndex,
                   std::int32_t receiverModuleIndex, std::int32_t messageId);

    void setMessageId(std::int32_t messageId);
    std::int32_t getMsgId() const;
    std::int32_t getPayloadSize() const;
    ProcessIdent getSender() const;
    ProcessIdent getReceiver() const;

    // 232: what a mailbox slot holds.
    static std::int32_t getMailSize() { return kMailSize; }
    // The transported bytes (header and payload).
    const unsigned char* data() const { return m_bytes; }
    unsigned char* data() { return m_bytes; }
    const unsigned char* payload() const { return m_bytes + kHeaderSize; }

    void rewind() { m_cursor = 0; }
    std::int32_t getCursor() const { return m_cursor; }

    void putBool(bool value);
    void putByte(std::uint8_t value);
    void putShort(std::int16_t value);
    void putWord(std::uint16_t value);
    void putLong(std::int32_t value);
    void putDWord(std::uint32_t value);
    void putFloat(float value);
    void putDouble(double value);

    bool getBool();
    std::uint8_t getByte();
    std::int16_t getShort();
    std::uint16_t getWord();
    std::int32_t getLong();
    std::uint32_t getDWord();
    float getFloat();
    double getDouble();

    // Copies count bytes to payload position offset; the cursor becomes
    // offset + count.
    void putBytes(std::int32_t count, const void* source, std::int32_t offset);
    // Copies count bytes from payload position offset; the cursor stays.
    void getBytes(std::int32_t count, void* destination, std::int32_t offset) const;

    // The object's byte form at the cursor, given the room left; the cursor
    // advances by what the object reports. The store direction leaves the
    // object as it is.
    void putObject(const ZelObject& object);
    void getObject(ZelObject& object);

    bool operator==(const ZelMail& other) const;
    bool operator!=(const ZelMail& other) const { return !(*this == other); }

private:
    std::int32_t word(std::int32_t offset) const;
    void setWord(std::int32_t offset, std::int32_t value);
    // Where n payload bytes may go at the cursor: null (after the report)
    // when they would leave the payload.
    unsigned char* writePlace(std::int32_t n);
    const unsigned char* readPlace(std::int32_t n);

    unsigned char m_bytes[kMailSize];
    std::int32_t m_cursor;
};

#endif
