// RemotePanelActivator: the remote panel allocation key
// (EvRemotePanelAllocationButtonPressed) toggles DBI_REMOTE_ACTIVATED and
// its key LED, but only while the levers are centred.
#ifndef MISC_REMOTEPANELACTIVATOR_H
#define MISC_REMOTEPANELACTIVATOR_H

#include <boost/mpl/vector.hpp>

#include "Gearbox/IKeyLed.h"
#include "MainDrillFSM/LeverStatus.h"
#include "Misc/IRemotePanelActivator.h"
#include "KMEvents/KMExternalMiscEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

// Answers whether the remote panel is active from the datapoint itself, so no second copy of the
// state can drift from it. The outer class carries only the IRemotePanelActivator interface; the
// key event is handled in the nested Impl, which also holds the collaborators. m_eventEntry is the
// registration side of the pair, and the object cannot be copied, which keeps one handler with one
// entry.
class RemotePanelActivator : public IRemotePanelActivator {
public:
    // Nothing is owned; null collaborators throw AssertNotNullFailure with
    // the member's name. The drill context passes LED 63.
    RemotePanelActivator(zel::events::IEventService* eventService, ruDedu::ILeverStatus* leverStatus,
                         zel::datapoint::BoolDatapoint* remoteActivated, rb::gearbox::IKeyLed* keyLed, long led);
    ~RemotePanelActivator() override = default;
    RemotePanelActivator(const RemotePanelActivator&) = delete;
    RemotePanelActivator& operator=(const RemotePanelActivator&) = delete;

    // Reads at call time, so a value that other code writes to the same datapoint is seen here
    // too.
    bool isRemotePanelActive() override { return m_impl.m_dpActiavateRemotePanel->get(); }

private:
    using Events = boost::mpl::vector<kalder::misc::EvRemotePanelAllocationButtonPressed>;

    class Impl : public zel::events::EventHandler<Events> {
    public:
        Impl(zel::events::IEventService* eventService, ruDedu::ILeverStatus* leverStatus,
             zel::datapoint::BoolDatapoint* remoteActivated, rb::gearbox::IKeyLed* keyLed, long led);
        using EventHandler::handle;
        void handle(const kalder::misc::EvRemotePanelAllocationButtonPressed& event) override;

        zel::events::IEventService* pEventService;
        ruDedu::ILeverStatus* m_pLeverStatus;
        zel::datapoint::BoolDatapoint* m_dpActiavateRemotePanel;
        rb::gearbox::IKeyLed* m_pKeyLed;
        long m_led;
    };

    Impl m_impl;
    // Declared after m_impl so that it is built later and destroyed earlier, while the handler
    // still exists.
    zel::events::EventServiceEntry<Events> m_eventEntry;
};

#endif
