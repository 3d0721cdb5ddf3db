// Test support of the window peers that tests drive from outside: one
// printed line at a time, a key map that prints what the window passes on,
// and the commands on standard input.
#ifndef GFXTEST_WINDOWPEER_H
#define GFXTEST_WINDOWPEER_H

#include <cstdarg>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>

#include "Gfx/GfxInput.h"
#include "Gfx/IGfxKeyMap.h"

namespace gfxtest {

// Prints the line (printf format) and flushes it, one thread at a time.
void say(const char* format, ...) __attribute__((format(printf, 1, 2)));
inline void say(const char* format, ...)
{
    static std::mutex s_printMutex;
    std::lock_guard<std::mutex> lock(s_printMutex);
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::printf("\n");
    std::fflush(stdout);
}

// Prints "key <code> <down|up>" and "char <code>".
class PrintingKeyMap : public IGfxKeyMap {
public:
    void key(int code, bool up) override { say("key %d %s", code, up ? "up" : "down"); }
    void character(int code) override { say("char %d", code); }
    void character(int code, int) override { say("char %d", code); }
};

// Until "quit" or the end of standard input: "dump <path>" writes the
// screen surface as a PNG and answers "dumped" (or "dump failed").
inline void serveWindowCommands()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.rfind("dump ", 0) == 0) {
            say(gfxDumpSurfacePng(0, line.substr(5)) ? "dumped" : "dump failed");
        } else if (line == "quit") {
            break;
        }
    }
}

} // namespace gfxtest

#endif
