#include "Tools/DebugLogger.h"

#include <cstdio>

#include "Hw/PrintList.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace ruDedu {
namespace tools {

namespace {

constexpr std::int32_t kDebugLoggerNone = 0;
constexpr std::int32_t kDebugLoggerConsole = 1;
constexpr std::int32_t kDebugLoggerDeveloperLog = 2;

} // namespace

DebugLogger::DebugLogger(std::int32_t destination) : m_dpLogDestination(nullptr), m_destination(destination) {}

DebugLogger::DebugLogger(zel::datapoint::LongDatapoint* dpLogDestination)
    : m_dpLogDestination(dpLogDestination), m_destination(kDebugLoggerNone)
{
    zel::assert::assertNotNull(m_dpLogDestination, "DebugLogger::m_dpLogDestination", __FILE__, __LINE__);
    m_dpLogDestination->subscribe(zel::datapoint::DatapointSubscription(false, true, this));
}

DebugLogger::~DebugLogger()
{
    if (m_dpLogDestination != nullptr) {
        m_dpLogDestination->unsubscribe(this);
    }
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
    if (destination != kDebugLoggerConsole && destination != kDebugLoggerDeveloperLog) {
        DebugInfo::reportAssertValue(file, line, destination);
    }
    return destination == kDebugLoggerDeveloperLog;
}

bool DebugLogger::prepare(char* text, int line, const char* format, va_list args) const
{
    if (getDestination() == kDebugLoggerNone) {
        return false;
    }
    std::vsnprintf(text, kMaxTraceLength + 1, format, args);
    if (toDeveloperLog(__FILE__, line)) {
        writeDeveloperLogKind2(ZelString(text), 0);
    }
    return true;
}

void DebugLogger::print(const char* format, ...)
{
    char text[kMaxTraceLength + 1];
    va_list args;
    va_start(args, format);
    const bool printing = prepare(text, __LINE__, format, args);
    va_end(args);
    if (printing) {
        printText("%s", text);
    }
}

void DebugLogger::printXY(int x, int y, const char* format, ...)
{
    char text[kMaxTraceLength + 1];
    va_list args;
    va_start(args, format);
    const bool printing = prepare(text, __LINE__, format, args);
    va_end(args);
    if (printing) {
        printTextXY(x, y, "%s", text);
    }
}

} // namespace tools
} // namespace ruDedu
