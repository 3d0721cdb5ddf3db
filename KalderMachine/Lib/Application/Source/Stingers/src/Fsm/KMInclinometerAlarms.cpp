/*
 * Smooths the two inclinometer angles, measures how far each has moved from its start value in
 * degrees, and raises or ends one alarm against the alarm angle. update stores the deviations and
 * supervise judges only those stored values, so update has to run first for a fresh verdict. Both
 * start values can be taken anew through a trigger item, which also ends an active alarm.
 */
#include "Stingers/Fsm/KMInclinometerAlarms.h"

#include <cmath>
#include <vector>

#include "Base/eventreport/EventReporting.h"
#include "Stingers/StingerEvents.h"
#include "ZelBasic/ZelVector.h"

namespace kalder::stinger {

namespace {
// Eight equal weights of 1/8 add up to 1, so a steady angle passes the filter unscaled.
constexpr std::uint32_t kInclinometerFilterLength = 8;
constexpr double kInclinometerPi = 3.141592653589793;
} // namespace

KMInclinometerAlarms::KMInclinometerAlarms(zel::events::IEventService* eventService,
                                           zel::datapoint::FloatDatapoint* angleX,
                                           zel::datapoint::FloatDatapoint* angleY,
                                           zel::datapoint::FloatDatapoint* startValueX,
                                           zel::datapoint::FloatDatapoint* startValueY,
                                           zel::datapoint::LongDatapoint* alarmAngle,
                                           zel::datapoint::FloatVectorDatapoint* deviations,
                                           zel::datapoint::BoolDatapoint* setStartValuesTrigger, std::int32_t eventId,
                                           bool anglesInRadians, bool publishEvent, ZelStopWatch::TickSource ticks)
    : m_pEventService(eventService),
      m_publishEvent(publishEvent),
      m_startDelay(ticks),
      m_anglesInRadians(anglesInRadians),
      m_pAngleX(angleX),
      m_pAngleY(angleY),
      m_pStartValueX(startValueX),
      m_pStartValueY(startValueY),
      m_pAlarmAngle(alarmAngle),
      m_pDeviations(deviations),
      m_pSetStartValues(setStartValuesTrigger),
      m_eventId(eventId),
      m_filterX(std::vector<double>(kInclinometerFilterLength, 1.0 / kInclinometerFilterLength),
                kInclinometerFilterLength),
      m_filterY(std::vector<double>(kInclinometerFilterLength, 1.0 / kInclinometerFilterLength),
                kInclinometerFilterLength)
{
    m_watch.copy(*m_pAlarmAngle, m_alarmAngle);
    m_watch.follow(*m_pSetStartValues, [this] {
        // The trigger is put back to false once served; a notification of that reset finds false
        // here and does nothing.
        if (m_pSetStartValues->get()) {
            setStartValues();
            m_pSetStartValues->set(false);
        }
    });
    // Start values are used as degrees whatever unit the angles have, because setStartValues
    // stores them converted.
    m_startValueX = m_pStartValueX->get();
    m_startValueY = m_pStartValueY->get();
    m_filterX.preset(0.0);
    m_filterY.preset(0.0);
    m_startDelay.startWithTimeout(kStartDelayMs);
}

KMInclinometerAlarms::~KMInclinometerAlarms() = default;

double KMInclinometerAlarms::toDegrees(double angle) const
{
    return m_anglesInRadians ? angle * 180.0 / kInclinometerPi : angle;
}

void KMInclinometerAlarms::update()
{
    const double filteredX = m_filterX.filter(m_pAngleX->get());
    const double filteredY = m_filterY.filter(m_pAngleY->get());
    // The filters above take samples even during the start delay, so the preset zeros are being
    // replaced before the first deviation is formed.
    if (!m_startDelay.isExpired()) {
        return;
    }
    // With radians, a filtered 0.05 is about 2.86 degrees; against a start value of 1.0 the
    // deviation is 1.86. The sign is dropped, so a tilt either way counts alike.
    m_deviationX = std::fabs(toDegrees(filteredX) - m_startValueX);
    m_deviationY = std::fabs(toDegrees(filteredY) - m_startValueY);
    ZelVector<float> values(2);
    values[0] = static_cast<float>(m_deviationX);
    values[1] = static_cast<float>(m_deviationY);
    m_pDeviations->set(values);
}

void KMInclinometerAlarms::supervise(bool enabled)
{
    if (!enabled) {
        if (m_alarmActive) {
            zel::eventreport::reportEventState(m_eventId, false);
            m_alarmActive = false;
        }
        return;
    }
    const double limit = m_alarmAngle;
    if (!m_alarmActive) {
        // One axis over the limit is enough, and equality is not: at an alarm angle of 5, 5.0
        // stays quiet and 5.1 raises.
        if (limit < m_deviationX || limit < m_deviationY) {
            setAlarm(true);
        }
    } else {
        // Clearing needs both axes more than one degree under the limit, below 4 for a limit of 5,
        // so that a deviation hovering at the limit does not toggle the alarm.
        const double clearLimit = m_alarmAngle - 1;
        if (m_deviationX < clearLimit && m_deviationY < clearLimit) {
            setAlarm(false);
        }
    }
}

void KMInclinometerAlarms::setAlarm(bool on)
{
    zel::eventreport::reportEventState(m_eventId, on);
    m_alarmActive = on;
    // The event marks only the raising; the end of an alarm shows in the reported state alone.
    if (m_publishEvent && on) {
        m_pEventService->publish(EvDerrickInclinometerAlarm::prototype());
    }
}

void KMInclinometerAlarms::setStartValues()
{
    // The unfiltered angles of this moment become the reference.
    m_startValueX = toDegrees(m_pAngleX->get());
    m_startValueY = toDegrees(m_pAngleY->get());
    m_pStartValueX->set(static_cast<float>(m_startValueX));
    m_pStartValueY->set(static_cast<float>(m_startValueY));
    if (m_alarmActive) {
        zel::eventreport::reportEventState(m_eventId, false);
        m_alarmActive = false;
    }
}

void KMInclinometerAlarms::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

} // namespace kalder::stinger
