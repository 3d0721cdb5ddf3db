// The synchronous call through which a node asks another node for the
// dispatcher of one of its processes: the request and reply wrappers of the
// EventDispatcherRequestEvent / EventDispatcherReplyEvent pair, exported
// under their keys, and the call over them with its time-out of 4000 ms.
//   RequestEventD<EventDispatcherRequestEvent>  "{E504ED07-2A9B-4834-8E8D-63E41CC60FA8}"
//   ReplyEventD<EventDispatcherReplyEvent>      "{9E64DE05-3AC4-4a1e-B4F6-9F52588A4653}"
#ifndef ZELGENERAL_EVENTNET_EVENTDISPATCHERCALL_H
#define ZELGENERAL_EVENTNET_EVENTDISPATCHERCALL_H

#include <cstdint>

#include <boost/serialization/export.hpp>

#include "ZelGeneral/event/EventDispatcherReplyEvent.h"
#include "ZelGeneral/event/EventDispatcherRequestEvent.h"
#include "ZelGeneral/event/ISynchronousCall.h"
#include "ZelGeneral/event/detail/ReplyEventD.h"
#include "ZelGeneral/event/detail/RequestEventD.h"
#include "ZelGeneral/eventnet/SynchronousCall.h"

namespace zel::events::detail {

constexpr std::uint32_t kEventDispatcherCallTimeoutMs = 4000;

using EventDispatcherRequestD = RequestEventD<EventDispatcherRequestEvent>;
using EventDispatcherReplyD = ReplyEventD<EventDispatcherReplyEvent>;
using IEventDispatcherCall = ISynchronousCall<EventDispatcherRequestEvent, EventDispatcherReplyEvent>;
using EventDispatcherCall =
    SynchronousCall<EventDispatcherRequestEvent, EventDispatcherReplyEvent, kEventDispatcherCallTimeoutMs>;

} // namespace zel::events::detail

BOOST_CLASS_EXPORT_KEY2(zel::events::detail::EventDispatcherRequestD, "{E504ED07-2A9B-4834-8E8D-63E41CC60FA8}")
BOOST_CLASS_EXPORT_KEY2(zel::events::detail::EventDispatcherReplyD, "{9E64DE05-3AC4-4a1e-B4F6-9F52588A4653}")

#endif
