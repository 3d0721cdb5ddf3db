// WindscreenWiper: the cab's wiper and washer sequencer worked from one key.
// A press under 1 s from off gives 8 s of wiping (counted from the release);
// holding 1 s gives continuous wiping; holding 2 s more adds the washer until
// the release; from wiping a press under 1 s switches off. The key LED shows
// the mode (on while pressed or in continuous wiping, value 1 during the
// timed period). execute runs one step per cycle; the outputs and LED are
// written only on a state change.
//
// WindscreenWiperManager: the machine's wiper (DBI_OUT_R_WINDSCREEN_WIPER,
// DBI_OUT_R_WINDSCREEN_WASH, key LED 64) fed by EvWiperButtonPressed and
// EvWiperButtonReleased.
#ifndef MISC_WINDSCREENWIPER_H
#define MISC_WINDSCREENWIPER_H

#include <cstdint>

#include <boost/mpl/vector.hpp>

#include "Gearbox/IKeyLed.h"
#include "Hw/ZelStopWatch.h"
#include "KMEvents/KMButtonEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/event/EventHandler.h"

class WindscreenWiper {
public:
    // Items and LED -1: none. The LED goes to the program's key-LED facade
    // unless another is given.
    WindscreenWiper(long wiperItem, long washerItem, long keyLed, rb::gearbox::IKeyLed* keyLeds = nullptr,
                    ZelStopWatch::TickSource ticks = nullptr);

    void setKeyPressed(bool pressed) { m_keyPressed = pressed; }
    void execute();
    int getState() const { return m_state; }

private:
    // The step watch runs for the time in the state the wiper goes to.
    void startStep(std::int32_t timeoutMs, int state);
    void enter(int state);

    ZelStopWatch m_stepWatch;
    ZelStopWatch m_wipingWatch;
    bool m_keyPressed = false;
    int m_state = 1;
    std::int32_t m_shortTime = 1000;
    std::int32_t m_washDelay = 2000;
    std::int32_t m_wipingTime = 8000;
    int m_lastLedPattern = 0;
    long m_wiperItem;
    long m_washerItem;
    long m_keyLed;
    rb::gearbox::IKeyLed* m_pKeyLeds;
    DataBaseAccess m_db;
};

using WiperKeyEvents = boost::mpl::vector<EvWiperButtonPressed, EvWiperButtonReleased>;

class WindscreenWiperManager : public WindscreenWiper {
public:
    static constexpr long kKeyLed = 64;

    class InternalEventHandler : public zel::events::EventHandler<WiperKeyEvents> {
    public:
        explicit InternalEventHandler(WindscreenWiperManager* owner) : m_pOwner(owner) {}
        using EventHandler::handle;
        void handle(const EvWiperButtonPressed&) override { m_pOwner->setKeyPressed(true); }
        void handle(const EvWiperButtonReleased&) override { m_pOwner->setKeyPressed(false); }

    private:
        WindscreenWiperManager* m_pOwner;
    };

    explicit WindscreenWiperManager(zel::events::IEventService* eventService,
                                    rb::gearbox::IKeyLed* keyLeds = nullptr, ZelStopWatch::TickSource ticks = nullptr);
    ~WindscreenWiperManager();
    WindscreenWiperManager(const WindscreenWiperManager&) = delete;
    WindscreenWiperManager& operator=(const WindscreenWiperManager&) = delete;

    void execute() { WindscreenWiper::execute(); }

private:
    zel::events::IEventService* m_pEventService;
    InternalEventHandler m_handler;
    zel::events::EventServiceEntry<WiperKeyEvents> m_eventEntry;
};

#endif
