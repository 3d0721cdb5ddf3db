#include "Base/io/IoOutputChannel.h"

#include "Base/io/IoOutTimeoutException.h"
#include "ZelBasic/DebugInfo.h"

namespace {
bool isIoOutputKind(std::int32_t kind) { return kind == DB_KIND_BOOL || kind == DB_KIND_LONG || kind == DB_KIND_FLOAT; }
} // namespace

IoOutputChannel::IoOutputChannel(DataBaseAccess database, const char* sourceName)
    : m_database(database), m_sourceName(sourceName)
{
}

void IoOutputChannel::unsubscribeAll()
{
    if (m_primary.isBound()) {
        m_database.unsubscribe(m_primary.getIdent(), m_process, true);
    }
    if (m_alternative.isBound()) {
        m_database.unsubscribe(m_alternative.getIdent(), m_process, true);
    }
    m_primary.reset();
    m_alternative.reset();
}

bool IoOutputChannel::configure(const ProcessIdent& process, const DataBaseIdent& primary,
                                std::int32_t alternativeId, bool supervised, std::int32_t timeoutMs)
{
    unsubscribeAll();
    m_process = process;
    m_supervised = supervised;
    m_timeoutMs = timeoutMs;
    const std::int32_t kind = m_database.getType(primary);
    if (!isIoOutputKind(kind) || !m_primary.bind(*m_database.getDataBase(), primary, kind)) {
        return false;
    }
    m_database.subscribe(primary, process, supervised, true);
    if (alternativeId != DataBaseIdent::kNoId) {
        const DataBaseIdent alternative(alternativeId, primary.unit, primary.index);
        const std::int32_t alternativeKind = m_database.getType(alternative);
        if (alternativeKind != kind) {
            DebugInfo::reportAssertFormatted(m_sourceName, __LINE__, "%d [%d]", alternativeId, alternativeKind);
        } else if (m_alternative.bind(*m_database.getDataBase(), alternative, kind)) {
            m_database.subscribe(alternative, process, false, true);
        }
    }
    return true;
}

double IoOutputChannel::value() const
{
    if (!m_primary.isBound()) {
        return 0.0;
    }
    const std::uint32_t timeout = m_timeoutMs < 0 ? 0U : static_cast<std::uint32_t>(m_timeoutMs);
    if (m_alternative.isBound() && m_alternative.isWritten() && m_alternative.getAge() < timeout) {
        return m_alternative.read();
    }
    const double value = m_primary.read();
    if (isSupervised() && m_primary.isWritten() && m_primary.getAge() > timeout) {
        throw zel::iofsm::IoOutTimeoutException(__FILE__, __LINE__, m_primary.getIdent());
    }
    return value;
}
