// rb::autoDrilling::AutoDrillingData: the inbound side of the automatic
// drilling. From the event service it receives
//
//     EvNetForceResetTimeoutTimerExpired, EvStartAutoDrilling,
//     EvNetForceResetDone, EvDrillStopPosReached, EvQuitAutoSequence,
//     EvDFCBitforceActive, EvDrillLengthSensorError    handed to the machine
//     EvBitWornOut                                     ignored
//     EvJamShutDownEnter, EvBitForceControlError,
//     EvBailingPressureSupervisionError,
//     EvDrillStingCatchRopeDrillStop                   outside errors
//
// An outside error blocks the next start (until a sequence ends) and quits
// a running sequence, once, unless it is already ending. execute hands
// EvExecute and then EvExecute2 to the machine, once per cycle. The handler
// and the subscription are withdrawn when the object is destroyed.
#ifndef AUTODRILLING_AUTODRILLINGDATA_H
#define AUTODRILLING_AUTODRILLINGDATA_H

#include <memory>

#include <boost/mpl/vector.hpp>

#include "AutoDrilling/AutoDrillingFsmData.h"
#include "DrillControl/DrillFeedControlEvents.h"
#include "MainDrillFSM/DrillFsmEvents.h"
#include "QuorSystem/AutoEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/event/EventHandler.h"

namespace rb::autoDrilling {

using AutoDrillingReceivedEvents =
    boost::mpl::vector<EvNetForceResetTimeoutTimerExpired, EvBitWornOut, rb::EvStartAutoDrilling,
                       rb::drillfsm::EvNetForceResetDone, rb::drillfsm::EvDrillStopPosReached,
                       rb::drillfsm::EvJamShutDownEnter, rb::drillfsm::EvBitForceControlError,
                       rb::EvBailingPressureSupervisionError, rb::EvDrillStingCatchRopeDrillStop,
                       rb::EvQuitAutoSequence, rb::drillControl::drillFeedControl::EvDFCBitforceActive,
                       rb::drillControl::drillFeedControl::EvDrillLengthSensorError>;

class AutoDrillingData {
public:
    // Neither is owned; a null one throws AssertNotNullFailure naming it.
    AutoDrillingData(AutoDrillingFsmData* fsmData, zel::events::IEventService* eventService);
    ~AutoDrillingData() = default;
    AutoDrillingData(const AutoDrillingData&) = delete;
    AutoDrillingData& operator=(const AutoDrillingData&) = delete;

    // Once per cycle.
    void execute();

    class InternalEventHandler : public zel::events::EventHandler<AutoDrillingReceivedEvents> {
    public:
        explicit InternalEventHandler(AutoDrillingFsmData* fsmData) : m_pFsmData(fsmData) {}
        using EventHandler::handle;
        void handle(const EvNetForceResetTimeoutTimerExpired& event) override { forwardToFsm(event); }
        void handle(const EvBitWornOut&) override {}
        void handle(const rb::EvStartAutoDrilling& event) override { forwardToFsm(event); }
        void handle(const rb::drillfsm::EvNetForceResetDone& event) override { forwardToFsm(event); }
        void handle(const rb::drillfsm::EvDrillStopPosReached& event) override { forwardToFsm(event); }
        void handle(const rb::drillfsm::EvJamShutDownEnter&) override { outsideError(); }
        void handle(const rb::drillfsm::EvBitForceControlError&) override { outsideError(); }
        void handle(const rb::EvBailingPressureSupervisionError&) override { outsideError(); }
        void handle(const rb::EvDrillStingCatchRopeDrillStop&) override { outsideError(); }
        void handle(const rb::EvQuitAutoSequence& event) override { forwardToFsm(event); }
        void handle(const rb::drillControl::drillFeedControl::EvDFCBitforceActive& event) override
        {
            forwardToFsm(event);
        }
        void handle(const rb::drillControl::drillFeedControl::EvDrillLengthSensorError& event) override
        {
            forwardToFsm(event);
        }

        // A clone of the event (the shared instance of a singleton) to the
        // machine.
        void forwardToFsm(const zel::events::Event& event);

    private:
        void outsideError();

        AutoDrillingFsmData* m_pFsmData;
    };

private:
    std::unique_ptr<InternalEventHandler> m_pInternalEventHandler;
    zel::events::EventServiceEntry<AutoDrillingReceivedEvents> m_eventEntry;
};

} // namespace rb::autoDrilling

#endif
