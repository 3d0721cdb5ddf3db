// rb::autoShutDown::AutoShutDownData: the automatic shutdown's data object
// with its inbound side. From the event service it receives
//
//     EvDrillStopPosReached     forwarded (a copy) while switched on and no
//                               sequence runs
//     EvTimeoutTimerExpired,    forwarded always
//     EvTimerExpired
//     EvJamConditionChanged     stored as the jam condition, not forwarded
//     EvDrillInputChanged       quits: source 1, command not 11 (neutral)
//     EvJogInputChanged         quits: jog command not 0
//     EvPipeloaderInputChanged  quits: not neutral
//     EvOpPanelKeyPressed       quits: key state 0 (pressed down)
//
// Operator activity quits only a running sequence that is not in its end
// state: it reports the inactivated event (while info messages are shown)
// and dispatches EvQuit. execute dispatches EvExecute, once per call. The
// handler and the subscription are withdrawn when the object is destroyed.
#ifndef AUTOSHUTDOWN_AUTOSHUTDOWNDATA_H
#define AUTOSHUTDOWN_AUTOSHUTDOWNDATA_H

#include <cstdint>
#include <memory>

#include <boost/mpl/vector.hpp>

#include "AutoShutDown/AutoShutDownDataObj.h"
#include "AutoShutDown/AutoShutDownEvents.h"
#include "AutoShutDown/OperatorActivityEvents.h"
#include "MainDrillFSM/DrillFsmEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/event/EventHandler.h"

namespace rb::autoShutDown {

using AutoShutDownReceivedEvents =
    boost::mpl::vector<rb::drillfsm::EvDrillStopPosReached, EvTimeoutTimerExpired, EvTimerExpired,
                       rb::drillfsm::EvJamConditionChanged, rb::drillfsm::EvDrillInputChanged,
                       rb::drillfsm::EvJogInputChanged, rb::pipeloader::EvPipeloaderInputChanged,
                       rb::EvOpPanelKeyPressed>;

class AutoShutDownData : public AutoShutDownDataObj {
public:
    // The inputs are checked by the data object.
    AutoShutDownData(zel::fsm::IFsm* fsm, IAutoShutDownStatusSymbol* statusSymbol, const AutoShutDownItems& items,
                     const AutoShutDownServices& services, std::int32_t inactivatedEventId);
    ~AutoShutDownData() override = default;

    // Once per cycle.
    void execute();

    class InternalEventHandler : public zel::events::EventHandler<AutoShutDownReceivedEvents> {
    public:
        InternalEventHandler(AutoShutDownData* data, std::int32_t inactivatedEventId)
            : m_pAutoShutDownData(data), m_inactivatedEventId(inactivatedEventId)
        {
        }
        using EventHandler::handle;
        void handle(const rb::drillfsm::EvDrillStopPosReached& event) override;
        void handle(const EvTimeoutTimerExpired& event) override;
        void handle(const EvTimerExpired& event) override;
        void handle(const rb::drillfsm::EvJamConditionChanged& event) override;
        void handle(const rb::drillfsm::EvDrillInputChanged& event) override;
        void handle(const rb::drillfsm::EvJogInputChanged& event) override;
        void handle(const rb::pipeloader::EvPipeloaderInputChanged& event) override;
        void handle(const rb::EvOpPanelKeyPressed& event) override;

        // A clone of the event to the machine.
        void forwardToFsm(const zel::events::Event& event);

    private:
        bool mayQuit() const;
        void quit(const char* text);

        AutoShutDownData* m_pAutoShutDownData;
        std::int32_t m_inactivatedEventId;
    };

private:
    std::unique_ptr<InternalEventHandler> m_pInternalEventHandler;
    zel::events::EventServiceEntry<AutoShutDownReceivedEvents> m_eventEntry;
};

} // namespace rb::autoShutDown

#endif
