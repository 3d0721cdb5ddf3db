/*
 * Judges one stinger by its pressure: rock contact with hysteresis between two limits, and a level
 * from 1 to 5 for the supervision in StingerGroupHandler. The low thresholds are percentages of
 * the active pressure, worked out anew when either factor changes, so the checks themselves only
 * compare.
 */
#include "Stingers/PwmStinger/StingerPressurized.h"

namespace kalder::stinger {

StingerPressurized::StingerPressurized(IPwmStinger* inner, int id, zel::datapoint::FloatDatapoint* contactLostPressure,
                                       zel::datapoint::FloatDatapoint* contactOkPressure,
                                       zel::datapoint::FloatDatapoint* activePressure,
                                       zel::datapoint::LongDatapoint* warningPercent,
                                       zel::datapoint::LongDatapoint* abortPercent)
    : m_pInner(inner),
      m_id(id),
      m_pActivePressure(activePressure),
      m_pWarningPercent(warningPercent),
      m_pAbortPercent(abortPercent),
      m_warningThreshold(warningPercent->get()),
      m_abortThreshold(abortPercent->get())
{
    m_watch.copy(*contactLostPressure, m_contactLostPressure);
    m_watch.copy(*contactOkPressure, m_contactOkPressure);
    m_watch.follow(*m_pActivePressure, [this] {
        m_activePressure = m_pActivePressure->get();
        // An active pressure of 200 with a warning percent of 80 gives 160; an abort percent of 60
        // gives 120.
        m_warningThreshold = m_activePressure * m_warningPercent / 100.0;
        m_abortThreshold = m_activePressure * m_abortPercent / 100.0;
    });
    m_watch.follow(*m_pWarningPercent, [this] {
        m_warningPercent = m_pWarningPercent->get();
        m_warningThreshold = m_warningPercent * m_activePressure / 100.0;
    });
    m_watch.follow(*m_pAbortPercent, [this] {
        m_abortPercent = m_pAbortPercent->get();
        m_abortThreshold = m_abortPercent * m_activePressure / 100.0;
    });
}

StingerPressurized::~StingerPressurized() = default;

bool StingerPressurized::hasRockContact()
{
    const double pressure = getPressure();
    if (pressure > m_contactOkPressure) {
        m_inContact = true;
        return true;
    }
    // Between the limits the last answer holds. With OK at 50 and lost at 30, a pressure of 55
    // gives contact, 40 keeps it, 30 ends it, and 40 then stays without contact.
    if (m_inContact && pressure > m_contactLostPressure) {
        return true;
    }
    m_inContact = false;
    return false;
}

int StingerPressurized::getPressureLevel()
{
    const double pressure = getPressure();
    if (pressure > m_highAbortPressure) {
        return 5;
    }
    if (pressure > m_highWarningPressure) {
        return 4;
    }
    // With thresholds of 160 and 120, a pressure of 170 gives 1, exactly 160 gives 2 and exactly
    // 120 gives 3.
    if (pressure > m_warningThreshold) {
        return 1;
    }
    if (pressure > m_abortThreshold) {
        return 2;
    }
    return 3;
}

void StingerPressurized::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

} // namespace kalder::stinger
