// rb::FollowedDatapoints: the datapoints one subscriber follows. Each is
// subscribed for its change mails (DatapointSubscription(subscriber)) when
// it is followed, and all are unsubscribed together, last first, when this
// object goes: a subscriber that keeps one as its last member leaves no
// subscription behind, not even when its constructor throws.
//
// A followed datapoint may carry a refresh, which refresh() runs when that
// datapoint has changed; copy() keeps a field equal to the datapoint's
// value:
//
//     m_followed.copy(*m_items.reamingOn, m_reamingOn);        // constructor
//     void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override
//     {
//         m_followed.refresh(datapoint);
//     }
#ifndef RBINTERFACE_FOLLOWEDDATAPOINTS_H
#define RBINTERFACE_FOLLOWEDDATAPOINTS_H

#include <functional>
#include <vector>

#include "ZelGeneral/datapoint/Datapoint.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"

namespace rb {

class FollowedDatapoints {
public:
    explicit FollowedDatapoints(zel::datapoint::IDatapointSubscriber* subscriber) : m_subscriber(subscriber) {}
    ~FollowedDatapoints();
    FollowedDatapoints(const FollowedDatapoints&) = delete;
    FollowedDatapoints& operator=(const FollowedDatapoints&) = delete;

    // Subscribes the subscriber to datapoint now; refresh, when given, is
    // what refresh(datapoint) runs.
    void follow(zel::datapoint::Datapoint& datapoint, std::function<void()> refresh = nullptr);

    // Follows datapoint, its refresh writing its value to target.
    template <class D, class T>
    void copy(D& datapoint, T& target)
    {
        follow(datapoint, [&datapoint, &target]() { target = static_cast<T>(datapoint.get()); });
    }

    // Runs the refresh of datapoint; false when datapoint is not followed.
    bool refresh(const zel::datapoint::Datapoint& datapoint) const;

private:
    struct Followed {
        zel::datapoint::Datapoint* datapoint;
        std::function<void()> refresh;
    };

    zel::datapoint::IDatapointSubscriber* m_subscriber;
    std::vector<Followed> m_followed;
};

} // namespace rb

#endif
