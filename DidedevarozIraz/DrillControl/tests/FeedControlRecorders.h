// Recording trace logger and developer log sink for the feed control tests.
#ifndef DRILLCONTROL_TESTS_FEEDCONTROLRECORDERS_H
#define DRILLCONTROL_TESTS_FEEDCONTROLRECORDERS_H

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "Tools/IDebugLogger.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelBasic/ZelString.h"

namespace feedcontroltest {

class TraceRecorder : public ruDedu::tools::IDebugLogger {
public:
    void print(const char* format, ...) override
    {
        char text[256];
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        lines.emplace_back(text);
    }
    void printXY(int, int, const char*, ...) override {}
    std::vector<std::string> lines;
};

class DeveloperLogRecorder : public IDeveloperLogStoreBase {
public:
    void storeKind2(const ZelString& text, std::int32_t) override { lines.emplace_back(text.c_str()); }
    void storeKind1(const ZelString& text, std::int32_t) override { lines.emplace_back(text.c_str()); }
    void store(const ZelString& text, std::int32_t) override { lines.emplace_back(text.c_str()); }
    std::vector<std::string> lines;
};

} // namespace feedcontroltest

#endif
