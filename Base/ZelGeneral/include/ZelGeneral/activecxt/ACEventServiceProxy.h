// zel::activecxt::detail::ACEventServiceProxy: the face of an active
// context's event service. The context's users and services hold it as
// their IEventService and the run loop as its IACEventProcessor; every
// operation is forwarded to the service implementation, which is not owned.
#ifndef ZELGENERAL_ACTIVECXT_ACEVENTSERVICEPROXY_H
#define ZELGENERAL_ACTIVECXT_ACEVENTSERVICEPROXY_H

#include "ZelGeneral/activecxt/IACEventProcessor.h"
#include "ZelGeneral/activecxt/IEventService.h"

namespace zel {
namespace activecxt {
namespace detail {

class ACEventServiceImpl;

class ACEventServiceProxy : public IACEventProcessor, public zel::events::IEventService {
public:
    // A null service throws AssertNotNullFailure ("pEventService").
    explicit ACEventServiceProxy(ACEventServiceImpl* pEventService);

    void processEvents() override;
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override;
    zel::thread::IThread* getThread() const override;
    bool isOwnThread() const override;
    void dispatchAndWait(const boost::intrusive_ptr<zel::events::Event>& event) override;
    void addEventHandler(zel::events::IEventHandler* h) override;
    void removeEventHandler(zel::events::IEventHandler* h) override;

private:
    ACEventServiceImpl* m_service;
};

} // namespace detail
} // namespace activecxt
} // namespace zel

#endif
