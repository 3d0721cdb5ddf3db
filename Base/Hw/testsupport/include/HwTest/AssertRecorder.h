// Test helper: records the failed checks reported while it is installed, as
// (text, line); a report with a value or a message has the text
// "file(value)".
#ifndef HWTEST_ASSERTRECORDER_H
#define HWTEST_ASSERTRECORDER_H

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "ZelBasic/DebugInfo.h"

class AssertRecorder : public AssertSenderBase {
public:
    AssertRecorder()
    {
        DebugInfo::setAssertSender(this);
        clear();
    }
    ~AssertRecorder() override { DebugInfo::setAssertSender(nullptr); }
    AssertRecorder(const AssertRecorder&) = delete;
    AssertRecorder& operator=(const AssertRecorder&) = delete;

    void send(const char* file, std::int32_t line) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_reports.emplace_back(file, line);
    }

    std::size_t count()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_reports.size();
    }
    // The reports so far as (text, line), oldest first.
    std::vector<std::pair<std::string, std::int32_t>> reports()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_reports;
    }
    // The texts reported so far, oldest first.
    std::vector<std::string> texts()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        std::vector<std::string> texts;
        texts.reserve(m_reports.size());
        for (const auto& report : m_reports) {
            texts.push_back(report.first);
        }
        return texts;
    }
    // True when a report names the text (a file or a "file(value)" text) and line.
    bool has(const std::string& text, std::int32_t line)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (const auto& report : m_reports) {
            if (report.first == text && report.second == line) {
                return true;
            }
        }
        return false;
    }
    // True when a report names the text, on any line.
    bool hasText(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (const auto& report : m_reports) {
            if (report.first == text) {
                return true;
            }
        }
        return false;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_reports.clear();
    }

private:
    std::mutex m_lock;
    std::vector<std::pair<std::string, std::int32_t>> m_reports;
};

#endif
