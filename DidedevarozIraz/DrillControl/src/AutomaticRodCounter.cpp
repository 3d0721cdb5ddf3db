/*
 * Keeps the rod count in step with the drill string: a completed make-up adds a rod and a
 * break-out in progress removes one. Both events end in countRod, which needs a working length
 * sensor, enough crosshead travel or a changed drill direction, and a direction that fits the
 * event. The direction and position remembered at one count are what the next event is compared
 * with. The outer class only builds Impl, which does all the work.
 */
#include "DrillControl/AutomaticRodCounter.h"

#include <boost/mpl/vector.hpp>
#include <cmath>

#include "QuorSystem/RBSystemEvents.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/event/EventHandler.h"

namespace rb::drillControl {

using RodCounterEvents = boost::mpl::vector<EvBreakInProgress, EvMakeupProgress, EvSystemUpAndRunning>;

namespace {

// A make-up adds a rod while the drill string grows, a break-out removes one
// while it shrinks; each with its own developer log lines.
struct RodCountStep {
    // The sign also states the direction needed: positive for a growing string, negative for one
    // that is not growing.
    int change;
    const char* lengthSensorNotOk;
    const char* tooShort;
    const char* counting;
    const char* counted;
    const char* otherSequence;
};

constexpr RodCountStep kRodCountMake{+1,
                                     "ARC - Make ignored. Length sensor not ok",
                                     "ARC - Make ignored. Delta pos too short",
                                     "ARC - Received Make. Increasing pipe counter",
                                     "ARC - Increasing rod counter",
                                     "ARC - Received Make. Not in pipe adding sequence"};
constexpr RodCountStep kRodCountBreak{-1,
                                      "ARC - Break ignored. Length sensor not ok",
                                      "ARC - Break ignored. Delta pos too short",
                                      "ARC - Received brake. Decreasing pipe counter",
                                      "ARC - Decreasing rod counter",
                                      "ARC - Received brake. Not in pipe removal sequence"};

} // namespace

// Receives the events and the changes of the enable item. The pointers and datapoints passed in
// are not owned and must outlive it.
class AutomaticRodCounter::Impl : public zel::events::EventHandler<RodCounterEvents>,
                                  public zel::datapoint::IDatapointSubscriber {
public:
    Impl(zel::events::IEventService* pEventService, ICrossheadPos* pCrossheadPos, IDrillDirection* pDrillDirection,
         ruDedu::tools::IDebugLogger* pDebugLogger, zel::datapoint::BoolDatapoint& enable,
         zel::datapoint::LongDatapoint& rodCount, zel::datapoint::FloatDatapoint& lastPos,
         std::int32_t minimumDelta)
        : m_pCrossheadPos(pCrossheadPos),
          m_pDrillDirection(pDrillDirection),
          m_pDebugLogger(pDebugLogger),
          m_enable(enable),
          m_rodCount(rodCount),
          m_lastPos(lastPos),
          m_minimumDelta(minimumDelta)
    {
        using zel::assert::assertNotNull;
        // All pointers are checked before the handler is entered, so no event can reach an object
        // with a null collaborator.
        assertNotNull(pEventService, "AutomaticRodCounter::Impl::pEventService", __FILE__, __LINE__);
        assertNotNull(m_pCrossheadPos, "AutomaticRodCounter::Impl::m_pCrossheadPos", __FILE__, __LINE__);
        assertNotNull(m_pDrillDirection, "AutomaticRodCounter::Impl::m_pDrillDirection", __FILE__, __LINE__);
        assertNotNull(m_pDebugLogger, "AutomaticRodCounter::Impl::m_pDebugLogger", __FILE__, __LINE__);
        m_eventEntry.enter(pEventService, this);
        m_followed.follow(m_enable);
    }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override
    {
        // Until the first notification m_enabled is false and both rod events are ignored.
        if (&datapoint == &m_enable) {
            m_enabled = m_enable.get();
        }
    }

    // Takes the direction at system up as the reference; otherwise directionChanged would compare
    // with the initial false.
    void handle(const EvSystemUpAndRunning&) override { rememberDirection(); }

    void handle(const EvMakeupProgress& event) override
    {
        // Other progress values are passed over, so one make-up is not counted at each stage.
        if (m_enabled && event.getProgress() == EvMakeupProgress::kCompleted) {
            countRod(kRodCountMake);
        }
    }

    void handle(const EvBreakInProgress& event) override
    {
        // A break-out counts while in progress, not at its end. A repeated event without travel or
        // a change of direction is stopped in countRod.
        if (m_enabled && event.isInProgress()) {
            countRod(kRodCountBreak);
        }
    }

private:
    void countRod(const RodCountStep& step)
    {
        // Nothing is remembered here, so the next event is still compared with the last good
        // position.
        if (!m_pCrossheadPos->isOk()) {
            m_pDebugLogger->print("%s", step.lengthSensorNotOk);
            return;
        }
        // Either condition is enough. With a minimum of 300 and a last position of 1000, an event
        // at 1100 is ignored, unless the direction has changed since it was last remembered.
        if (!movedFarEnough() && !directionChanged()) {
            m_pDebugLogger->print("%s", step.tooShort);
            return;
        }
        // For a make-up the right side is true, so the string must be growing; for a break-out it
        // is false, so it must not be.
        if (m_pDrillDirection->isDrillStringGrowing() == (step.change > 0)) {
            m_pDebugLogger->print("%s", step.counting);
            // Direction and position are stored before the count is set, so whoever reacts to the
            // new count finds m_lastPos already matching. A break-out then takes a count of 12 to
            // 11.
            rememberDirection();
            rememberPosition();
            m_rodCount.set(m_rodCount.get() + step.change);
            m_pDebugLogger->print("%s", step.counted);
        } else {
            m_pDebugLogger->print("%s", step.otherSequence);
            // Only the position is taken over. The remembered direction stays that of the last
            // count or system up, so directionChanged can still let the next event through without
            // travel.
            rememberPosition();
        }
    }
    bool movedFarEnough() const
    {
        // Travel in either direction counts, and a distance equal to the minimum is enough.
        return std::fabs(m_pCrossheadPos->getPosition() - m_lastPos.get()) >= m_minimumDelta;
    }
    bool directionChanged() const { return m_lastGrowing != m_pDrillDirection->isDrillStringGrowing(); }
    void rememberDirection() { m_lastGrowing = m_pDrillDirection->isDrillStringGrowing(); }
    // The position lives in a datapoint rather than a field, and is narrowed to float to fit it.
    void rememberPosition() { m_lastPos.set(static_cast<float>(m_pCrossheadPos->getPosition())); }

    ICrossheadPos* m_pCrossheadPos;
    IDrillDirection* m_pDrillDirection;
    ruDedu::tools::IDebugLogger* m_pDebugLogger;
    zel::datapoint::BoolDatapoint& m_enable;
    zel::datapoint::LongDatapoint& m_rodCount;
    zel::datapoint::FloatDatapoint& m_lastPos;
    std::int32_t m_minimumDelta;
    bool m_enabled = false;
    bool m_lastGrowing = false;
    // This member and the event entry come last, so they are destroyed before the pointers and
    // references that the handlers use.
    zel::datapoint::FollowedDatapoints m_followed{this};
    zel::events::EventServiceEntry<RodCounterEvents> m_eventEntry;
};

AutomaticRodCounter::AutomaticRodCounter(zel::events::IEventService* pEventService, ICrossheadPos* pCrossheadPos,
                                         IDrillDirection* pDrillDirection, ruDedu::tools::IDebugLogger* pDebugLogger,
                                         zel::datapoint::BoolDatapoint& enable,
                                         zel::datapoint::LongDatapoint& rodCount,
                                         zel::datapoint::FloatDatapoint& lastPos, std::int32_t minimumDelta)
    : m_pImpl(std::make_unique<Impl>(pEventService, pCrossheadPos, pDrillDirection, pDebugLogger, enable, rodCount,
                                     lastPos, minimumDelta))
{
}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
AutomaticRodCounter::~AutomaticRodCounter() = default;

} // namespace rb::drillControl
