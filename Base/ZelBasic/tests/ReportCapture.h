#ifndef ZELBASIC_TESTS_REPORTCAPTURE_H
#define ZELBASIC_TESTS_REPORTCAPTURE_H

#include <cstdint>
#include <string>
#include <vector>

#include "ZelBasic/AssertSenderBase.h"
#include "ZelBasic/DebugInfo.h"

namespace texttest {

// Collects the failed-check reports made while it lives.
class ReportCapture : public AssertSenderBase {
public:
    struct Report {
        std::string file;
        std::int32_t line;
    };

    ReportCapture() { DebugInfo::setAssertSender(this); }
    ~ReportCapture() override { DebugInfo::setAssertSender(nullptr); }
    ReportCapture(const ReportCapture&) = delete;
    ReportCapture& operator=(const ReportCapture&) = delete;

    void send(const char* file, std::int32_t line) override { reports.push_back({file, line}); }

    std::vector<Report> reports;
};

} // namespace texttest

#endif
