/*
 * Subscribes one subscriber to a set of datapoints and remembers them for unsubscribing.
 */
#include "Misc/DatapointWatch.h"

#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace kalder {
namespace misc {

DatapointWatch::~DatapointWatch()
{
    // Without this the datapoints would keep a pointer to a subscriber that may be gone; they must
    // outlive the watch.
    for (zel::datapoint::Datapoint* datapoint : m_datapoints) {
        datapoint->unsubscribe(m_pSubscriber);
    }
}

void DatapointWatch::add(std::initializer_list<zel::datapoint::Datapoint*> datapoints)
{
    for (zel::datapoint::Datapoint* datapoint : datapoints) {
        datapoint->subscribe(zel::datapoint::DatapointSubscription(m_pSubscriber));
        m_datapoints.push_back(datapoint);
    }
}

} // namespace misc
} // namespace kalder
