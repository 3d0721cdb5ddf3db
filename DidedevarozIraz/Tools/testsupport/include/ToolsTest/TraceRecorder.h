// A debug logger for tests that keeps the texts printed, a line each, and
// the positioned ones apart as "x,y:text".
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
        va_list args;
        va_start(args, format);
        lines.push_back(formatted(format, args));
        va_end(args);
    }
    void printXY(int x, int y, const char* format, ...) override __attribute__((format(printf, 4, 5)))
    {
        va_list args;
        va_start(args, format);
        positioned.push_back(std::to_string(x) + "," + std::to_string(y) + ":" + formatted(format, args));
        va_end(args);
    }

    // How many lines read text.
    int count(const std::string& text) const { return static_cast<int>(std::count(lines.begin(), lines.end(), text)); }
    bool has(const std::string& text) const { return count(text) > 0; }
    // The lines one after the other, as one text.
    std::string text() const
    {
        std::string all;
        for (const std::string& line : lines) {
            all += line;
        }
        return all;
    }

    std::vector<std::string> lines;
    std::vector<std::string> positioned;

private:
    static std::string formatted(const char* format, va_list args) __attribute__((format(printf, 1, 0)))
    {
        char text[300];
        std::vsnprintf(text, sizeof text, format, args);
        return text;
    }
};

} // namespace toolstest

#endif
