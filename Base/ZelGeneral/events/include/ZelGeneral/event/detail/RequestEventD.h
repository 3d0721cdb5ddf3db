// zel::events::detail::RequestEventD<Req>: a request of a synchronous call
// on its way: the request itself (its base), the number of the waiting call
// and the dispatcher the reply must go to. A handler of Req receives it
// through the nearest-ancestor lookup.
//
// Serialized (class version 0; each instantiation that travels is exported
// under a key of its own) as the Req part, the reply-to dispatcher as a
// polymorphic pointer (empty allowed) and the request id (4 bytes).
#ifndef ZELGENERAL_EVENT_DETAIL_REQUESTEVENTD_H
#define ZELGENERAL_EVENT_DETAIL_REQUESTEVENTD_H

#include <cstdint>

#include <boost/serialization/access.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/IEventDispatcher.h"

namespace zel::events::detail {

template <class Req>
class RequestEventD : public Req {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(RequestEventD, Req)
public:
    // A default request, id 0, no reply-to: the state of one about to be
    // read.
    RequestEventD() : Req(), m_requestId(0) {}
    // A copy of the request, id 0, no reply-to: the caller sets both.
    explicit RequestEventD(const Req& request) : Req(request), m_requestId(0) {}
    RequestEventD(const RequestEventD& other) = default;
    ~RequestEventD() override = default;

    std::int32_t getRequestId() const { return m_requestId; }
    void setRequestId(std::int32_t requestId) { m_requestId = requestId; }
    const boost::shared_ptr<IEventDispatcher>& getReplyTo() const { return m_replyTo; }
    void setReplyTo(const boost::shared_ptr<IEventDispatcher>& replyTo) { m_replyTo = replyTo; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<Req>(*this);
        ar & m_replyTo;
        ar & m_requestId;
    }

private:
    std::int32_t m_requestId;
    boost::shared_ptr<IEventDispatcher> m_replyTo;
};

} // namespace zel::events::detail

#endif
