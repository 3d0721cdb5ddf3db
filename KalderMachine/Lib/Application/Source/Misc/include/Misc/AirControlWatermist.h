// kalder::misc::AirControlWatermist: the external air of the water-mist
// machines. The external air key switches DBI_OUT_R_EXT_AIR_VALVE and key
// LED 36 under the same conditions as AirControl (ExternalAirKey);
// switching on restores the air pressure regulator
// (DBI_OUT_R_AIR_PRESSURE_REGULATOR) from
// DBI_AIR_PRESSURE_REGULATOR_LAST_OUTPUT, limited to the maximum, and
// switching off writes 0 to it. While the air is on the increase and
// decrease keys (LEDs 101 and 102) step the output by 2 within 0 and
// DBI_AIR_PRESSURE_REGULATOR_MAX_OUTPUT: once at the press, after 800 ms and
// then every 160 ms while held; each step is stored in the last-output item.
// A lowered maximum limits the present output at once.
//
// Everything runs on the drill context's thread.
#ifndef MISC_AIRCONTROLWATERMIST_H
#define MISC_AIRCONTROLWATERMIST_H

#include <cstdint>

#include <boost/mpl/vector.hpp>

#include "Gearbox/IKeyLed.h"
#include "KMEvents/KMButtonEvents.h"
#include "Misc/ExternalAirKey.h"
#include "QuorSystem/EventFamily.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace kalder::misc {

// The repeat timers of the two regulator keys.
RB_SHARED_TIME_EVENT(EvBtnAirPressureRegulatorIncreaseTimer);

RB_SHARED_TIME_EVENT(EvBtnAirPressureRegulatorDecreaseTimer);

using AirControlWatermistEvents =
    boost::mpl::vector<EvAirPressureRegulatorIncreaseButtonPressed, EvAirPressureRegulatorIncreaseButtonReleased,
                       EvBtnAirPressureRegulatorIncreaseTimer, EvAirPressureRegulatorDecreaseButtonPressed,
                       EvAirPressureRegulatorDecreaseButtonReleased, EvBtnAirPressureRegulatorDecreaseTimer>;

class AirControlWatermist : public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr long kExtAirKeyLed = 36;
    static constexpr long kIncreaseKeyLed = 101;
    static constexpr long kDecreaseKeyLed = 102;
    static constexpr std::int32_t kStep = 2;
    static constexpr std::int32_t kFirstRepeatMs = 800;
    static constexpr std::int32_t kRepeatMs = 160;

    // Nothing is owned; null services throw AssertNotNullFailure with the
    // member's name. The key LEDs are the base system's unless given.
    AirControlWatermist(zel::events::IEventService* eventService, zel::time::ITimerService* timerService,
                        zel::datapoint::BoolDatapoint* extAirValve, zel::datapoint::LongDatapoint* regulator,
                        zel::datapoint::LongDatapoint* maxOutput, zel::datapoint::LongDatapoint* lastOutput,
                        zel::datapoint::BoolDatapoint* forcedOutput, zel::datapoint::BoolDatapoint* emergencyStop,
                        rb::gearbox::IKeyLed* keyLed = nullptr);
    ~AirControlWatermist() override;
    AirControlWatermist(const AirControlWatermist&) = delete;
    AirControlWatermist& operator=(const AirControlWatermist&) = delete;

    void setAir(bool on);
    bool isAirOn() const { return m_airOn; }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    class InternalEventHandler : public zel::events::EventHandler<AirControlWatermistEvents> {
    public:
        InternalEventHandler(AirControlWatermist* owner, zel::time::ITimerService* timerService)
            : m_pOwner(owner), m_pTimerService(timerService)
        {
        }
        using EventHandler::handle;
        void handle(const EvAirPressureRegulatorIncreaseButtonPressed& event) override;
        void handle(const EvAirPressureRegulatorIncreaseButtonReleased& event) override;
        void handle(const EvBtnAirPressureRegulatorIncreaseTimer& event) override;
        void handle(const EvAirPressureRegulatorDecreaseButtonPressed& event) override;
        void handle(const EvAirPressureRegulatorDecreaseButtonReleased& event) override;
        void handle(const EvBtnAirPressureRegulatorDecreaseTimer& event) override;

    private:
        void pressed(std::int32_t delta, const boost::intrusive_ptr<zel::events::Event>& timer, long led);
        void repeat(std::int32_t delta, const boost::intrusive_ptr<zel::events::Event>& timer);
        void released(const boost::intrusive_ptr<zel::events::Event>& timer, long led);

        AirControlWatermist* m_pOwner;
        zel::time::ITimerService* m_pTimerService;
    };

    void step(std::int32_t delta);

    bool m_airOn = false;
    std::int32_t m_regulatorOutput = 0;
    std::int32_t m_maxOutput = 0;
    zel::events::IEventService* m_pEventService;
    zel::datapoint::BoolDatapoint* m_pExtAirValve;
    zel::datapoint::LongDatapoint* m_pRegulator;
    zel::datapoint::LongDatapoint* m_pMaxOutput;
    zel::datapoint::LongDatapoint* m_pLastOutput;
    rb::gearbox::IKeyLed* m_pKeyLed;
    ExternalAirKey m_key;
    InternalEventHandler m_handler;
    zel::datapoint::FollowedDatapoints m_watch{this};
    zel::events::EventServiceEntry<AirControlWatermistEvents> m_eventEntry;
};

} // namespace kalder::misc

#endif
