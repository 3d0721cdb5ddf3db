#include "ZelGeneral/event/NullEventDispatcher.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::events::detail::NullEventDispatcher)

namespace zel::events::detail {

void NullEventDispatcher::dispatch(const boost::intrusive_ptr<Event>& /*event*/) {}

} // namespace zel::events::detail
