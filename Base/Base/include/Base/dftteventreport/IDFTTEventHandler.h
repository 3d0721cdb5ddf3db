// IDFTTEventHandler: the DFTT diagnostic report as its producers and its
// reader see it (DFTTEventHandler.h).
#ifndef BASE_DFTTEVENTREPORT_IDFTTEVENTHANDLER_H
#define BASE_DFTTEVENTREPORT_IDFTTEVENTHANDLER_H

#include <cstdint>

#include "Base/dftteventreport/DFTTEventEntry.h"
#include "ZelBasic/ZelList.h"

namespace zel::dftteventreport {

class IDFTTEventHandler {
public:
    // The fields of an event report mail: event id, state, boom number.
    virtual void logReportMail(std::int32_t eventId, bool state, std::int32_t boomNo) = 0;
    // The fields of an I/O monitor input event: its time in seconds since
    // 1970 and its two identity words, logged under the DFTT event id.
    virtual void logIoMonitorEvent(std::int64_t secondsSince1970, std::int32_t firstIdentity,
                                   std::int32_t secondIdentity, std::int32_t eventId) = 0;
    virtual void logSignalEvent(std::int32_t unitNo, std::int32_t parentUnitNo, std::int32_t eventId,
                                std::int32_t connectorId) = 0;
    virtual void logModuleEvent(std::int32_t unitNo, std::int32_t parentUnitNo, std::int32_t eventId) = 0;
    virtual std::int32_t getEntryCount() = 0;
    virtual bool getReadRange(std::int32_t type, std::int32_t& count, std::int32_t entryId, std::int32_t& first,
                              bool& backwards) = 0;
    virtual bool getEntry(DFTTEventEntry& entry, std::int32_t index) = 0;
    virtual bool getLatestEntry(DFTTEventEntry& entry) = 0;
    virtual void clearLog() = 0;
    virtual void addReportEventId(std::int32_t eventId) = 0;
    virtual void addReportEventIds(const ZelList<std::int32_t>& eventIds) = 0;
    virtual void enableLogging() = 0;
    virtual void disableLogging() = 0;
    virtual bool isLoggingEnabled() = 0;
    virtual ~IDFTTEventHandler();
};

// The reader side that the handler feeds after each stored event: the DFTT
// event log process, which sends the latest entry to its live reader.
class IDFTTLiveReporting {
public:
    virtual bool isLiveReporting() = 0;
    // Called under the handler's lock.
    virtual void sendLatestEntry() = 0;
    virtual ~IDFTTLiveReporting();
};

} // namespace zel::dftteventreport

#endif
