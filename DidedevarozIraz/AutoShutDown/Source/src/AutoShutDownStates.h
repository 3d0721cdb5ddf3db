// The states of the automatic shutdown machine (AutoShutDownFsm.h) and the
// two steps that all of them share.
#ifndef AUTOSHUTDOWN_SRC_AUTOSHUTDOWNSTATES_H
#define AUTOSHUTDOWN_SRC_AUTOSHUTDOWNSTATES_H

#include "AutoShutDown/AutoShutDownDataObj.h"
#include "Tools/SequenceStates.h"
#include "ZelGeneral/fsm/State.h"

namespace rb::autoShutDown {

// The sequence may go on: switched on, no emergency stop and no jam.
// Logs "Quiting auto shut down sequence" when
// it may not and log is set.
bool shouldContinue(AutoShutDownDataObj& data, bool log);
// The continue check of the steps: dispatches EvQuit when the sequence may
// not go on; true when it may.
bool continueOrQuit(AutoShutDownDataObj& data);
// Writes the feed values saved before the back-off back to the thrust lever.
void restoreThrustLeverFeed(AutoShutDownDataObj& data);

using AutoShutDownStateBase = zel::fsm::State<AutoShutDownDataObj>;

RB_SEQUENCE_STATE(SIdle, AutoShutDownDataObj);
RB_SEQUENCE_STATE(SStopFeed, AutoShutDownDataObj);
RB_SEQUENCE_STATE(SExcavateRock, AutoShutDownDataObj);
RB_SEQUENCE_STATE(SStartBackOffFromRock, AutoShutDownDataObj);
RB_SEQUENCE_STATE(SStopBackOff, AutoShutDownDataObj);
RB_SEQUENCE_STATE(SAfterFlush, AutoShutDownDataObj);
RB_SEQUENCE_STATE(SStopBailingPump, AutoShutDownDataObj);
RB_SEQUENCE_STATE(SStopDrill, AutoShutDownDataObj);
RB_SEQUENCE_STATE(SWait, AutoShutDownDataObj);
RB_SEQUENCE_STATE(SStopMotors, AutoShutDownDataObj);
RB_SEQUENCE_STATE(SEnd, AutoShutDownDataObj);

using STop = ruDedu::tools::SequenceTop<AutoShutDownDataObj>;

// Restores the thrust lever's feed values on every way out, when its entry
// saved them.
class SBackOffFromRock : public AutoShutDownStateBase {
public:
    explicit SBackOffFromRock(AutoShutDownDataObj* data) : State(ZelString("SBackOffFromRock"), data) {}

protected:
    void onEntry(const zel::events::Event& event) override;
    void onExit(const zel::events::Event& event) override;
};

} // namespace rb::autoShutDown

#endif
