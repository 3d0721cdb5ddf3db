// Helpers of the OS-shell tests: a recorder of failed-check reports, a text
// sink that keeps its lines, and the one-time shell initialisation.
#ifndef HW_TESTS_SHELLTESTSUPPORT_H
#define HW_TESTS_SHELLTESTSUPPORT_H

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Hw/os_shell_tasks.h"
#include "ZelBasic/AssertSenderBase.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelText.h"

namespace hwtest {

// Installed for its lifetime; collects (file text, line) of every report.
class ReportRecorder : public AssertSenderBase {
public:
    ReportRecorder() { DebugInfo::setAssertSender(this); }
    ~ReportRecorder() override { DebugInfo::setAssertSender(nullptr); }

    void send(const char* file, std::int32_t line) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_reports.emplace_back(file, line);
    }
    bool has(const std::string& file, std::int32_t line)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (const auto& r : m_reports) {
            if (r.first == file && r.second == line) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::pair<std::string, std::int32_t>> reports()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_reports;
    }
    std::size_t count() { return reports().size(); }
    void clear()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_reports.clear();
    }

private:
    std::mutex m_lock;
    std::vector<std::pair<std::string, std::int32_t>> m_reports;
};

// Keeps every line written (with "\n" appended for the newline flag).
class LineSink : public ZelText {
public:
    using ZelText::readLine;
    using ZelText::writeLine;
    bool remove() override { return false; }
    bool readLine(ZelString&, bool) override { return false; }
    bool readLine(char*, std::int32_t, bool) override { return false; }
    bool readChar(char&) override { return false; }
    bool writeLine(const ZelString& line, bool newline) override
    {
        return writeLine(line.c_str(), newline);
    }
    bool writeLine(const char* text, bool newline) override
    {
        lines.push_back(std::string(text) + (newline ? "\n" : ""));
        return true;
    }
    bool writeChar(char c) override
    {
        lines.push_back(std::string(1, c));
        return true;
    }
    std::vector<std::string> lines;
};

inline void ensureShell()
{
    if (!OSH_isInitialised()) {
        OSH_init("HwTests", false);
    }
    OSH_setQuiet(true);
}

} // namespace hwtest

#endif
