// rb::IFilteredEvtStateChangeReport and rb::FilteredEvtStateChangeReport:
// the on/off state of one event, reported through rb::IEventReport (source
// process -3) only when it changes.
//
//     FilteredEvtStateChangeReport pumpOn(eventReport, EV_LUBE_PUMP_STATUS_ON);  // reports false now
//     pumpOn.setState(running);
#ifndef QUORSYSTEM_FILTEREDEVTSTATECHANGEREPORT_H
#define QUORSYSTEM_FILTEREDEVTSTATECHANGEREPORT_H

#include <cstdint>

#include "QuorSystem/IEventReport.h"

namespace rb {

class IFilteredEvtStateChangeReport {
public:
    virtual ~IFilteredEvtStateChangeReport() = default;
    virtual void setState(bool state) = 0;
};

class FilteredEvtStateChangeReport : public IFilteredEvtStateChangeReport {
public:
    // Last state false, reported at once. A null report throws
    // AssertNotNullFailure "FilteredEvtStateChangeReport::m_pEventReport".
    FilteredEvtStateChangeReport(IEventReport* eventReport, std::int32_t eventId);
    // Last state as given, reported at once only when reportNow is set.
    FilteredEvtStateChangeReport(IEventReport* eventReport, std::int32_t eventId, bool initialState,
                                 bool reportNow);

    void setState(bool state) override;
    bool getState() const { return m_lastState; }

private:
    void reportLastState();

    IEventReport* m_pEventReport;
    std::int32_t m_eventId;
    bool m_lastState;
};

} // namespace rb

#endif
