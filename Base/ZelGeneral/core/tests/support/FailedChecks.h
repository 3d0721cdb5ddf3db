// Test helper: records the failed-check reports made while it lives.
#ifndef ZELGENERAL_TESTS_FAILEDCHECKS_H
#define ZELGENERAL_TESTS_FAILEDCHECKS_H

#include <cstdint>
#include <string>
#include <vector>

#include "ZelBasic/AssertSenderBase.h"
#include "ZelBasic/DebugInfo.h"

// Installs itself as the receiver of failed-check reports and stores them as texts that a test can
// search. There is no lock around the list, so reports and queries must come from one thread at a
// time. The destructor leaves no sender installed, not even one that was there before, so
// lifetimes must not overlap.
class FailedChecks : public AssertSenderBase {
public:
    FailedChecks()
    {
        DebugInfo::setAssertSender(this);
        texts.clear();
    }
    ~FailedChecks() override { DebugInfo::setAssertSender(nullptr); }
    FailedChecks(const FailedChecks&) = delete;
    FailedChecks& operator=(const FailedChecks&) = delete;

    void send(const char* file, std::int32_t line) override
    {
        texts.push_back(std::string(file) + "@" + std::to_string(line));
    }

    bool contains(const std::string& part) const
    {
        for (const std::string& text : texts) {
            if (text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // One text per report in order of arrival, such as "A.cpp@12".
    std::vector<std::string> texts;
};

#endif
