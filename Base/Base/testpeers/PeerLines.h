// The output of the node peers driven by the tests over standard input and
// output: say writes one line whole, whichever thread calls it; printLine
// is the program's print hook, each print as a line "print <text>".
#ifndef BASE_TESTPEERS_PEERLINES_H
#define BASE_TESTPEERS_PEERLINES_H

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace peerlines {

inline void say(const std::string& line)
{
    static std::mutex outputLock;
    std::lock_guard<std::mutex> lock(outputLock);
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

inline int printLine(const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    say(std::string("print ") + text);
    return length;
}

} // namespace peerlines

#endif
