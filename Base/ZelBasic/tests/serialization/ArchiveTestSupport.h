// Helpers of the archive tests: write through a fresh binary output archive
// and read back through a fresh binary input archive, over a byte string.
#ifndef ZELBASIC_TESTS_SERIALIZATION_ARCHIVETESTSUPPORT_H
#define ZELBASIC_TESTS_SERIALIZATION_ARCHIVETESTSUPPORT_H

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>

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

// The 36-byte header of the layout.
inline std::string header()
{
    return bytes({22, 0, 0, 0}) + "serialization::archive" + bytes({10, 0, 4, 4, 4, 8, 1, 0, 0, 0});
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

} // namespace archivetest

#endif
