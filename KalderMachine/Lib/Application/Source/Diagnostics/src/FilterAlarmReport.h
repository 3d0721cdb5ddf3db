// A motor's filter alarm input (active low), reported as a warning once it
// has stood for a minute while the motor runs. The parts are built in the
// order of the chain and owned here; the inputs and services are borrowed.
#ifndef KMDIAGNOSTICS_SRC_FILTERALARMREPORT_H
#define KMDIAGNOSTICS_SRC_FILTERALARMREPORT_H

#include <cstdint>

#include "Diagnostics/Primitives/SDCombinations.h"
#include "Diagnostics/Primitives/SDEventReport.h"
#include "Diagnostics/Primitives/SDFilterTime.h"
#include "Diagnostics/Primitives/SensorDigital.h"

namespace km::diagnostics {

struct FilterAlarmReport {
    static constexpr std::int32_t kFilterAlarmTimeMs = 60000;

    FilterAlarmReport(zel::datapoint::BoolDatapoint* alarmInput, rb::diagnostics::ISensorDigital* running,
                      zel::time::ITimerService* timerService, zel::events::IEventService* eventService,
                      rb::IEventReport* eventReport, std::int32_t eventId, std::int32_t id)
        : alarm(alarmInput, id),
          whileRunning(&alarm, running, id),
          filtered(&whileRunning, timerService, eventService, kFilterAlarmTimeMs, id),
          report(&filtered, eventReport, eventId, id, true)
    {
    }

    rb::diagnostics::SensorDigitalActiveLow alarm;
    rb::diagnostics::SDDriveRunning whileRunning;
    rb::diagnostics::SDFilterTime filtered;
    rb::diagnostics::SDEventReportState report;
};

} // namespace km::diagnostics

#endif
