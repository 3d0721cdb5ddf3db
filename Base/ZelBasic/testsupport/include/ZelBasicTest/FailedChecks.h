// Records the failed-check reports made on any thread while it lives. A
// report is its file part and line; the file part of a report with a value
// or a message carries it: "File(7)", "File(Allocation failed!)".
#ifndef ZELBASICTEST_FAILEDCHECKS_H
#define ZELBASICTEST_FAILEDCHECKS_H

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "ZelBasic/AssertSenderBase.h"
#include "ZelBasic/DebugInfo.h"

class FailedChecks : public AssertSenderBase {
public:
    struct Report {
        std::string file;
        std::int32_t line;
    };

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

    void send(const char* file, std::int32_t line) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_reports.push_back({file, line});
    }

    // The reports so far, oldest first.
    std::vector<Report> reports() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_reports;
    }
    // Their file parts, oldest first.
    std::vector<std::string> files() const
    {
        std::vector<std::string> files;
        for (const Report& report : reports()) {
            files.push_back(report.file);
        }
        return files;
    }
    // Their texts "file@line", oldest first.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> texts;
        for (const Report& report : reports()) {
            texts.push_back(report.file + "@" + std::to_string(report.line));
        }
        return texts;
    }

    std::size_t count() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_reports.size();
    }
    // Reports whose text "file@line" holds the part.
    std::size_t count(const std::string& part) const
    {
        std::size_t n = 0;
        for (const std::string& text : texts()) {
            n += text.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    bool empty() const { return count() == 0; }
    // A report whose text "file@line" holds the part.
    bool contains(const std::string& part) const { return count(part) != 0; }

    // A report whose file part begins with the source name, on that line.
    bool has(const std::string& source, std::int32_t line) const
    {
        return find([&](const Report& r) { return r.file.rfind(source, 0) == 0 && r.line == line; });
    }
    // A report whose file part is the text, on that line.
    bool hasExactly(const std::string& file, std::int32_t line) const
    {
        return find([&](const Report& r) { return r.file == file && r.line == line; });
    }
    // A report whose file part is the text, on any line.
    bool hasFile(const std::string& file) const
    {
        return find([&](const Report& r) { return r.file == file; });
    }

    void clear()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_reports.clear();
    }

private:
    template <typename Match>
    bool find(Match match) const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (const Report& report : m_reports) {
            if (match(report)) {
                return true;
            }
        }
        return false;
    }

    mutable std::mutex m_lock;
    std::vector<Report> m_reports;
};

#endif
