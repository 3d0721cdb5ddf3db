#ifndef ZELBASIC_TESTS_ASSERTCAPTURE_H
#define ZELBASIC_TESTS_ASSERTCAPTURE_H

#include "ZelBasic/AssertSenderBase.h"
#include "ZelBasic/DebugInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zeltest {

// Collects the failed-check reports made while it lives. Reports still queued
// from before it was installed are handed over on installation and dropped.
class AssertCapture : public AssertSenderBase {
public:
    struct Report {
        std::string file;
        std::int32_t line;
    };

    AssertCapture()
    {
        DebugInfo::setAssertSender(this);
        reports.clear();
    }
    ~AssertCapture() override { DebugInfo::setAssertSender(nullptr); }
    AssertCapture(const AssertCapture&) = delete;
    AssertCapture& operator=(const AssertCapture&) = delete;

    void send(const char* file, std::int32_t line) override { reports.push_back({file, line}); }

    std::vector<Report> reports;
};

} // namespace zeltest

// Usable with and without the namespace.
using zeltest::AssertCapture;

#endif
