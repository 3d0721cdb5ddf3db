// zel::events::detail::ReplyEventD<Rsp>: the reply of a synchronous call on
// its way back: the reply itself (its base) and the number of the request
// it answers. Serialized (class version 0; each instantiation that travels
// is exported under a key of its own) as the Rsp part, then the request id
// (4 bytes).
#ifndef ZELGENERAL_EVENT_DETAIL_REPLYEVENTD_H
#define ZELGENERAL_EVENT_DETAIL_REPLYEVENTD_H

#include <cstdint>

#include <boost/serialization/access.hpp>
#include <boost/serialization/base_object.hpp>

#include "ZelGeneral/event/Event.h"

namespace zel::events::detail {

template <class Rsp>
class ReplyEventD : public Rsp {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(ReplyEventD, Rsp)
public:
    ReplyEventD() : Rsp(), m_requestId(0) {}
    ReplyEventD(const Rsp& reply, std::int32_t requestId) : Rsp(reply), m_requestId(requestId) {}
    ReplyEventD(const ReplyEventD& other) = default;
    ~ReplyEventD() override = default;

    std::int32_t getRequestId() const { return m_requestId; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<Rsp>(*this);
        ar & m_requestId;
    }

private:
    std::int32_t m_requestId;
};

} // namespace zel::events::detail

#endif
