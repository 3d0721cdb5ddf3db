#include "Base/dftteventreport/DFTTEventHandler.h"

#include <algorithm>
#include <mutex>

#include "Base/eventreport/EntryIds.h"
#include "Base/eventreport/OrderedRange.h"
#include "Hw/LocalTimeRecord.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/PrintHooks.h"

namespace zel::dftteventreport {

namespace {

ZelDateTime localNow()
{
    OSH_LocalTime now{};
    return OSH_toDateTime(OSH_getLocalTime(now));
}

} // namespace

IDFTTEventHandler::~IDFTTEventHandler() = default;
IDFTTLiveReporting::~IDFTTLiveReporting() = default;

DFTTEventHandler::DFTTEventHandler(IDFTTEventLog& systemLog, IDFTTEventLog& moduleLog, IDFTTEventLog& signalLog,
                                   Clock clock)
    : m_systemLog(systemLog), m_moduleLog(moduleLog), m_signalLog(signalLog), m_liveReporting(nullptr),
      m_hasLatestEntry(false), m_nextEntryId(0), m_logging(false), m_lock("DFTTEventHandler"),
      m_clock(clock ? clock : Clock(&localNow))
{
    for (IDFTTEventLog* log : {&m_systemLog, &m_moduleLog, &m_signalLog}) {
        const std::vector<DFTTEventEntry> loaded = log->readAll();
        m_entries.insert(m_entries.end(), loaded.begin(), loaded.end());
    }
    if (!m_entries.empty()) {
        const auto largest = std::max_element(
            m_entries.begin(), m_entries.end(),
            [](const DFTTEventEntry& a, const DFTTEventEntry& b) { return a.m_entryId < b.m_entryId; });
        m_nextEntryId = std::max(0, zel::eventreport::followingEntryId(largest->m_entryId));
    }
}

DFTTEventEntry DFTTEventHandler::makeEntry(std::int32_t logKind, std::int32_t parent, std::int32_t host,
                                           std::int32_t child, std::int32_t eventId, bool state,
                                           const ZelDateTime& time) const
{
    DFTTEventEntry entry;
    entry.m_logKind = logKind;
    entry.m_parentModule = parent;
    entry.m_hostUnit = host;
    entry.m_childModule = child;
    entry.m_eventId = eventId;
    entry.m_state = state;
    entry.m_firstTime = time;
    entry.m_latestTime = time;
    return entry;
}

void DFTTEventHandler::logReportMail(std::int32_t eventId, bool state, std::int32_t boomNo)
{
    if (!m_logging.load()) {
        return;
    }
    bool known = false;
    {
        std::lock_guard<zel::thread::CriticalSection> lock(m_lock);
        known = std::find(m_reportIds.begin(), m_reportIds.end(), eventId) != m_reportIds.end();
    }
    if (known) {
        storeEvent(makeEntry(DFTTEventEntry::kModuleLog, boomNo, -1, -1, eventId, state, m_clock()));
    }
}

void DFTTEventHandler::logIoMonitorEvent(std::int64_t secondsSince1970, std::int32_t firstIdentity,
                                         std::int32_t secondIdentity, std::int32_t eventId)
{
    if (!m_logging.load()) {
        return;
    }
    ZelSystemTime time;
    time.setTime(secondsSince1970);
    ZelDateTime stamp;
    stamp.setDateTime(time);
    storeEvent(makeEntry(DFTTEventEntry::kSignalLog, secondIdentity, -1, firstIdentity, eventId, false, stamp));
}

void DFTTEventHandler::logSignalEvent(std::int32_t unitNo, std::int32_t parentUnitNo, std::int32_t eventId,
                                      std::int32_t connectorId)
{
    if (!m_logging.load()) {
        return;
    }
    storeEvent(makeEntry(DFTTEventEntry::kSignalLog, unitNo, parentUnitNo, connectorId, eventId, false, m_clock()));
}

void DFTTEventHandler::logModuleEvent(std::int32_t unitNo, std::int32_t parentUnitNo, std::int32_t eventId)
{
    if (!m_logging.load()) {
        return;
    }
    storeEvent(makeEntry(DFTTEventEntry::kModuleLog, unitNo, parentUnitNo, -1, eventId, false, m_clock()));
}

void DFTTEventHandler::storeEvent(DFTTEventEntry entry)
{
    std::lock_guard<zel::thread::CriticalSection> lock(m_lock);
    auto found = std::find_if(m_entries.begin(), m_entries.end(),
                              [&](const DFTTEventEntry& other) { return other.isSameEvent(entry); });
    if (found == m_entries.end()) {
        entry.m_entryId = m_nextEntryId;
        m_nextEntryId = zel::eventreport::followingEntryId(m_nextEntryId);
        entry.m_counter = 1;
        m_entries.push_back(entry);
        std::stable_sort(m_entries.begin(), m_entries.end());
    } else if (found->m_logKind == DFTTEventEntry::kSignalLog && found->m_latestTime == entry.m_latestTime) {
        return;
    } else {
        ++found->m_counter;
        found->m_latestTime = entry.m_latestTime;
        entry = *found;
    }
    writeToLog(entry);
}

void DFTTEventHandler::writeToLog(const DFTTEventEntry& entry)
{
    if (entry.m_logKind == DFTTEventEntry::kSystemLog || entry.m_logKind == DFTTEventEntry::kModuleLog) {
        m_moduleLog.store(entry);
    } else if (entry.m_logKind == DFTTEventEntry::kSignalLog) {
        m_signalLog.store(entry);
    }
    m_latestEntry = entry;
    m_hasLatestEntry = true;
    if (m_liveReporting != nullptr && m_liveReporting->isLiveReporting()) {
        m_liveReporting->sendLatestEntry();
    }
}

std::int32_t DFTTEventHandler::getEntryCount()
{
    std::lock_guard<zel::thread::CriticalSection> lock(m_lock);
    return static_cast<std::int32_t>(m_entries.size());
}

bool DFTTEventHandler::getReadRange(std::int32_t type, std::int32_t& count, std::int32_t entryId,
                                    std::int32_t& first, bool& backwards)
{
    std::lock_guard<zel::thread::CriticalSection> lock(m_lock);
    backwards = eventreport::takeDirection(count);
    const auto n = static_cast<std::int32_t>(m_entries.size());
    if (n == 0) {
        count = 0;
        return true;
    }
    if (eventreport::orderedRange(type, n, count, first)) {
        return true;
    }
    if (type != 3) {
        return false;
    }
    if ((backwards && entryId == m_entries.front().m_entryId) ||
        (!backwards && entryId == m_entries.back().m_entryId)) {
        count = 0;
        return true;
    }
    auto found = std::find_if(m_entries.begin(), m_entries.end(),
                              [&](const DFTTEventEntry& entry) { return entry.m_entryId == entryId; });
    if (found == m_entries.end()) {
        return false;
    }
    const auto index = static_cast<std::int32_t>(found - m_entries.begin());
    first = backwards ? index - 1 : index + 1;
    count = std::min(count, n - first);
    return true;
}

bool DFTTEventHandler::getEntry(DFTTEventEntry& entry, std::int32_t index)
{
    std::lock_guard<zel::thread::CriticalSection> lock(m_lock);
    if (index < 0 || index >= static_cast<std::int32_t>(m_entries.size())) {
        return false;
    }
    entry = m_entries[static_cast<std::size_t>(index)];
    return true;
}

bool DFTTEventHandler::getLatestEntry(DFTTEventEntry& entry)
{
    std::lock_guard<zel::thread::CriticalSection> lock(m_lock);
    if (!m_hasLatestEntry || m_entries.empty()) {
        return false;
    }
    entry = m_latestEntry;
    return true;
}

void DFTTEventHandler::clearLog()
{
    std::lock_guard<zel::thread::CriticalSection> lock(m_lock);
    m_moduleLog.clear();
    m_systemLog.clear();
    m_signalLog.clear();
    m_nextEntryId = 0;
    m_entries.clear();
}

void DFTTEventHandler::addReportEventId(std::int32_t eventId)
{
    std::lock_guard<zel::thread::CriticalSection> lock(m_lock);
    if (std::find(m_reportIds.begin(), m_reportIds.end(), eventId) == m_reportIds.end()) {
        m_reportIds.push_back(eventId);
    }
}

void DFTTEventHandler::addReportEventIds(const ZelList<std::int32_t>& eventIds)
{
    for (auto it = eventIds.begin(); it != eventIds.end(); ++it) {
        addReportEventId(*it);
    }
}

void DFTTEventHandler::enableLogging()
{
    printHook("DFTT: Logging enabled\n");
    m_logging.store(true);
}

void DFTTEventHandler::disableLogging()
{
    printHook("DFTT: Logging disabled\n");
    m_logging.store(false);
}

void DFTTEventHandler::setLiveReporting(IDFTTLiveReporting* liveReporting)
{
    std::lock_guard<zel::thread::CriticalSection> lock(m_lock);
    m_liveReporting = liveReporting;
}

} // namespace zel::dftteventreport
