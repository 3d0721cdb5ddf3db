/*
 * Logs an analog value once it has moved far enough from the last logged value while a threshold
 * condition holds. The threshold and the resolution arrive as parameter orders, whereas the value
 * itself is read from the database at each sample. subscribe has to run before the first order or
 * reading, because it fetches the value type that both are decoded by.
 */
#include "SignalLogger/AnalogSignalChangeLogger.h"

#include <cmath>

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace siglog {

namespace {
std::int32_t g_analogChangeLoggerCount = 0;
}

AnalogSignalChangeLogger::AnalogSignalChangeLogger(const ZelString& alias, const DataBaseIdent& valueElement,
                                                   std::int32_t mode, const DataBaseIdent& thresholdElement,
                                                   const DataBaseIdent& resolutionElement)
    : ISignalLogger(alias), m_valueType(-1), m_thresholdElement(thresholdElement),
      m_resolutionElement(resolutionElement), m_mode(mode), m_lastLogged(0.0), m_threshold(0.0), m_resolution(1.0),
      m_valueElement(valueElement)
{
    ++g_analogChangeLoggerCount;
}

AnalogSignalChangeLogger::~AnalogSignalChangeLogger() { --g_analogChangeLoggerCount; }

std::int32_t AnalogSignalChangeLogger::getInstanceCount() { return g_analogChangeLoggerCount; }

void AnalogSignalChangeLogger::subscribe(const ProcessIdent& process)
{
    // Id -1 means that no element is configured: the threshold then keeps its starting 0.0, and
    // the resolution its 1.0.
    if (m_thresholdElement.id != -1) {
        m_database.subscribe(m_thresholdElement, process, false, true);
    }
    if (m_resolutionElement.id != -1) {
        m_database.subscribe(m_resolutionElement, process, false, true);
    }
    m_valueType = m_database.getType(m_valueElement);
}

void AnalogSignalChangeLogger::onParameterOrder(const DbParamOrder& order)
{
    double* target = nullptr;
    if (m_thresholdElement.id != -1 && isSameElement(order.getDataBaseIdent(), m_thresholdElement)) {
        target = &m_threshold;
    } else if (m_resolutionElement.id != -1 && isSameElement(order.getDataBaseIdent(), m_resolutionElement)) {
        target = &m_resolution;
    } else {
        return;
    }
    // The order is decoded by the type of the value element, so the threshold and resolution
    // elements have to be of that type too.
    if (m_valueType == 0) {
        *target = order.getLong();
    } else if (m_valueType == 1) {
        *target = order.getFloat();
    } else {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_valueType);
    }
}

bool AnalogSignalChangeLogger::readValue(double& value)
{
    bool ok = false;
    if (m_valueType == 0) {
        value = m_database.getLong(m_valueElement, ok);
    } else if (m_valueType == 1) {
        value = m_database.getFloat(m_valueElement, ok);
    } else {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_valueType);
        // ok is still false here, so sample drops this number, while logInitialValue logs it.
        value = 3.4028235e38;
    }
    return ok;
}

void AnalogSignalChangeLogger::logInitialValue()
{
    double value = 0.0;
    const bool ok = readValue(value);
    // The first value is logged whatever the threshold says, and it is the base that sample first
    // compares with.
    m_lastLogged = value;
    logFloat(value);
    if (!ok) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_valueElement.id);
    }
}

void AnalogSignalChangeLogger::sample()
{
    if (!isActive()) {
        return;
    }
    double value = 0.0;
    if (!readValue(value)) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_valueElement.id);
        return;
    }
    // Both comparisons are strict: a value equal to the threshold counts neither as above nor as
    // below.
    const bool holds = m_mode == kIgnore || (m_mode == kAbove && value > m_threshold) ||
                       (m_mode == kBelow && value < m_threshold);
    // With resolution 0.5 and 10.0 logged last, 10.4 is skipped and 10.5 is logged. The base moves
    // only when something is logged, so a slow drift adds up until it reaches the resolution.
    if (holds && std::fabs(value - m_lastLogged) >= m_resolution) {
        logFloat(value);
        m_lastLogged = value;
    }
}

} // namespace siglog
