/*
 * Logs a value at a fixed interval, whether it has changed or not. The initial value starts the
 * stopwatch, and each sample call that finds the period exceeded logs again and restarts it.
 */
#include "SignalLogger/AnalogSignalPeriodicSampleLogger.h"

#include "ZelBasic/DebugInfo.h"

namespace siglog {

namespace {
std::int32_t g_periodicLoggerCount = 0;
}

AnalogSignalPeriodicSampleLogger::AnalogSignalPeriodicSampleLogger(const ZelString& alias,
                                                                   const DataBaseIdent& valueElement,
                                                                   std::int32_t period, ZelStopWatch::TickSource ticks)
    : ISignalLogger(alias), m_valueElement(valueElement), m_valueType(-1), m_period(period), m_watch(ticks)
{
    ++g_periodicLoggerCount;
}

AnalogSignalPeriodicSampleLogger::~AnalogSignalPeriodicSampleLogger() { --g_periodicLoggerCount; }

std::int32_t AnalogSignalPeriodicSampleLogger::getInstanceCount() { return g_periodicLoggerCount; }

void AnalogSignalPeriodicSampleLogger::subscribe(const ProcessIdent&)
{
    // takeSample chooses its getter by this type; while it is still -1, nothing is read and only
    // the failure is reported.
    m_valueType = m_database.getType(m_valueElement);
}

void AnalogSignalPeriodicSampleLogger::takeSample()
{
    bool ok = false;
    if (m_valueType == 0) {
        const std::int32_t value = m_database.getLong(m_valueElement, ok);
        if (ok) {
            logLong(value);
        }
    } else if (m_valueType == 1) {
        const float value = m_database.getFloat(m_valueElement, ok);
        if (ok) {
            logFloat(value);
        }
    }
    // ok also stays false for a type other than 0 and 1, so an unsupported type is reported here
    // like a failed reading.
    if (!ok) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_valueElement.id);
    }
}

void AnalogSignalPeriodicSampleLogger::restart()
{
    m_watch.reset();
    m_watch.startWithTimeout(m_period, false);
}

void AnalogSignalPeriodicSampleLogger::logInitialValue()
{
    takeSample();
    restart();
}

void AnalogSignalPeriodicSampleLogger::sample()
{
    // The time must exceed the period, and it counts from the last sample, not from when that one
    // was due: with period 100 and ticks 40 apart, the samples come 120 apart.
    if (isActive() && m_watch.isRunning() && m_watch.getTime() > m_period) {
        takeSample();
        restart();
    }
}

} // namespace siglog
