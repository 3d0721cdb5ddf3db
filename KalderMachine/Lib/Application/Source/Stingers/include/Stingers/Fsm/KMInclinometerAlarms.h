// kalder::stinger::KMInclinometerAlarms: a two-axis inclinometer against
// its start values. update averages each angle over its last 8 samples
// and, from 10 s after construction on, writes the absolute deviations
// {x, y} (degrees) to the deviation item. supervise raises the alarm (the
// event state of the instance's event id) when a deviation exceeds the
// alarm angle, and clears it when both are below the alarm angle less one
// degree. The trigger item takes the current raw angles as new start
// values, stores them and clears an active alarm.
//
// The derrick form converts radian angles to degrees and publishes
// EvDerrickInclinometerAlarm whenever its alarm is raised.
#ifndef STINGERS_FSM_KMINCLINOMETERALARMS_H
#define STINGERS_FSM_KMINCLINOMETERALARMS_H

#include <cstdint>

#include "Hw/ZelStopWatch.h"
#include "Signal/FirFilter.h"
#include "Stingers/Fsm/IKMInclinometerAlarms.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/datapoint/VectorDatapoints.h"

namespace kalder::stinger {

class KMInclinometerAlarms : public IKMInclinometerAlarms, public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr std::int32_t kStartDelayMs = 10000;

    // Nothing is owned; the derrick form has anglesInRadians and
    // publishEvent, the rig's neither. ticks is the start delay's clock (the
    // OS ticks when null).
    KMInclinometerAlarms(zel::events::IEventService* eventService, zel::datapoint::FloatDatapoint* angleX,
                         zel::datapoint::FloatDatapoint* angleY, zel::datapoint::FloatDatapoint* startValueX,
                         zel::datapoint::FloatDatapoint* startValueY, zel::datapoint::LongDatapoint* alarmAngle,
                         zel::datapoint::FloatVectorDatapoint* deviations,
                         zel::datapoint::BoolDatapoint* setStartValuesTrigger, std::int32_t eventId,
                         bool anglesInRadians, bool publishEvent, ZelStopWatch::TickSource ticks = nullptr);
    ~KMInclinometerAlarms() override;
    KMInclinometerAlarms(const KMInclinometerAlarms&) = delete;
    KMInclinometerAlarms& operator=(const KMInclinometerAlarms&) = delete;

    void update() override;
    void supervise(bool enabled) override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    void setAlarm(bool on);
    void setStartValues();
    double toDegrees(double angle) const;

    zel::events::IEventService* m_pEventService;
    bool m_alarmActive = false;
    bool m_publishEvent;
    std::int32_t m_alarmAngle = 0;
    double m_startValueX = 0.0;
    double m_startValueY = 0.0;
    double m_deviationX = 0.0;
    double m_deviationY = 0.0;
    ZelStopWatch m_startDelay;
    bool m_anglesInRadians;
    zel::datapoint::FloatDatapoint* m_pAngleX;
    zel::datapoint::FloatDatapoint* m_pAngleY;
    zel::datapoint::FloatDatapoint* m_pStartValueX;
    zel::datapoint::FloatDatapoint* m_pStartValueY;
    zel::datapoint::LongDatapoint* m_pAlarmAngle;
    zel::datapoint::FloatVectorDatapoint* m_pDeviations;
    zel::datapoint::BoolDatapoint* m_pSetStartValues;
    std::int32_t m_eventId;
    rigc::signal::FirFilter m_filterX;
    rigc::signal::FirFilter m_filterY;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace kalder::stinger

#endif
