// zel::events::ISynchronousCall<Req, Rsp>: a request/reply exchange over
// one-way events, with a dispatcher that may live on another node.
//   call: sends the request (a Req) to the target and blocks until the
//     reply (a Rsp) has come back, or throws RequestTimeoutException.
//   reply: answers a request as it was received, with a Rsp.
// eventnet/SynchronousCall.h implements it.
#ifndef ZELGENERAL_EVENT_ISYNCHRONOUSCALL_H
#define ZELGENERAL_EVENT_ISYNCHRONOUSCALL_H

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/IEventDispatcher.h"

namespace zel::events {

template <class Req, class Rsp>
class ISynchronousCall {
public:
    virtual boost::intrusive_ptr<Event> call(IEventDispatcher* target, const boost::intrusive_ptr<Event>& request) = 0;
    virtual void reply(const Event& request, const boost::intrusive_ptr<Event>& reply) = 0;
    virtual ~ISynchronousCall() = default;
};

} // namespace zel::events

#endif
