// A debug logger for tests that keeps the texts printed, a line each;
// positioned texts are dropped.
#ifndef TOOLSTEST_TRACERECORDER_H
#define TOOLSTEST_TRACERECORDER_H

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "Tools/IDebugLogger.h"

namespace toolstest {

class TraceRecorder : public ruDedu::tools::IDebugLogger {
public:
    void print(const char* format, ...) override __attribute__((format(printf, 2, 3)))
    {
        char text[300];
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        lines.emplace_back(text);
    }
    void printXY(int, int, const char*, ...) override {}
    std::vector<std::string> lines;
};

} // namespace toolstest

#endif
