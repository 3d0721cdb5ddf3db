// Stream buffers that the binary archives write to and read from without a
// string stream: one appends to a string (that keeps its capacity for the
// next archive), one reads bytes in place. Neither copies nor seeks.
#ifndef ZELBASIC_SERIALIZATION_BYTESTREAMBUFFERS_H
#define ZELBASIC_SERIALIZATION_BYTESTREAMBUFFERS_H

#include <cstddef>
#include <streambuf>
#include <string>

namespace zel::serialization {

// Appends what is written to a string it does not own.
class AppendingStringBuffer final : public std::streambuf {
public:
    explicit AppendingStringBuffer(std::string& target) : m_target(target) {}

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            m_target.push_back(traits_type::to_char_type(c));
        }
        return traits_type::not_eof(c);
    }

    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        m_target.append(s, static_cast<std::size_t>(n));
        return n;
    }

private:
    std::string& m_target;
};

// Reads bytes it does not own; they stay where they are.
class ReadingBuffer final : public std::streambuf {
public:
    ReadingBuffer() = default;
    ReadingBuffer(const char* bytes, std::size_t size) { assign(bytes, size); }

    // Reads these bytes from their first on.
    void assign(const char* bytes, std::size_t size)
    {
        // The get area is only read: the buffer never puts anything back.
        char* const begin = const_cast<char*>(bytes);
        setg(begin, begin, begin + size);
    }
};

} // namespace zel::serialization

#endif
