/*
 * Ties one subscriber to several datapoints, finds the refresh function of a changed one by its
 * address, and unsubscribes in reverse order at the end.
 */
#include "RBInterface/FollowedDatapoints.h"

#include <utility>

#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace rb {

FollowedDatapoints::~FollowedDatapoints()
{
    for (auto it = m_followed.rbegin(); it != m_followed.rend(); ++it) {
        it->datapoint->unsubscribe(m_subscriber);
    }
}

void FollowedDatapoints::follow(zel::datapoint::Datapoint& datapoint, std::function<void()> refresh)
{
    // Recorded before subscribing, so a failing push leaves no subscription behind; if subscribe()
    // throws, the entry goes again and the destructor will not unsubscribe it.
    m_followed.push_back({&datapoint, std::move(refresh)});
    try {
        datapoint.subscribe(zel::datapoint::DatapointSubscription(m_subscriber));
    } catch (...) {
        m_followed.pop_back();
        throw;
    }
}

bool FollowedDatapoints::refresh(const zel::datapoint::Datapoint& datapoint) const
{
    for (const Followed& followed : m_followed) {
        if (followed.datapoint == &datapoint) {
            if (followed.refresh) {
                followed.refresh();
            }
            return true;
        }
    }
    return false;
}

} // namespace rb
