// StorageMailDataBuffer: up to 200 data bytes with their length, the
// carried payload of a StorageMail. Byte form: the length (4 bytes,
// little-endian), then that many bytes.
#ifndef ZELGENERAL_MAIL_STORAGEMAILDATABUFFER_H
#define ZELGENERAL_MAIL_STORAGEMAILDATABUFFER_H

#include <cstdint>

#include "ZelBasic/ZelObject.h"

class StorageMailDataBuffer : public ZelObject {
public:
    static constexpr std::int32_t kCapacity = 200;

    StorageMailDataBuffer();

    std::int32_t getLength() const { return m_length; }
    const unsigned char* getData() const { return m_data; }
    // Copies count bytes (cut to the capacity, with a failed check) to the
    // data position; the length becomes position + count.
    void set(std::int32_t position, const void* data, std::int32_t count);

    // Storing: 0 with a failed check when length word and data do not fit
    // the room, else length + 4. Loading: a length that is negative, beyond
    // the capacity or beyond the bytes at hand is a failed check and leaves
    // the buffer empty (answer 4 when the length word was there, else 0).
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;

private:
    std::int32_t m_length;
    unsigned char m_data[kCapacity];
};

#endif
