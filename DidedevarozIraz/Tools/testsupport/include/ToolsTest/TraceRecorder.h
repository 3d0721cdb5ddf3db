// A debug logger for tests that keeps the texts printed, a line each;
// positioned texts are dropped.
#ifndef TOOLSTEST_TRACERECORDER_H
#define TOOLSTEST_TRACERECORDER_H

#include <algorithm>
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

    // How many lines read text.
    int count(const std::string& text) const { return static_cast<int>(std::count(lines.begin(), lines.end(), text)); }
    bool has(const std::string& text) const { return count(text) > 0; }

    std::vector<std::string> lines;
};

} // namespace toolstest

#endif
