// kalder::stinger::IPwmStingerManagerFsmData: what the stinger manager
// machine's states, cyclic actions and guards work through. It is also the
// machine's context: IFsm and dispatch go to the machine.
//
// Groups: the base and top active and passive stinger groups. Inputs: the
// two levers' records (selection, inactive, value), tested only with
// isInputActive (selection 5 all, 6 and 7 any single or all; direction 0
// still, 1/2 base out/in, 3/4 top out/in).
#ifndef STINGERS_FSM_IPWMSTINGERMANAGERFSMDATA_H
#define STINGERS_FSM_IPWMSTINGERMANAGERFSMDATA_H

#include <cstdint>

#include <boost/intrusive_ptr.hpp>

#include "Stingers/Fsm/StingerInputState.h"
#include "Stingers/IStingerGroupHandler.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/fsm/AbstractFsmContext.h"
#include "ZelGeneral/mail/ProcessIdent.h"

namespace kalder::stinger {

class IPwmStingerManagerFsmData : public zel::fsm::AbstractFsmContext {
public:
    explicit IPwmStingerManagerFsmData(zel::fsm::IFsm* fsm) : AbstractFsmContext(fsm) {}

    // DBI_STINGERS_STATE_ID.
    virtual void setStateId(std::int32_t stateId) = 0;
    // Through the drill context's event service.
    virtual void publishEvent(const boost::intrusive_ptr<zel::events::Event>& event) = 0;
    // A state report; for 20641 the active flag is kept first.
    virtual void reportEvent(std::int32_t eventId, bool active, const ProcessIdent& source) = 0;
    // A one-shot report, unless the current menu is -4.
    virtual void reportEventMessage(std::int32_t eventId, const ProcessIdent& source) = 0;
    // No forced output, no drilling mode, the auxiliary system running.
    virtual bool areUsageConditionsMet() = 0;
    // Key LED 71.
    virtual void setAutoStingerLed(bool on) = 0;
    virtual bool isAutoStingerLedOn() = 0;
    virtual void setAutoButtonEnabled(bool enabled) = 0;
    virtual void forceAllStingersActive(bool on) = 0;
    virtual void setTopSelectionChangeable(bool changeable) = 0;
    virtual void setBaseSelectionChangeable(bool changeable) = 0;
    virtual IStingerGroupHandler* getBaseActiveGroup() = 0;
    virtual IStingerGroupHandler* getBasePassiveGroup() = 0;
    virtual IStingerGroupHandler* getTopActiveGroup() = 0;
    virtual IStingerGroupHandler* getTopPassiveGroup() = 0;
    virtual StingerInputState getBaseInput() = 0;
    virtual StingerInputState getTopInput() = 0;
    // The input matches and no drilling mode is active.
    virtual bool isInputActive(StingerInputState input, std::int32_t selection, std::int32_t direction,
                               std::int32_t inactive) = 0;
    virtual void applyActiveSelection() = 0;
    // Reports 20622 and dispatches EvStingersMovementVolumeAlarm when the
    // moved volume becomes too large.
    virtual void superviseStingerMovement() = 0;
    virtual bool isInterlockDisabled() = 0;
    virtual void setAnyStingerRockContact(bool contact) = 0;
    // True when the base stingers are the active level.
    virtual bool isDownreamingActive() = 0;
    virtual bool isDisableInterlockButtonPushed() = 0;
    virtual bool isSecondFunctionPressed() = 0;
    virtual double getDrillPressureKeyFactor() = 0;
    virtual void superviseInclinometers(bool enabled) = 0;
    virtual void updateInclinometers() = 0;
    virtual bool isRockContactLostReported() = 0;
    // Drill command 0, the quick stop of drilling.
    virtual void putStopDrillCommand() = 0;
};

} // namespace kalder::stinger

#endif
