// The reporting ends of the digital chains, with the machine functions'
// sender:
//   SDEventReportState  reports each change of the condition as a state
//                       (raised, cleared); with raise-only, clears are
//                       not reported. The first call reports an active
//                       condition as raised.
//   SDEventReportEvent  reports the event once per rising edge.
// isActive answers the condition; reportIfActive reports again while the
// condition holds.
#ifndef DIAGNOSTICS_PRIMITIVES_SDEVENTREPORT_H
#define DIAGNOSTICS_PRIMITIVES_SDEVENTREPORT_H

#include <cstdint>

#include "Diagnostics/Primitives/ISensorDigital.h"
#include "QuorSystem/IEventReport.h"

namespace rb::diagnostics {

// The condition and the event of a reporting end; reportIfActive sends the
// end's report while the condition holds.
class SDEventReporter : public ISDEventReport {
public:
    bool reportIfActive() override;

protected:
    // owner names the end in the failed check of a null condition or report.
    SDEventReporter(const char* owner, ISensorDigital* condition, IEventReport* eventReport, std::int32_t eventId,
                    std::int32_t id);
    virtual void sendReport() = 0;

    ISensorDigital* m_pISensorBool;
    IEventReport* m_pEventReport;
    std::int32_t m_eventId;
    std::int32_t m_id;
};

class SDEventReportState : public SDEventReporter {
public:
    SDEventReportState(ISensorDigital* condition, IEventReport* eventReport, std::int32_t eventId, std::int32_t id,
                       bool raiseOnly);
    bool isActive() override;

private:
    void sendReport() override;

    bool m_lastState;
    bool m_raiseOnly;
};

class SDEventReportEvent : public SDEventReporter {
public:
    SDEventReportEvent(ISensorDigital* condition, IEventReport* eventReport, std::int32_t eventId, std::int32_t id);
    bool isActive() override;

private:
    void sendReport() override;

    bool m_reported;
};

} // namespace rb::diagnostics

#endif
