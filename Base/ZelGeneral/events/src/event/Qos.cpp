#include "ZelGeneral/event/Qos.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::events::Qos)

namespace zel::events {

const Qos& defaultQos()
{
    static const Qos qos;
    return qos;
}

} // namespace zel::events
