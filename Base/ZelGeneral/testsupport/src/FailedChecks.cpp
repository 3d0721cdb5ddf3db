/*
 * Receives the assert reports from its construction to its destruction and keeps each as a pair of
 * file and line under m_lock. The queries by part search the "file@line" texts made from these
 * pairs, while has compares the pairs themselves. The destructor leaves no sender set; it does not
 * put back an earlier one.
 */
#include "ZelGeneralTest/FailedChecks.h"

#include "ZelBasic/DebugInfo.h"

FailedChecks::FailedChecks()
{
    DebugInfo::setAssertSender(this);
    clear();
}

FailedChecks::~FailedChecks()
{
    DebugInfo::setAssertSender(nullptr);
}

void FailedChecks::send(const char* file, std::int32_t line)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_reports.emplace_back(file, line);
}

std::vector<std::string> FailedChecks::texts() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    std::vector<std::string> texts;
    texts.reserve(m_reports.size());
    for (const auto& report : m_reports) {
        texts.push_back(report.first + "@" + std::to_string(report.second));
    }
    return texts;
}

std::size_t FailedChecks::count() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_reports.size();
}

std::size_t FailedChecks::count(const std::string& part) const
{
    std::size_t n = 0;
    // texts() takes the lock itself and gives a copy. Holding m_lock here as well would deadlock,
    // since the mutex is not recursive.
    for (const std::string& text : texts()) {
        n += text.find(part) != std::string::npos ? 1 : 0;
    }
    return n;
}

bool FailedChecks::empty() const
{
    return count() == 0;
}

bool FailedChecks::contains(const std::string& part) const
{
    return count(part) != 0;
}

bool FailedChecks::has(const std::string& source, std::int32_t line) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (const auto& report : m_reports) {
        // rfind from position 0 tests the start only: "Auto/Drill" matches a report from
        // "Auto/DrillData.cpp", but "Drill" does not. The line must be equal.
        if (report.first.rfind(source, 0) == 0 && report.second == line) {
            return true;
        }
    }
    return false;
}

void FailedChecks::clear()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_reports.clear();
}
