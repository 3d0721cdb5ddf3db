// What the framework's binary input and output archives share in their
// sources: the byte order they copy integers in, the archive error they
// throw, the stream buffer they work on, and the cast between an archive's
// interface and its Boost side that the serializers make once per object (a
// cheap type check for the binary archive, the general cross-cast for any
// other).
#ifndef ZELBASIC_SRC_SERIALIZATION_BINARYARCHIVESUPPORT_H
#define ZELBASIC_SRC_SERIALIZATION_BINARYARCHIVESUPPORT_H

#include <ios>
#include <streambuf>
#include <typeinfo>

#include <boost/archive/archive_exception.hpp>
#include <boost/serialization/throw_exception.hpp>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the binary archives copy integers in host order, which must be little-endian");

namespace zel::serialization::detail {

[[noreturn]] inline void throwArchiveError(boost::archive::archive_exception::exception_code code,
                                           const char* detail = nullptr)
{
    boost::serialization::throw_exception(boost::archive::archive_exception(code, detail));
}

// The buffer the archive reads or writes the stream's bytes through; a
// stream without one is the archive error of the code.
inline std::streambuf& bufferOf(std::ios& stream, boost::archive::archive_exception::exception_code code)
{
    std::streambuf* buffer = stream.rdbuf();
    if (buffer == nullptr) {
        throwArchiveError(code, "stream without buffer");
    }
    return *buffer;
}

template <class To, class Binary, class From>
To& archiveCast(From& ar)
{
    if (typeid(ar) == typeid(Binary)) {
        return static_cast<Binary&>(ar);
    }
    return dynamic_cast<To&>(ar);
}

} // namespace zel::serialization::detail

#endif
