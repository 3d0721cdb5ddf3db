// kalder::water::WaterBailing: the bailing water, one of the water
// components. It chooses the valve control kind by
// DBI_WATER_BAILING_AUTO_REGULATE (regulated when true; the manual kind
// until the item's first notification), switches bailing on and off with
// the bailing water key (LED 35), steps the active kind with the flow keys
// while the second-function key is held (at once, then every 160 ms), and
// drives the valve open or closed for DBI_BAILING_CUR_OPEN_CLOSE_TIME whole
// seconds when bailing is switched by the water manager or off by the key
// or the automatic shutdown (rb::EvStopBailing with its member false).
//
// Each of its two timers runs once at a time: scheduling one again first
// cancels the pending one, so an earlier valve travel never stops a later
// one early and a second flow key never starts a second repeat chain.
#ifndef WATER_WATERBAILING_H
#define WATER_WATERBAILING_H

#include <cstdint>

#include <boost/mpl/vector.hpp>

#include "Gearbox/IKeyLed.h"
#include "QuorSystem/AutoEvents.h"
#include "Water/IWaterBailing.h"
#include "Water/WaterEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace kalder::water {

using WaterBailingEvents =
    boost::mpl::vector<EvButtonBailingWaterPressed, EvWaterFlowIncreasePressed, EvWaterFlowIncreaseReleased,
                       EvWaterFlowDecreasePressed, EvWaterFlowDecreaseReleased,
                       EvBtnIncreaseDecreaseBailingFlowTimer, EvBailingWaterOpenCloseValveTime, rb::EvStopBailing>;

class WaterBailing : public IWaterComponent, public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr std::int32_t kBailingKeyLed = 35;
    static constexpr std::int32_t kFlowRepeatMs = 160;

    // Nothing is owned; the key LEDs are the base system's unless given.
    WaterBailing(zel::events::IEventService* eventService, zel::time::ITimerService* timerService,
                 IWaterBailing* manual, IWaterBailing* regulated, zel::datapoint::BoolDatapoint* autoRegulate,
                 zel::datapoint::BoolDatapoint* secondFunction, zel::datapoint::FloatDatapoint* openCloseTime,
                 rb::gearbox::IKeyLed* keyLed = nullptr);
    ~WaterBailing() override;
    WaterBailing(const WaterBailing&) = delete;
    WaterBailing& operator=(const WaterBailing&) = delete;

    void execute() override { m_pActive->execute(); }
    void setActive(bool on) override;
    bool isActive() override { return m_pActive->isActive(); }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    bool isBailingOn() const { return m_bailingOn; }
    IWaterBailing* activeKind() const { return m_pActive; }

private:
    class InternalEventHandler : public zel::events::EventHandler<WaterBailingEvents> {
    public:
        explicit InternalEventHandler(WaterBailing* owner) : m_pOwner(owner) {}
        using EventHandler::handle;
        void handle(const EvButtonBailingWaterPressed& event) override;
        void handle(const EvWaterFlowIncreasePressed& event) override;
        void handle(const EvWaterFlowIncreaseReleased& event) override;
        void handle(const EvWaterFlowDecreasePressed& event) override;
        void handle(const EvWaterFlowDecreaseReleased& event) override;
        void handle(const EvBtnIncreaseDecreaseBailingFlowTimer& event) override;
        void handle(const EvBailingWaterOpenCloseValveTime& event) override;
        void handle(const rb::EvStopBailing& event) override;

    private:
        WaterBailing* m_pOwner;
    };

    void stopBailing();
    void flowKeyPressed(std::int32_t state);
    void flowKeyReleased();
    void flowRepeat();
    void scheduleValveTravel();
    void scheduleFlowRepeat();

    zel::events::IEventService* m_pEventService;
    zel::time::ITimerService* m_pTimerService;
    IWaterBailing* m_pManual;
    IWaterBailing* m_pRegulated;
    IWaterBailing* m_pActive;
    zel::datapoint::BoolDatapoint* m_pAutoRegulate;
    zel::datapoint::BoolDatapoint* m_pSecondFunction;
    zel::datapoint::FloatDatapoint* m_pOpenCloseTime;
    rb::gearbox::IKeyLed* m_pKeyLed;
    bool m_autoRegulate = false;
    bool m_secondFunction = false;
    std::int32_t m_openCloseTimeMs = 0;
    bool m_bailingOn = false;
    std::int32_t m_flowKeyState = 0;
    InternalEventHandler m_handler;
    zel::datapoint::FollowedDatapoints m_watch{this};
    zel::events::EventServiceEntry<WaterBailingEvents> m_eventEntry;
};

} // namespace kalder::water

#endif
