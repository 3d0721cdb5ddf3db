// The binary archives of the targets whose input travels between nodes:
// read within the refusals an archive may give, written as the nodes write
// them (headerless).
#ifndef KALDER_FUZZ_ARCHIVES_H
#define KALDER_FUZZ_ARCHIVES_H

#include <exception>
#include <sstream>
#include <string>

#include "ZelBasic/serialization/BinaryInputArchive.h"
#include "ZelBasic/serialization/BinaryOutputArchive.h"

namespace fuzz {

// The archives between nodes carry no header.
constexpr unsigned int kNoArchiveHeader = 3;

// Reads the bytes through read(IInputArchive&); false when the archive
// refused them (an archive exception or another standard exception).
template <class Read>
bool readArchive(const std::string& bytes, Read read, unsigned int flags = kNoArchiveHeader)
{
    try {
        std::istringstream stream(bytes);
        zel::serialization::BinaryInputArchive in(stream, flags);
        read(static_cast<zel::serialization::IInputArchive&>(in));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The bytes that write(IOutputArchive&) puts in a headerless archive.
template <class Write>
std::string writeArchive(Write write)
{
    std::ostringstream stream;
    {
        zel::serialization::BinaryOutputArchive out(stream, kNoArchiveHeader);
        write(static_cast<zel::serialization::IOutputArchive&>(out));
    }
    return stream.str();
}

}  // namespace fuzz

#endif
