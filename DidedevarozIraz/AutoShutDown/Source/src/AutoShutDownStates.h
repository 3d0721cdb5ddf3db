// The states of the automatic shutdown machine (AutoShutDownFsm.h) and the
// two steps that all of them share.
#ifndef AUTOSHUTDOWN_SRC_AUTOSHUTDOWNSTATES_H
#define AUTOSHUTDOWN_SRC_AUTOSHUTDOWNSTATES_H

#include "AutoShutDown/AutoShutDownDataObj.h"
#include "ZelGeneral/fsm/State.h"

namespace rb::autoShutDown {

// The sequence may go on: switched on, automatic drilling not enabled, no
// emergency stop and no jam. Logs "Quiting auto shut down sequence" when
// it may not and log is set.
bool shouldContinue(AutoShutDownDataObj& data, bool log);
// The continue check of the steps: dispatches EvQuit when the sequence may
// not go on; true when it may.
bool continueOrQuit(AutoShutDownDataObj& data);
// Writes the feed values saved before the back-off back to the thrust lever.
void restoreThrustLeverFeed(AutoShutDownDataObj& data);

using AutoShutDownStateBase = zel::fsm::State<AutoShutDownDataObj>;

#define RB_AUTOSHUTDOWN_STATE(Name)                                                                       \
    class Name : public AutoShutDownStateBase {                                                           \
    public:                                                                                               \
        explicit Name(AutoShutDownDataObj* data) : State(ZelString(#Name), data) {}                       \
                                                                                                          \
    protected:                                                                                            \
        void onEntry(const zel::events::Event& event) override;                                           \
    }

RB_AUTOSHUTDOWN_STATE(SIdle);
RB_AUTOSHUTDOWN_STATE(SStopFeed);
RB_AUTOSHUTDOWN_STATE(SExcavateRock);
RB_AUTOSHUTDOWN_STATE(SStartBackOffFromRock);
RB_AUTOSHUTDOWN_STATE(SStopBackOff);
RB_AUTOSHUTDOWN_STATE(SAfterFlush);
RB_AUTOSHUTDOWN_STATE(SStopBailingPump);
RB_AUTOSHUTDOWN_STATE(SStopDrill);
RB_AUTOSHUTDOWN_STATE(SWait);
RB_AUTOSHUTDOWN_STATE(SStopMotors);
RB_AUTOSHUTDOWN_STATE(SEnd);

#undef RB_AUTOSHUTDOWN_STATE

class STop : public AutoShutDownStateBase {
public:
    explicit STop(AutoShutDownDataObj* data) : State(ZelString("STop"), data) {}
};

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
