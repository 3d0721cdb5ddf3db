// Test helper: records the failed-check reports made on any thread while it
// lives (FailedChecks for reports from several threads at once).
#ifndef ZELGENERAL_TESTS_CONCURRENTFAILEDCHECKS_H
#define ZELGENERAL_TESTS_CONCURRENTFAILEDCHECKS_H

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "ZelBasic/AssertSenderBase.h"
#include "ZelBasic/DebugInfo.h"

class ConcurrentFailedChecks : public AssertSenderBase {
public:
    ConcurrentFailedChecks() { DebugInfo::setAssertSender(this); }
    ~ConcurrentFailedChecks() override { DebugInfo::setAssertSender(nullptr); }
    ConcurrentFailedChecks(const ConcurrentFailedChecks&) = delete;
    ConcurrentFailedChecks& operator=(const ConcurrentFailedChecks&) = delete;

    void send(const char* file, std::int32_t line) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_texts.push_back(std::string(file) + "@" + std::to_string(line));
    }

    bool contains(const std::string& part) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const std::string& text : m_texts) {
            if (text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    bool empty() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_texts.empty();
    }

private:
    // Mutable so that the const queries can lock it.
    mutable std::mutex m_mutex;
    std::vector<std::string> m_texts;
};

#endif
