#ifndef ZELBASIC_TESTS_FAILEDCHECKRECORDER_H
#define ZELBASIC_TESTS_FAILEDCHECKRECORDER_H

#include <cstdint>
#include <string>
#include <vector>

#include "ZelBasic/AssertSenderBase.h"
#include "ZelBasic/DebugInfo.h"

// Records the failed-check reports made while it lives (installed as the
// assert sender). Reports still queued from before are handed over on
// installation and dropped.
class FailedCheckRecorder : public AssertSenderBase {
public:
    struct Report {
        std::string file;
        std::int32_t line;
    };

    FailedCheckRecorder()
    {
        DebugInfo::setAssertSender(this);
        reports.clear();
    }
    ~FailedCheckRecorder() override { DebugInfo::setAssertSender(nullptr); }
    FailedCheckRecorder(const FailedCheckRecorder&) = delete;
    FailedCheckRecorder& operator=(const FailedCheckRecorder&) = delete;

    void send(const char* file, std::int32_t line) override { reports.push_back({file, line}); }

    std::vector<Report> reports;
};

#endif
