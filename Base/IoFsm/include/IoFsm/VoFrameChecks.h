// The checks a PDO part makes before it packs or unpacks a frame: the
// direction and the room, each failure reported as a failed check under
// the part's source.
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

// Whether an input part may unpack the buffer; otherwise the failed check.
bool voTakesFrame(const VoPartChecks& checks, const unsigned char* buffer, long length, bool toBuffer);
// Whether an output part may pack into the buffer; otherwise the failed
// check.
bool voFillsFrame(const VoPartChecks& checks, const unsigned char* buffer, long length, bool toBuffer);

#endif
