// Helpers of the serialization tests: byte strings written in the test, and
// a fresh binary archive (without header unless the flags ask for one) per
// write or read, over a byte string, and the archive exception a call
// throws.
#ifndef ZELBASICTEST_ARCHIVEBYTES_H
#define ZELBASICTEST_ARCHIVEBYTES_H

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <type_traits>

#include <boost/archive/archive_exception.hpp>

#include "ZelBasic/serialization/BinaryInputArchive.h"
#include "ZelBasic/serialization/BinaryOutputArchive.h"

namespace archivetest {


constexpr unsigned int kNoHeader = 3;

inline std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values) {
        out.push_back(static_cast<char>(v));
    }
    return out;
}

// A 32-bit little-endian word.
inline std::string word(std::uint32_t v)
{
    return bytes({static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF),
                  static_cast<int>(v >> 24)});
}

// A string as the archive writes it: its length as a word, then the text.
inline std::string text(const std::string& s)
{
    return word(static_cast<std::uint32_t>(s.size())) + s;
}

// The 36-byte header of an archive written with flags 0.
inline std::string header()
{
    return text("serialization::archive") + bytes({10, 0, 4, 4, 4, 8, 1, 0, 0, 0});
}

template <class Writer>
std::string write(Writer writer, unsigned int flags = kNoHeader)
{
    std::ostringstream stream;
    {
        zel::serialization::BinaryOutputArchive ar(stream, flags);
        writer(static_cast<zel::serialization::IOutputArchive&>(ar));
    }
    return stream.str();
}

template <class Reader>
void read(const std::string& data, Reader reader, unsigned int flags = kNoHeader)
{
    std::istringstream stream(data);
    zel::serialization::BinaryInputArchive ar(stream, flags);
    reader(static_cast<zel::serialization::IInputArchive&>(ar));
}

// The bytes of one object written through a pointer to Base: the class
// information of its exact class first, as the archive writes a pointer.
template <class Base>
std::string savedThrough(const Base& object)
{
    const Base* pointer = &object;
    return write([&](zel::serialization::IOutputArchive& ar) { ar << pointer; });
}

// The object that data holds as one pointer, read through a pointer to the
// owner's element type and held by the owner (empty for a null pointer).
template <class Owner>
Owner loadedThrough(const std::string& data)
{
    std::remove_const_t<typename Owner::element_type>* pointer = nullptr;
    read(data, [&](zel::serialization::IInputArchive& ar) { ar >> pointer; });
    return Owner(pointer);
}

// The archive exception the call threw; one with the code no_exception
// when it threw none.
template <class Call>
boost::archive::archive_exception archiveFailure(Call call)
{
    try {
        call();
    } catch (const boost::archive::archive_exception& e) {
        return e;
    }
    return boost::archive::archive_exception(boost::archive::archive_exception::no_exception);
}

inline std::string hex(const std::string& data)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : data) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 0xF]);
        out.push_back(' ');
    }
    return out;
}

} // namespace archivetest

#endif
