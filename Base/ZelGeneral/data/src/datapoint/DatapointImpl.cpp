/*
 * Offers two helpers to the datapoint code: one reports how many subscribers are left on a named
 * datapoint, the other refuses subscriptions to vector datapoints by throwing.
 */
#include "ZelGeneral/datapoint/detail/DatapointImpl.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/datapoint/detail/VectorDatapointImpl.h"

namespace zel::datapoint::detail {

void reportSubscribersLeft(std::int32_t count, const DatapointConfig& config)
{
    // The cast matches %ld, since std::int32_t need not be long.
    DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "There are %ld subscribers still subscribed to %s",
                                     static_cast<long>(count), config.getName().c_str());
}

void throwVectorSubscription()
{
    throw zel::exception::NotSupportedOperationException(__FILE__, __LINE__,
                                                         "Subscription to vector datapoints not supported");
}

} // namespace zel::datapoint::detail
