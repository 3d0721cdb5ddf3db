#include "Stingers/PwmStinger/StingerPressurized.h"

#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace kalder::stinger {

StingerPressurized::StingerPressurized(IPwmStinger* inner, int id, zel::datapoint::FloatDatapoint* contactLostPressure,
                                       zel::datapoint::FloatDatapoint* contactOkPressure,
                                       zel::datapoint::FloatDatapoint* activePressure,
                                       zel::datapoint::LongDatapoint* warningPercent,
                                       zel::datapoint::LongDatapoint* abortPercent)
    : m_pInner(inner),
      m_id(id),
      m_pContactLostPressure(contactLostPressure),
      m_pContactOkPressure(contactOkPressure),
      m_pActivePressure(activePressure),
      m_pWarningPercent(warningPercent),
      m_pAbortPercent(abortPercent),
      m_inputs{contactLostPressure, contactOkPressure, activePressure, warningPercent, abortPercent},
      m_warningThreshold(warningPercent->get()),
      m_abortThreshold(abortPercent->get())
{
    for (zel::datapoint::Datapoint* input : m_inputs) {
        input->subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    }
}

StingerPressurized::~StingerPressurized()
{
    for (zel::datapoint::Datapoint* input : m_inputs) {
        input->unsubscribe(this);
    }
}

bool StingerPressurized::hasRockContact()
{
    const double pressure = getPressure();
    if (pressure > m_contactOkPressure) {
        m_inContact = true;
        return true;
    }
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
    if (&datapoint == m_pContactLostPressure) {
        m_contactLostPressure = m_pContactLostPressure->get();
    } else if (&datapoint == m_pContactOkPressure) {
        m_contactOkPressure = m_pContactOkPressure->get();
    } else if (&datapoint == m_pActivePressure) {
        m_activePressure = m_pActivePressure->get();
        m_warningThreshold = m_activePressure * m_warningPercent / 100.0;
        m_abortThreshold = m_activePressure * m_abortPercent / 100.0;
    } else if (&datapoint == m_pWarningPercent) {
        m_warningPercent = m_pWarningPercent->get();
        m_warningThreshold = m_warningPercent * m_activePressure / 100.0;
    } else if (&datapoint == m_pAbortPercent) {
        m_abortPercent = m_pAbortPercent->get();
        m_abortThreshold = m_abortPercent * m_activePressure / 100.0;
    }
}

} // namespace kalder::stinger
