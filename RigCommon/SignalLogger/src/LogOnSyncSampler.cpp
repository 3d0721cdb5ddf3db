/*
 * Samples database values in step with postRun calls and mails them as log samples. A true reload
 * order clears the signal list and has SignalLoggerConfigManagerTxt read the RAM configuration
 * file, which calls addSyncSignal back for its sync lines. Signals are grouped by period in
 * m_periods, and postRun walks the groups that are due. Nothing is sampled until a configuration
 * was loaded and logging is switched on.
 */
#include "SignalLogger/LogOnSyncSampler.h"

#include "SignalLogger/SignalLoggerMails.h"
#include "SignalLogger/SignalLoggingItems.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace siglog {

LogOnSyncSampler::LogOnSyncSampler(const ProcessIdent& own, bool localServer, zel::hw::IOsShell* osShell,
                                   IDataBaseTable* table)
    : m_longestPeriod(0), m_logging(false), m_sender(own, localServer, SignalLoggerMailSender::isCciConfiguredInSystem()), m_signalCount(kFirstSignalId),
      m_ownModuleNumber(currentModuleNumber()), m_configured(false), m_syncCounter(0), m_osShell(osShell),
      m_table(table != nullptr ? table : DataBaseTable::instance())
{
}

std::size_t LogOnSyncSampler::getSignalCount() const
{
    std::size_t count = 0;
    for (const auto& period : m_periods) {
        count += period.second.size();
    }
    return count;
}

void LogOnSyncSampler::addSyncSignal(const ZelString& alias, const DataBaseIdent& valueElement, std::int32_t every)
{
    // m_signalCount holds the next free id, not a count: it starts at kFirstSignalId, and
    // kLastSignalId is the last one that may be given out.
    if (m_signalCount > kLastSignalId) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "To many LogOnSync signals");
        return;
    }
    if (every > kLongestPeriod) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Can't add sync signal, too long 'period'!");
        return;
    }
    // postRun divides by the period, so 0 must never become a key of m_periods.
    if (every < 1) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, every);
        return;
    }
    // The type is looked up once here, so postRun can pick the matching read without a table
    // search; a type left at -1 falls into its default case.
    std::int32_t type = -1;
    m_table->getItemType(valueElement.id, type);
    const LogItem item{m_signalCount++, m_ownModuleNumber, alias, valueElement, type};
    m_periods[every].push_back(item);
    m_sender.sendRegistration(item.signalId, alias);
    if (every > m_longestPeriod) {
        m_longestPeriod = every;
    }
}

void LogOnSyncSampler::clearSignals()
{
    m_periods.clear();
    m_signalCount = kFirstSignalId;
    m_longestPeriod = 0;
}

void LogOnSyncSampler::loadConfig()
{
    SignalLoggerConfigManagerTxt reader(m_osShell, m_table);
    if (!reader.ramConfigFileExists()) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    reader.setSyncTarget(this);
    reader.parseConfigFile(true);
    m_configured = true;
}

void LogOnSyncSampler::onParameterOrder(const DbParamOrder& order)
{
    switch (order.getDataBaseIdent().id) {
    case DBI_SIGNAL_LOGGING_ON: m_logging = order.getBool(); break;
    case DBI_SIGNAL_LOGGING_RELOAD_CONFIGURATION_SYNC:
        // m_configured goes false first, so if the RAM file is missing and loadConfig returns
        // early, postRun stays silent. The order is then reset to false and the file deleted, as
        // its signals now live in m_periods.
        if (order.getBool()) {
            m_configured = false;
            clearSignals();
            loadConfig();
            m_database.setBool(ownItem(DBI_SIGNAL_LOGGING_RELOAD_CONFIGURATION_SYNC), false);
            SignalLoggerConfigManagerTxt(m_osShell, m_table).deleteRamConfigFile();
        }
        break;
    case DBI_SIGNAL_LOGGING_COPY_TO_CCI: m_sender.setCopyToCci(order.getBool()); break;
    default: break;
    }
}

void LogOnSyncSampler::postRun()
{
    if (!m_logging || !m_configured) {
        return;
    }
    for (const auto& period : m_periods) {
        // A period of 3 is due at counter 0, 3, 6 and so on. Counter 0 is a multiple of each
        // period, so the first run samples all signals.
        if (m_syncCounter % period.first != 0) {
            continue;
        }
        for (const LogItem& item : period.second) {
            SignalLoggerDataMail sample;
            sample.setSignalId(item.signalId);
            bool ok = false;
            int error = 0;
            switch (item.itemType) {
            case 0: sample.setLong(m_database.getLong(item.valueElement, ok)); break;
            case 1: sample.setFloat(m_database.getFloat(item.valueElement, ok)); break;
            case 7: {
                // A double is read as a double and sent as a float.
                double value = 0.0;
                ok = m_database.getDouble(item.valueElement, value, error);
                sample.setFloat(value);
                break;
            }
            case 2: sample.setLong(m_database.getBool(item.valueElement, ok) ? 1 : 0); break;
            case 5: sample.setLong(m_database.getWord(item.valueElement, ok)); break;
            case 6: {
                std::uint32_t value = 0;
                ok = m_database.getDWord(item.valueElement, value, error);
                // The mail carries signed values: 0xFFFFFFFF goes out as -1.
                sample.setLong(static_cast<std::int32_t>(value));
                break;
            }
            default:
                // Texts have no sample value: 0 is sent.
                DebugInfo::reportAssertValue(__FILE__, __LINE__, item.itemType);
                sample.setLong(0);
                // Set so that the item is not reported a second time below.
                ok = true;
                break;
            }
            if (!ok) {
                DebugInfo::reportAssertValue(__FILE__, __LINE__, item.valueElement.id);
            }
            m_sender.sendSample(sample);
        }
    }
    // Counts only runs that got past the check at the top, so periods stand still while logging is
    // off.
    ++m_syncCounter;
}

} // namespace siglog
