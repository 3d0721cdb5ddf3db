// IoOutputChannel: the database side of one output channel, shared by the
// digital and analog output items: the primary item (bool, long or float
// kind), an optional alternative item of the same kind that wins while it is
// fresh, and the age supervision of the primary.
//
//     value = alternative, when written and younger than the time-out;
//             else primary, which must be younger than the time-out when
//             it has been written and supervision is configured and on
//             (else IoOutTimeoutException with the primary's identifier).
//
// Every write stamps an item, an unchanged value too, so a writer that
// repeats the same value is never taken for dead.
#ifndef BASE_IO_IOOUTPUTCHANNEL_H
#define BASE_IO_IOOUTPUTCHANNEL_H

#include <cstdint>

#include "Base/io/IoItemHandle.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class IoOutputChannel {
public:
    // The source name is that of the failed check of a refused alternative.
    IoOutputChannel(DataBaseAccess database, const char* sourceName);

    // Moves the subscriptions from the previous configuration. The primary
    // is subscribed with "always" = supervised. An alternative of another
    // kind than the primary is a failed check and is not used. False when
    // the primary is not a bool, long or float item.
    bool configure(const ProcessIdent& process, const DataBaseIdent& primary, std::int32_t alternativeId,
                   bool supervised, std::int32_t timeoutMs);
    bool isConfigured() const { return m_primary.isBound(); }
    void setSupervision(bool on) { m_supervisionEnabled = on; }
    bool isSupervised() const { return m_supervised && m_supervisionEnabled; }
    std::int32_t getKind() const { return m_primary.getKind(); }
    const DataBaseIdent& getIdent() const { return m_primary.getIdent(); }

    // 0 when not configured; may throw IoOutTimeoutException.
    double value() const;

private:
    void unsubscribeAll();

    DataBaseAccess m_database;
    const char* m_sourceName;
    ProcessIdent m_process;
    IoItemHandle m_primary;
    IoItemHandle m_alternative;
    bool m_supervised = false;
    std::int32_t m_timeoutMs = 0;
    bool m_supervisionEnabled = true;
};

#endif
