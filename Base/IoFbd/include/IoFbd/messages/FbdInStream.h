// The byte streams the FBD parsers read from. readByte answers the next
// byte 0..255, or -1 at the end; read and skip go byte by byte and stop
// early at the end, answering how many bytes they took. The plain stream
// is always at its end.
#ifndef IOFBD_MESSAGES_FBDINSTREAM_H
#define IOFBD_MESSAGES_FBDINSTREAM_H

#include <cstddef>
#include <cstdint>

namespace zel::iofbd {

class FbdInStream {
public:
    virtual ~FbdInStream();
    virtual std::int16_t readByte();
    virtual std::size_t read(std::uint8_t* buffer, std::size_t count);
    virtual std::size_t skip(std::size_t count);
};

// Over bytes in memory (not owned).
class FbdMemInStream : public FbdInStream {
public:
    FbdMemInStream(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size), m_position(0) {}
    std::int16_t readByte() override;

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position;
};

// Forwards readByte and read to another stream (not owned).
class FbdInStreamRef : public FbdInStream {
public:
    explicit FbdInStreamRef(FbdInStream& stream) : m_stream(stream) {}
    std::int16_t readByte() override { return m_stream.readByte(); }
    std::size_t read(std::uint8_t* buffer, std::size_t count) override { return m_stream.read(buffer, count); }

private:
    FbdInStream& m_stream;
};

} // namespace zel::iofbd

#endif
