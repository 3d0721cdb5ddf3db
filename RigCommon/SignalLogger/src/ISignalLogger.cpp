/*
 * Base of the loggers, which passes their values to the client under their signal id.
 */
#include "SignalLogger/ISignalLogger.h"

namespace siglog {

ISignalLogger::ISignalLogger(const ZelString& alias)
    : m_alias(alias), m_initialValueLogged(false), m_signalId(0), m_client(nullptr)
{
}

ISignalLogger::~ISignalLogger() = default;

void ISignalLogger::triggerInitialValue()
{
    // Only the first call logs, even if its reading failed.
    if (!m_initialValueLogged) {
        m_initialValueLogged = true;
        logInitialValue();
    }
}

void ISignalLogger::logLong(std::int32_t value)
{
    // Without a client the value is dropped.
    if (m_client != nullptr) {
        m_client->logLong(m_signalId, value);
    }
}

void ISignalLogger::logFloat(double value)
{
    if (m_client != nullptr) {
        m_client->logFloat(m_signalId, value);
    }
}

} // namespace siglog
