// kalder::misc::AirControl: the external air key (EvExtAirButtonPressed)
// switches the external air valve DBI_OUT_R_EXT_AIR_VALVE and key LED 36,
// while the auxiliary system runs and neither the emergency stop nor the
// drilling forced output (DBI_DRI_FORCED_OUTPUT) is set (ExternalAirKey).
// The stop of the auxiliary system, an emergency stop and the end of the
// forced output switch the air off.
//
// The machines without the water system use this class; those with it use
// AirControlWatermist. Everything runs on the drill context's thread.
#ifndef MISC_AIRCONTROL_H
#define MISC_AIRCONTROL_H

#include "Gearbox/IKeyLed.h"
#include "Misc/ExternalAirKey.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder::misc {

class AirControl {
public:
    static constexpr long kExtAirKeyLed = 36;

    // Nothing is owned; a null event service throws AssertNotNullFailure
    // ("AirControl::m_pEventService"). The key LEDs are the base system's
    // unless given.
    AirControl(zel::events::IEventService* eventService, zel::datapoint::BoolDatapoint* extAirValve,
               zel::datapoint::BoolDatapoint* forcedOutput, zel::datapoint::BoolDatapoint* emergencyStop,
               rb::gearbox::IKeyLed* keyLed = nullptr);
    ~AirControl();
    AirControl(const AirControl&) = delete;
    AirControl& operator=(const AirControl&) = delete;

    void setAir(bool on);
    bool isAirOn() const { return m_key.isOn(); }

private:
    zel::events::IEventService* m_pEventService;
    zel::datapoint::BoolDatapoint* m_pExtAirValve;
    rb::gearbox::IKeyLed* m_pKeyLed;
    ExternalAirKey m_key;
};

} // namespace kalder::misc

#endif
