// The drill input of the main drill state machine as the operating mode
// gives it: DrillInputManagerKM answers from the operator panel's drill
// input in the drilling mode (after EvKMModeDrilling) and from the idle
// input otherwise (from construction, and after EvKMModeSetup or
// EvKMModeIdle; the diesel modes change nothing). DrillInputIdle answers
// from the drill command queue only, so that in the other modes only the
// posted commands reach the drilling states.
#ifndef OPERATOR_DRILLINPUTMANAGERKM_H
#define OPERATOR_DRILLINPUTMANAGERKM_H

#include "MainDrillFSM/DrillInput.h"
#include "MainDrillFSM/IDrillCommandBroker.h"
#include "KMEvents/KMModeKind.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"

namespace rb::drillfsm {

// Follows the mode announcements into a drilling-mode flag, for its owner:
// set when the last announcement without the diesel engine is the drilling
// one.
class KMDrillingModeFollower {
public:
    // Registers with the event service and subscribes to the mode events.
    explicit KMDrillingModeFollower(zel::events::IEventService* eventService);
    ~KMDrillingModeFollower();
    KMDrillingModeFollower(const KMDrillingModeFollower&) = delete;
    KMDrillingModeFollower& operator=(const KMDrillingModeFollower&) = delete;

    bool isDrillingMode() const { return m_mode.kindWithoutDiesel() == km::KMModeKind::kDrilling; }

private:
    km::KMModeKind m_mode;
    zel::events::EventServiceEntry<km::KMModeAnnouncements> m_eventEntry;
};

class DrillInputIdle : public IDrillInput {
public:
    // The queue is not owned.
    explicit DrillInputIdle(IDrillCommandBroker* drillCommandQueue) : m_pDrillCommandQueue(drillCommandQueue) {}

    int getCommand() override { return m_pDrillCommandQueue->peekCommand(); }
    int takeCommand() override { return m_pDrillCommandQueue->takeCommand(); }
    bool isIdle() override { return !m_pDrillCommandQueue->hasCommand(); }
    bool update() override { return true; }
    bool isLeverValid() override { return true; }
    bool hasCommand() override { return m_pDrillCommandQueue->hasCommand(); }
    bool isPosted() override { return m_pDrillCommandQueue->hasCommand(); }

private:
    IDrillCommandBroker* m_pDrillCommandQueue;
};

class DrillInputManagerKM : public IDrillInput {
public:
    // The inputs are not owned.
    DrillInputManagerKM(zel::events::IEventService* eventService, IDrillInput* drillingInput, IDrillInput* idleInput)
        : m_mode(eventService), m_pDrillingInput(drillingInput), m_pIdleInput(idleInput)
    {
    }

    int getCommand() override { return current().getCommand(); }
    int takeCommand() override { return current().takeCommand(); }
    bool isIdle() override { return current().isIdle(); }
    bool update() override { return current().update(); }
    bool isLeverValid() override { return current().isLeverValid(); }
    bool hasCommand() override { return current().hasCommand(); }
    bool isPosted() override { return current().isPosted(); }

private:
    IDrillInput& current() { return m_mode.isDrillingMode() ? *m_pDrillingInput : *m_pIdleInput; }

    KMDrillingModeFollower m_mode;
    IDrillInput* m_pDrillingInput;
    IDrillInput* m_pIdleInput;
};

} // namespace rb::drillfsm

#endif
