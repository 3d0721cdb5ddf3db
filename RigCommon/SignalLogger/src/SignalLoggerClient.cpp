/*
 * Runs the loggers of one module and carries their values to a local server or, without one, to
 * the mail sender. Loading a configuration replaces all loggers, numbers them and puts the state
 * machine in tick back to registering. From there tick announces the ids, triggers the initial
 * values once logging is on, and then samples. m_cursor marks the next logger within a round, so
 * it must be set anew whenever m_loggers changes.
 */
#include "SignalLogger/SignalLoggerClient.h"

#include "SignalLogger/AnalogSignalChangeLogger.h"
#include "SignalLogger/AnalogSignalPeriodicSampleLogger.h"
#include "SignalLogger/DigitalSignalChangeLogger.h"
#include "SignalLogger/SignalLoggerConfigManagerTxt.h"
#include "SignalLogger/SignalLoggerMails.h"
#include "SignalLogger/SignalLoggingItems.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace siglog {

SignalLoggerClient::SignalLoggerClient(const ProcessIdent& own, std::int32_t counterItemId,
                                       ILocalSignalLogServer* localServer, bool cciConfigured,
                                       zel::hw::IOsShell* osShell, ZelStopWatch::TickSource ticks)
    : m_localServer(localServer), m_counterItemId(counterItemId), m_state(kIdle), m_cursor(),
      m_logging(false), m_own(own), m_nextSignalId(1), m_sender(own, localServer != nullptr, cciConfigured),
      m_firstReload(true), m_ownModuleNumber(currentModuleNumber()), m_osShell(osShell), m_ticks(ticks)
{
    startLoggers();
    m_database.subscribe(ownItem(DBI_SIGNAL_LOGGING_RELOAD_CONFIGURATION), m_own, false, true);
    m_database.subscribe(ownItem(DBI_SIGNAL_LOGGING_COPY_TO_CCI), m_own, false, true);
    // With a local server this item is not subscribed, so the switch has to reach setLogging
    // another way.
    if (m_localServer == nullptr) {
        m_database.subscribe(ownItem(DBI_SIGNAL_LOGGING_ON), m_own, false, true);
    }
}

SignalLoggerClient::~SignalLoggerClient() = default;

void SignalLoggerClient::startLoggers()
{
    // Ids restart at 1 and follow list order, so the third logger gets id 3. They hold only until
    // the next load.
    m_nextSignalId = 1;
    for (auto& logger : m_loggers) {
        logger->setClient(this);
        logger->setSignalId(m_nextSignalId++);
        logger->subscribe(m_own);
    }
    // -1 means there is no counter item. Otherwise indexes 0 to 2 take the counts by kind and
    // index 3 the sum: 5, 3 and 2 give 10.
    if (m_counterItemId != -1) {
        const std::int32_t counts[3] = {AnalogSignalChangeLogger::getInstanceCount(),
                                        DigitalSignalChangeLogger::getInstanceCount(),
                                        AnalogSignalPeriodicSampleLogger::getInstanceCount()};
        for (std::int32_t i = 0; i < 3; ++i) {
            m_database.setLong(ownItem(m_counterItemId, i), counts[i]);
        }
        m_database.setLong(ownItem(m_counterItemId, 3), counts[0] + counts[1] + counts[2]);
    }
    if (m_state == kIdle) {
        m_cursor = m_loggers.begin();
        m_state = kRegistering;
    }
}

void SignalLoggerClient::deleteLoggers()
{
    m_loggers.clear();
    // clear() invalidates iterators, so the cursor must not keep its old value.
    m_cursor = m_loggers.end();
}

void SignalLoggerClient::loadConfig(const ZelFileInfo& file)
{
    deleteLoggers();
    SignalLoggerConfigManagerTxt reader(m_osShell);
    reader.setClient(this);
    // A failed fetch leaves the client with no loggers; startLoggers still runs and updates the
    // counters.
    if (reader.fetchConfigFile(file)) {
        reader.parseConfigFile(false);
    }
    startLoggers();
    // startLoggers does this only from kIdle; a reload can come in any state, and the new ids must
    // be registered again.
    m_cursor = m_loggers.begin();
    m_state = kRegistering;
}

void SignalLoggerClient::reloadFromCard()
{
    loadConfig(ZelFileInfo(FILE_TYPE_DISK, DISK_SLOT1, ZelString("SIGLOGCFG.TXT"), FORMAT_STANDARD, false, m_osShell));
}

void SignalLoggerClient::afterReload()
{
    SignalLoggerConfigManagerTxt reader(m_osShell);
    bool ok = false;
    if (!m_database.getBool(ownItem(DBI_SIGNAL_LOGGING_SYNC_LOGGING_ON_THIS_MODULE), ok)) {
        reader.deleteRamConfigFile();
    } else if (reader.ramConfigFileExists()) {
        // The RAM file is kept here because the sync sampler still has to read it; the sampler
        // deletes it when done.
        m_database.setBool(ownItem(DBI_SIGNAL_LOGGING_RELOAD_CONFIGURATION_SYNC), true);
    }
}

// Returns 0 only if the sync reload was ordered, else 5; the result tells nothing about the
// loggers loaded before.
std::int32_t SignalLoggerClient::loadFrom(const ZelFileInfo& file)
{
    loadConfig(file);
    SignalLoggerConfigManagerTxt reader(m_osShell);
    bool ok = false;
    if (!m_database.getBool(ownItem(DBI_SIGNAL_LOGGING_SYNC_LOGGING_ON_THIS_MODULE), ok)) {
        reader.deleteRamConfigFile();
        return 5;
    }
    if (reader.ramConfigFileExists()) {
        m_database.setBool(ownItem(DBI_SIGNAL_LOGGING_RELOAD_CONFIGURATION_SYNC), true);
        return 0;
    }
    return 5;
}

void SignalLoggerClient::addLogger(ISignalLogger* logger)
{
    if (logger == nullptr) {
        return;
    }
    for (const auto& held : m_loggers) {
        if (held.get() == logger) {
            return;
        }
    }
    // Ownership is taken only after the duplicate check, since a second owner of a held logger
    // would delete it twice. From here on a logger over the limit is deleted on return.
    std::unique_ptr<ISignalLogger> owned(logger);
    if (m_loggers.size() >= kMaxLoggers) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_loggers.size());
        return;
    }
    m_loggers.push_back(std::move(owned));
}

void SignalLoggerClient::onParameterOrder(const DbParamOrder& order)
{
    switch (order.getDataBaseIdent().id) {
    case DBI_SIGNAL_LOGGING_RELOAD_CONFIGURATION:
        // The first order loads the configuration even if its value is false.
        if (order.getBool() || m_firstReload) {
            reloadFromCard();
            afterReload();
        }
        m_firstReload = false;
        break;
    case DBI_SIGNAL_LOGGING_ON: setLogging(order.getBool()); break;
    case DBI_SIGNAL_LOGGING_COPY_TO_CCI: m_sender.setCopyToCci(order.getBool()); break;
    default:
        if (m_logging) {
            for (auto& logger : m_loggers) {
                logger->onParameterOrder(order);
            }
        }
        break;
    }
}

void SignalLoggerClient::setLogging(bool on)
{
    m_logging = on;
    m_cursor = m_loggers.begin();
    if (on) {
        // The round of initial values starts over at each switch-on, also when logging was on
        // already.
        m_state = kInitialValues;
    } else {
        for (auto& logger : m_loggers) {
            logger->resetInitialValue();
        }
    }
}

void SignalLoggerClient::tick()
{
    switch (m_state) {
    case kRunning:
        if (m_logging) {
            for (auto& logger : m_loggers) {
                logger->sample();
            }
        }
        break;
    case kRegistering:
        // Two registrations per tick spread the mails: five loggers take three ticks. An empty
        // list is through in one.
        for (int i = 0; i < 2 && m_cursor != m_loggers.end(); ++i, ++m_cursor) {
            m_sender.sendRegistration((*m_cursor)->getSignalId(), (*m_cursor)->getAlias());
        }
        if (m_cursor == m_loggers.end()) {
            m_cursor = m_loggers.begin();
            m_state = m_logging ? kInitialValues : kRegistered;
        }
        break;
    case kInitialValues: {
        // A local server gets direct calls instead of mails, so the whole list is done in one
        // tick.
        const int perTick = m_localServer != nullptr ? static_cast<int>(kMaxLoggers) : 2;
        for (int i = 0; i < perTick && m_cursor != m_loggers.end(); ++i, ++m_cursor) {
            (*m_cursor)->triggerInitialValue();
        }
        if (m_cursor == m_loggers.end()) {
            m_state = kRunning;
        }
        break;
    }
    // kRegistered waits here until setLogging or a new load moves the state on.
    default: break;
    }
}

void SignalLoggerClient::logLong(std::int32_t signalId, std::int32_t value)
{
    if (m_localServer != nullptr) {
        m_localServer->logLong(signalId, m_ownModuleNumber, value);
        return;
    }
    SignalLoggerDataMail mail;
    mail.setSignalId(signalId);
    mail.setLong(value);
    m_sender.sendSample(mail);
}

void SignalLoggerClient::logFloat(std::int32_t signalId, double value)
{
    if (m_localServer != nullptr) {
        m_localServer->logFloat(signalId, m_ownModuleNumber, value);
        return;
    }
    SignalLoggerDataMail mail;
    mail.setSignalId(signalId);
    mail.setFloat(value);
    m_sender.sendSample(mail);
}

} // namespace siglog
