// Test helper: an event service that delivers nothing and keeps the event
// handlers added to it and the subscriptions made through it, for a test
// that checks what a component registers and subscribes.
#ifndef ZELGENERAL_TESTS_SUPPORT_RECORDINGEVENTSERVICE_H
#define ZELGENERAL_TESTS_SUPPORT_RECORDINGEVENTSERVICE_H

#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/IEventHandler.h"

class RecordingEventService : public zel::events::IEventService {
public:
    void dispatch(const boost::intrusive_ptr<zel::events::Event>&) override {}
    zel::thread::IThread* getThread() const override { return nullptr; }
    void dispatchAndWait(const boost::intrusive_ptr<zel::events::Event>&) override {}
    void addEventHandler(zel::events::IEventHandler* h) override { handlers.push_back(h); }
    void removeEventHandler(zel::events::IEventHandler*) noexcept override {}
    void subscribe(const boost::shared_ptr<zel::events::IEventSubscription>& subscription) override
    {
        subscriptions.push_back(subscription);
    }
    using IEventService::subscribe;

    std::vector<zel::events::IEventHandler*> handlers;
    std::vector<boost::shared_ptr<zel::events::IEventSubscription>> subscriptions;
};

#endif
