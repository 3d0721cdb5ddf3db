// Test helper: records the failed checks reported while it is installed, as
// (text, line); a report with a value or a message has the text
// "file(value)".
#ifndef BASE_TESTS_ASSERTRECORDER_H
#define BASE_TESTS_ASSERTRECORDER_H

#include <cstdint>
#include <mutex>
#include <string>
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

    void send(const char* file, std::int32_t) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_texts.emplace_back(file);
    }

    // The texts reported so far, oldest first.
    std::vector<std::string> texts()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_texts;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_texts.clear();
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_texts;
};

#endif
