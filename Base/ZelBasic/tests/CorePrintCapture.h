// Test support of the core tests: captures the text printed through
// printHook and restores the hook afterwards; a fixture that does so around
// each test, DebugInfo reset before and after it.
#ifndef ZELBASIC_TESTS_COREPRINTCAPTURE_H
#define ZELBASIC_TESTS_COREPRINTCAPTURE_H

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include <gtest/gtest.h>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/PrintHooks.h"

namespace coretest {

inline std::mutex& captureMutex()
{
    static std::mutex m;
    return m;
}

inline std::string& captured()
{
    static std::string text;
    return text;
}

inline int capturePrint(const char* format, ...)
{
    char buffer[4096];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    std::lock_guard<std::mutex> lock(captureMutex());
    captured().append(buffer);
    return n;
}

// Installs the capture for the lifetime of the object.
class PrintCapture {
public:
    PrintCapture() : m_previous(printHook)
    {
        {
            std::lock_guard<std::mutex> lock(captureMutex());
            captured().clear();
        }
        printHook = &capturePrint;
    }
    ~PrintCapture() { printHook = m_previous; }
    std::string text() const
    {
        std::lock_guard<std::mutex> lock(captureMutex());
        return captured();
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(captureMutex());
        captured().clear();
    }
    // Number of "ASSERT: " lines printed.
    int assertCount() const
    {
        std::string t = text();
        int n = 0;
        for (std::size_t p = t.find("ASSERT: "); p != std::string::npos; p = t.find("ASSERT: ", p + 1)) {
            ++n;
        }
        return n;
    }

private:
    PrintHookFunction m_previous;
};

class CaptureFixture : public ::testing::Test {
protected:
    void SetUp() override { DebugInfo::resetForTesting(); }
    void TearDown() override { DebugInfo::resetForTesting(); }
    PrintCapture capture;
};

} // namespace coretest

#endif
