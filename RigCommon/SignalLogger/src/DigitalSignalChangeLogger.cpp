/*
 * Logs a long or bool value when it changes, driven by the parameter orders it subscribes to
 * rather than by reading the value on each tick. The initial value is the one that the first order
 * is compared with.
 */
#include "SignalLogger/DigitalSignalChangeLogger.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace siglog {

namespace {
std::int32_t g_digitalLoggerCount = 0;
}

DigitalSignalChangeLogger::DigitalSignalChangeLogger(const ZelString& alias, const DataBaseIdent& valueElement)
    : ISignalLogger(alias), m_lastValue(0), m_valueElement(valueElement), m_valueType(-1)
{
    ++g_digitalLoggerCount;
}

DigitalSignalChangeLogger::~DigitalSignalChangeLogger() { --g_digitalLoggerCount; }

std::int32_t DigitalSignalChangeLogger::getInstanceCount() { return g_digitalLoggerCount; }

void DigitalSignalChangeLogger::subscribe(const ProcessIdent& process)
{
    m_valueType = m_database.getType(m_valueElement);
    m_database.subscribe(m_valueElement, process, false, true);
}

void DigitalSignalChangeLogger::logInitialValue()
{
    bool ok = false;
    std::int32_t value = 0;
    if (m_valueType == 0) {
        value = m_database.getLong(m_valueElement, ok);
    } else if (m_valueType == 2) {
        value = m_database.getBool(m_valueElement, ok) ? 1 : 0;
    } else {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_valueType);
    }
    if (!ok) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_valueElement.id);
        // A failed reading is logged as the largest 32-bit integer. It also becomes the last
        // value, so the next order with any other value counts as a change.
        value = 2147483647;
    }
    m_lastValue = value;
    logLong(value);
}

void DigitalSignalChangeLogger::onParameterOrder(const DbParamOrder& order)
{
    if (!isActive() || !isSameElement(order.getDataBaseIdent(), m_valueElement)) {
        return;
    }
    // Starting from the last value makes an order of an unsupported type compare as unchanged: it
    // is reported but not logged.
    std::int32_t value = m_lastValue;
    if (m_valueType == 0) {
        value = order.getLong();
    } else if (m_valueType == 2) {
        value = order.getBool() ? 1 : 0;
    } else {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_valueType);
    }
    // An order that repeats the value logs nothing: after 0, the orders 1, 1, 0 give two samples,
    // 1 and 0.
    if (value != m_lastValue) {
        logLong(value);
        m_lastValue = value;
    }
}

} // namespace siglog
