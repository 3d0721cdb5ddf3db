// The event-state reporting of the rig-common functions.
//
// IReportStateInterface: where state reports of events go; the state is 1
// active or 0 inactive, the third value of the report the boom (0 .. 3,
// else -1) or a number passed on unchanged. ReportStateTemplate hands them
// to the base system's event reporting as ReportMail (-113).
//
// EventStateReporter reports an event's state only when it changes: making
// an active event active again, or clearing one that is not active, reports
// nothing.
//
//     EventStateReporter reporter;                // over a ReportStateTemplate of its own
//     reporter.setState(EV_DRILL_INPUT_ERROR, true, EventReporting::reportingIdent());
#ifndef ALLOC_EVENTSTATEREPORTER_H
#define ALLOC_EVENTSTATEREPORTER_H

#include <cstdint>
#include <memory>

#include "ZelBasic/ZelList.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class IReportStateInterface {
public:
    // Each answers whether the report was handed on.
    virtual bool reportState(std::int32_t eventId, std::int32_t state, const ProcessIdent& sender) = 0;
    virtual bool reportBoomState(std::int32_t eventId, std::int32_t state, std::int32_t boom,
                                 const ProcessIdent& sender) = 0;
    virtual bool reportNumberedState(std::int32_t eventId, std::int32_t state, std::int32_t number,
                                     const ProcessIdent& sender) = 0;
    virtual ~IReportStateInterface() = default;
};

class ReportStateTemplate : public IReportStateInterface {
public:
    bool reportState(std::int32_t eventId, std::int32_t state, const ProcessIdent& sender) override;
    bool reportBoomState(std::int32_t eventId, std::int32_t state, std::int32_t boom,
                         const ProcessIdent& sender) override;
    bool reportNumberedState(std::int32_t eventId, std::int32_t state, std::int32_t number,
                             const ProcessIdent& sender) override;
};

class EventStateReporter {
public:
    // The reporter is not owned; without one the object makes a
    // ReportStateTemplate of its own, which it owns.
    explicit EventStateReporter(IReportStateInterface* reporter = nullptr);
    EventStateReporter(const EventStateReporter&) = delete;
    EventStateReporter& operator=(const EventStateReporter&) = delete;

    // Reports the state when it differs from the last one reported; answers
    // the reporter's result, false when nothing changed.
    bool setState(std::int32_t eventId, bool active, const ProcessIdent& sender);
    bool isActive(std::int32_t eventId) const;

private:
    std::unique_ptr<IReportStateInterface> m_ownReporter;
    IReportStateInterface* m_reporter;
    // In the order the events became active.
    ZelList<std::int32_t> m_activeEvents;
};

#endif
