// ruDedu::tools::wholeMs: a time in seconds as whole milliseconds, the
// fraction of a millisecond cut off (towards zero), for the watches and
// timers that take milliseconds.
#ifndef TOOLS_WHOLEMS_H
#define TOOLS_WHOLEMS_H

#include <cstdint>

namespace ruDedu::tools {

inline std::int32_t wholeMs(double seconds)
{
    return static_cast<std::int32_t>(seconds * 1000.0);
}

} // namespace ruDedu::tools

#endif
