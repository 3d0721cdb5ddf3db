/*
 * Formats traces and sends them to the console, the developer log or nowhere. Both print functions
 * pack their arguments and go through trace(), which drops the text early at destination 0. The
 * destination is an atomic that the datapoint notification stores and each trace reads, so a
 * change takes effect without a restart.
 */
#include "Tools/DebugLogger.h"

#include <cstdio>

#include "Hw/PrintList.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelBasic/ZelString.h"

namespace ruDedu::tools {

namespace {

constexpr const char* kDebugLoggerSource = "DidedevarozIraz/Tools/Source/DebugLogger";
constexpr std::int32_t kDebugLoggerNone = 0;
constexpr std::int32_t kDebugLoggerConsole = 1;
constexpr std::int32_t kDebugLoggerDeveloperLog = 2;

} // namespace

DebugLogger::DebugLogger(std::int32_t destination) : m_dpLogDestination(nullptr), m_destination(destination) {}

DebugLogger::DebugLogger(zel::datapoint::LongDatapoint* dpLogDestination)
    : m_dpLogDestination(dpLogDestination), m_destination(kDebugLoggerNone)
{
    // The check must come before follow(), which dereferences the pointer.
    zel::assert::assertNotNull(m_dpLogDestination, "DebugLogger::m_dpLogDestination", kDebugLoggerSource, 34);
    m_followed.follow(*m_dpLogDestination);
}

void DebugLogger::onDatapointChanged(zel::datapoint::Datapoint& dp)
{
    if (&dp == m_dpLogDestination) {
        m_destination.store(m_dpLogDestination->get(), std::memory_order_relaxed);
    }
}

bool DebugLogger::toDeveloperLog(const char* file, int line) const
{
    const std::int32_t destination = getDestination();
    // trace() has already returned for destination 0, so only 1 and 2 are accepted here. A 3 is
    // reported and answers false, which leaves the console as the only output.
    if (destination != kDebugLoggerConsole && destination != kDebugLoggerDeveloperLog) {
        DebugInfo::reportAssertValue(file, line, destination);
    }
    return destination == kDebugLoggerDeveloperLog;
}

void DebugLogger::trace(int line, const Position* at, const char* format, va_list args) const
{
    if (getDestination() == kDebugLoggerNone) {
        return;
    }
    char text[kMaxTraceLength + 1];
    std::vsnprintf(text, sizeof text, format, args);
    if (toDeveloperLog(kDebugLoggerSource, line)) {
        writeDeveloperLogKind2(ZelString(text), 0);
    }
    // The finished text is passed through "%s" because it may contain percent signs: "50%%" has
    // become "50%" by now and must not be read as a format again.
    if (at != nullptr) {
        printTextXY(at->x, at->y, "%s", text);
    } else {
        printText("%s", text);
    }
}

void DebugLogger::print(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    trace(71, nullptr, format, args);
    va_end(args);
}

void DebugLogger::printXY(int x, int y, const char* format, ...)
{
    const Position at{x, y};
    va_list args;
    va_start(args, format);
    trace(103, &at, format, args);
    va_end(args);
}

} // namespace ruDedu::tools
