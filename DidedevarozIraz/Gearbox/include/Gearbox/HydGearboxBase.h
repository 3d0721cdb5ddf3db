// rb::gearbox::HydGearboxBase: what the two hydraulic gearboxes share. They
// have no gear sensors: a shift counts as done after the 4 s shift time.
// The last reached gear is kept in the gear memory item (0 while shifting)
// and gives the state when the gearbox is built. The outputs of the reached
// gear stay set while it is engaged; stop switches them off and leaves the
// state. These gearboxes never report a fault.
#ifndef GEARBOX_HYDGEARBOXBASE_H
#define GEARBOX_HYDGEARBOXBASE_H

#include <string>

#include <boost/intrusive_ptr.hpp>
#include <boost/mpl/vector.hpp>

#include "Gearbox/IShiftableGearbox.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/EventHandler.h"

namespace rb::gearbox {

class HydGearboxBase : public IShiftableGearbox {
public:
    static constexpr std::int32_t kShiftTimeMs = 4000;

    void shiftToGear1() override { shiftTo(kGear1); }
    void shiftToGear2() override { shiftTo(kGear2); }
    long getState() const override { return m_state; }
    void onEmergencyStop() override { stop(); }
    void stop() override;

protected:
    // The timer event is the derived class's shared instance.
    HydGearboxBase(zel::datapoint::LongDatapoint& gearMemory, zel::time::ITimerService* timerService,
                   boost::intrusive_ptr<zel::events::Event> timerEvent);
    ~HydGearboxBase() override = default;

    // Takes the state from the gear memory and writes its outputs.
    void restoreGear();
    void onShiftTimeElapsed();
    // Outputs of gear 1, gear 2 or none (0).
    virtual void writeOutputs(long gear) = 0;

private:
    template <class Timer>
    friend class HydShiftTimer;

    void shiftTo(long gear);

    zel::datapoint::LongDatapoint& m_gearMemory;
    zel::time::ITimerService* m_pTimerService;
    boost::intrusive_ptr<zel::events::Event> m_timerEvent;
    bool m_pendingGear1 = false;
    bool m_pendingGear2 = false;
    long m_state = kNoGear;
};

// A hydraulic gearbox's shift timer on the gearbox's event service: its
// own timer event Timer ends the shift. It registers with the service when
// built (owner names the gearbox and its source in the failed checks of
// null services, the event service's on firstLine, the timer service's on
// the line after it) and leaves it when destroyed.
template <class Timer>
class HydShiftTimer : public zel::events::EventHandler<boost::mpl::vector<Timer>> {
public:
    HydShiftTimer(HydGearboxBase& gearbox, const char* owner, std::int32_t firstLine,
                  zel::events::IEventService* eventService, zel::time::ITimerService* timerService)
        : m_gearbox(gearbox)
    {
        zel::assert::assertNotNull(eventService, (std::string(owner) + "::m_pEventService").c_str(), owner, firstLine);
        zel::assert::assertNotNull(timerService, (std::string(owner) + "::m_pTimerService").c_str(), owner,
                                   firstLine + 1);
        m_eventEntry.enter(eventService, this);
    }
    HydShiftTimer(const HydShiftTimer&) = delete;
    HydShiftTimer& operator=(const HydShiftTimer&) = delete;

    void handle(const Timer&) override { m_gearbox.onShiftTimeElapsed(); }

private:
    HydGearboxBase& m_gearbox;
    zel::events::EventServiceEntry<boost::mpl::vector<Timer>> m_eventEntry;
};

} // namespace rb::gearbox

#endif
