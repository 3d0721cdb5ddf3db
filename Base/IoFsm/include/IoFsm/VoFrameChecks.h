// The checks a PDO part makes: of its net when it is built, and of the
// direction and the room before it packs or unpacks a frame, each failure
// reported as a failed check under the part's source.
#ifndef IOFSM_VOFRAMECHECKS_H
#define IOFSM_VOFRAMECHECKS_H

#include <cstdint>

// Where a part reports a refused pack or unpack: its source, the line of a
// pack or unpack the wrong way round (below 0: reported as a short buffer,
// with the length), the line of a missing or short buffer (with the given
// length) and the least length.
struct VoPartChecks {
    const char* source;
    std::int32_t wrongWayLine;
    std::int32_t shortLine;
    long length;
};

// Whether the part may be built for the net: nets 0 and 1 only, another
// is a failed check under the source at the line (with the net).
bool voNetOk(const char* source, std::int32_t line, std::int32_t net);

// Whether an input part may unpack the buffer; otherwise the failed check.
bool voTakesFrame(const VoPartChecks& checks, const unsigned char* buffer, long length, bool toBuffer);
// Whether an output part may pack into the buffer; otherwise the failed
// check.
bool voFillsFrame(const VoPartChecks& checks, const unsigned char* buffer, long length, bool toBuffer);

#endif
