// The FBD messages: a byte sequence whose first byte is the message type
// and whose other bytes are the payload, exactly as on the wire. The bytes
// come from a process-wide pool of byte chunks.
//
// Upload messages are 19 bytes: the type and 18 payload bytes, which the
// control program keeps unchanged (type 7: nine 16-bit cycle-time samples;
// type 8: the runtime's heap use in bytes 1..4, then zeros).
#ifndef IOFBD_MESSAGES_FBDMESSAGE_H
#define IOFBD_MESSAGES_FBDMESSAGE_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include <boost/pool/pool_alloc.hpp>

#include "IoFbd/messages/FbdVersion.h"
#include "ZelBasic/AssertionFailure.h"

namespace zel::iofbd {

class FbdMessage {
public:
    typedef std::vector<std::uint8_t, boost::pool_allocator<std::uint8_t>> Bytes;

    // The type byte, then the payload; a null payload throws
    // AssertNotNullFailure ("pbuf").
    FbdMessage(std::uint8_t type, const std::uint8_t* payload, std::size_t length);
    virtual ~FbdMessage();

    const Bytes& getBytes() const { return m_bytes; }
    const std::uint8_t* data() const { return m_bytes.data(); }
    std::size_t size() const { return m_bytes.size(); }
    std::uint8_t getType() const { return m_bytes.empty() ? 0 : m_bytes[0]; }

private:
    Bytes m_bytes;
};

// A message class with its type byte and largest payload; a longer payload
// throws AssertLessEqualFailure<unsigned int> ("bufSize").
template <std::uint8_t TYPE, std::size_t MAXSIZE>
class FbdMessageImpl : public FbdMessage {
public:
    static constexpr std::uint8_t kType = TYPE;
    static constexpr std::size_t kMaxSize = MAXSIZE;

    FbdMessageImpl(const std::uint8_t* payload, std::size_t length)
        : FbdMessage(TYPE, checkedPayload(payload, length), length)
    {
    }

private:
    static const std::uint8_t* checkedPayload(const std::uint8_t* payload, std::size_t length)
    {
        if (length > MAXSIZE) {
            throw zel::assert::AssertLessEqualFailure<unsigned int>(__FILE__, __LINE__, "bufSize",
                                                                    static_cast<unsigned int>(length),
                                                                    static_cast<unsigned int>(MAXSIZE));
        }
        return payload;
    }
};

class MsgTimeMeasurement : public FbdMessageImpl<FBD_MSG_TIME_MEASUREMENT, 18> {
public:
    MsgTimeMeasurement(const std::uint8_t* payload, std::size_t length) : FbdMessageImpl(payload, length) {}
};

class MsgMemoryMeasurement : public FbdMessageImpl<FBD_MSG_MEMORY_MEASUREMENT, 18> {
public:
    MsgMemoryMeasurement(const std::uint8_t* payload, std::size_t length) : FbdMessageImpl(payload, length) {}
};

} // namespace zel::iofbd

#endif
