// Records the failed-check reports made while it lives, as their texts:
// "File.cpp" for a bare report, "File.cpp(value)" for one with a value.
#ifndef RIGCOMMONTEST_FAILEDCHECKS_H
#define RIGCOMMONTEST_FAILEDCHECKS_H

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "ZelBasic/AssertSenderBase.h"
#include "ZelBasic/DebugInfo.h"

namespace rigc {
namespace test {

class FailedChecks : public AssertSenderBase {
public:
    // Reports made before any sender was installed are handed to it at
    // once; they are dropped.
    FailedChecks()
    {
        DebugInfo::setAssertSender(this);
        clear();
    }
    ~FailedChecks() override { DebugInfo::setAssertSender(nullptr); }
    FailedChecks(const FailedChecks&) = delete;
    FailedChecks& operator=(const FailedChecks&) = delete;

    void send(const char* file, std::int32_t) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_texts.emplace_back(file);
    }
    std::vector<std::string> texts() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_texts;
    }
    std::size_t count() const { return texts().size(); }
    // Reports whose text contains the part.
    std::size_t count(const std::string& part) const
    {
        std::size_t n = 0;
        for (const std::string& text : texts()) {
            n += text.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    void clear()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_texts.clear();
    }

private:
    mutable std::mutex m_lock;
    std::vector<std::string> m_texts;
};

} // namespace test
} // namespace rigc

#endif
