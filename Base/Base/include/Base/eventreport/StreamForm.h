// The stream form of the event report's records: the byte form written to
// or read from the stream as one block.
#ifndef BASE_EVENTREPORT_STREAMFORM_H
#define BASE_EVENTREPORT_STREAMFORM_H

#include "ZelBasic/ZelObject.h"
#include "ZelBasic/ZelText.h"

namespace zel::eventreport {

// Bytes moved; 0 when the stream takes or delivers fewer than Size bytes
// (nothing is read into the object then).
template <long Size>
long serializeThroughBuffer(ZelObject& object, ZelText& stream, bool store)
{
    unsigned char buffer[Size] = {};
    if (store) {
        const long used = object.serialize(buffer, Size, true);
        return stream.write(buffer, 1, static_cast<std::int32_t>(used)) == used ? used : 0;
    }
    if (stream.read(buffer, 1, Size) != Size) {
        return 0;
    }
    return object.serialize(buffer, Size, false);
}

} // namespace zel::eventreport

#endif
