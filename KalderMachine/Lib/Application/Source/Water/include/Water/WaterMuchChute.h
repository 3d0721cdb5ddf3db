// kalder::water::WaterMuchChute: the water that cleans the muck chute
// (DBI_OUT_R_MUCK_SHUTE_CLEANING), one of the water components. The water
// is wanted while the rig drills upwards with the chute closed and the
// automatic water allowed (DBI_WATER_AUTO_MUCK_CHUTE), or while the muck
// chute water key has toggled it on; each cycle applies a change of that
// decision, with load-valve user 1 and the key's LED. An emergency stop
// closes the valve at once; while it or the forced output is set the valve
// is left alone. isActive answers whether the water is on, so the pump is
// not asked to run against a valve held closed.
#ifndef WATER_WATERMUCHCHUTE_H
#define WATER_WATERMUCHCHUTE_H

#include <cstdint>

#include <boost/mpl/vector.hpp>

#include "Gearbox/IKeyLed.h"
#include "Misc/ILoadValve.h"
#include "Water/IWaterComponent.h"
#include "Water/WaterEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace kalder::water {

using WaterMuchChuteEvents = boost::mpl::vector<EvMuckChuteWaterPressed, EvMuckChuteWaterReleased>;

class WaterMuchChute : public IWaterComponent, public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr std::int32_t kLoadValveUser = 1;

    // Nothing is owned; the key LEDs are the base system's unless given.
    WaterMuchChute(ILoadValve* loadValve, zel::events::IEventService* eventService,
                   zel::datapoint::BoolDatapoint* emergencyStop, zel::datapoint::BoolDatapoint* forcedOutput,
                   zel::datapoint::BoolDatapoint* drillingActive, zel::datapoint::BoolDatapoint* output,
                   zel::datapoint::BoolDatapoint* autoMuckChute, zel::datapoint::BoolDatapoint* chuteClosed,
                   zel::datapoint::BoolDatapoint* drillingUpwards, std::int32_t ledKey,
                   rb::gearbox::IKeyLed* keyLed = nullptr);
    ~WaterMuchChute() override;
    WaterMuchChute(const WaterMuchChute&) = delete;
    WaterMuchChute& operator=(const WaterMuchChute&) = delete;

    void execute() override;
    void setActive(bool on) override;
    bool isActive() override { return m_waterOn; }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    bool isWanted() const { return m_wanted; }
    bool isManualOn() const { return m_manualOn; }

private:
    class InternalEventHandler : public zel::events::EventHandler<WaterMuchChuteEvents> {
    public:
        explicit InternalEventHandler(WaterMuchChute* owner) : m_pOwner(owner) {}
        using EventHandler::handle;
        void handle(const EvMuckChuteWaterPressed& event) override;
        void handle(const EvMuckChuteWaterReleased& event) override;

    private:
        WaterMuchChute* m_pOwner;
    };

    ILoadValve* m_pLoadValve;
    zel::events::IEventService* m_pEventService;
    zel::datapoint::BoolDatapoint* m_pEmergencyStop;
    zel::datapoint::BoolDatapoint* m_pForcedOutput;
    zel::datapoint::BoolDatapoint* m_pDrillingActive;
    zel::datapoint::BoolDatapoint* m_pOutput;
    zel::datapoint::BoolDatapoint* m_pAutoMuckChute;
    zel::datapoint::BoolDatapoint* m_pChuteClosed;
    zel::datapoint::BoolDatapoint* m_pDrillingUpwards;
    std::int32_t m_ledKey;
    rb::gearbox::IKeyLed* m_pKeyLed;
    bool m_emergencyStop;
    bool m_forcedOutput;
    bool m_drillingActive;
    bool m_autoMuckChute;
    bool m_chuteClosed;
    bool m_drillingUpwards;
    bool m_manualOn = false;
    bool m_wanted = false;
    bool m_lastApplied = false;
    // What the valve output was last set to.
    bool m_waterOn = false;
    InternalEventHandler m_handler;
    zel::events::EventServiceEntry<WaterMuchChuteEvents> m_eventEntry;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace kalder::water

#endif
