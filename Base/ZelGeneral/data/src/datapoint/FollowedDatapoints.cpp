/*
 * Ties one subscriber to a set of datapoints for the lifetime of this object. follow subscribes,
 * refresh runs the stored action, and the destructor unsubscribes in reverse order.
 */
#include "ZelGeneral/datapoint/FollowedDatapoints.h"

#include <utility>

#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace zel::datapoint {

FollowedDatapoints::~FollowedDatapoints()
{
    for (auto it = m_followed.rbegin(); it != m_followed.rend(); ++it) {
        it->datapoint->unsubscribe(m_subscriber);
    }
}

void FollowedDatapoints::follow(Datapoint& datapoint, std::function<void()> refresh)
{
    // Listed before subscribing, so a failing push_back leaves no subscription behind; a failing
    // subscribe takes the entry out again.
    m_followed.push_back({&datapoint, std::move(refresh)});
    try {
        datapoint.subscribe(DatapointSubscription(m_subscriber));
    } catch (...) {
        m_followed.pop_back();
        throw;
    }
}

void FollowedDatapoints::add(std::initializer_list<Datapoint*> datapoints)
{
    for (Datapoint* datapoint : datapoints) {
        follow(*datapoint);
    }
}

bool FollowedDatapoints::refresh(const Datapoint& datapoint) const
{
    for (const Followed& followed : m_followed) {
        if (followed.datapoint == &datapoint) {
            if (followed.refresh) {
                followed.refresh();
            }
            // True means the datapoint is followed, even when it has no refresh action.
            return true;
        }
    }
    return false;
}

} // namespace zel::datapoint
