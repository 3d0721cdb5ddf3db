// zel::datapoint::detail::DatapointImpl<K>: the common part of every scalar
// datapoint of kind K (ScalarDatapoints.h): it owns the configuration
// (shared, so that a derived class may keep its own typed share), keeps the
// subscribers (SubscriptionHandler.h) and notifies them; the derived class
// holds the value and supplies get and set.
//
// accept visits the datapoint only as a Datapoint; derived classes override
// both forms to try the kind's own visitor first (VisitorDispatch.h).
// subscribe uses only the request's subscriber. Destroying a datapoint with
// subscribers left reports "There are %ld subscribers still subscribed to
// %s" (count, configuration name) as a failed check; nothing is called on
// them.
#ifndef ZELGENERAL_DATAPOINT_DETAIL_DATAPOINTIMPL_H
#define ZELGENERAL_DATAPOINT_DETAIL_DATAPOINTIMPL_H

#include <cstdint>
#include <memory>
#include <utility>

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/datapoint/Datapoint.h"
#include "ZelGeneral/datapoint/DatapointConfig.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"
#include "ZelGeneral/datapoint/detail/DatapointProxy.h"
#include "ZelGeneral/datapoint/detail/SubscriptionHandler.h"
#include "ZelGeneral/datapoint/detail/VisitorDispatch.h"

namespace zel::datapoint::detail {

// The failed-check report of a datapoint destroyed with subscribers left.
void reportSubscribersLeft(std::int32_t count, const DatapointConfig& config);

// The configuration given to a datapoint; null throws
// zel::assert::AssertNotNullFailure ("pConfig").
template <class Config>
std::shared_ptr<const Config> checkedConfig(std::shared_ptr<const Config> config)
{
    zel::assert::assertNotNull(config.get(), "pConfig", __FILE__, __LINE__);
    return config;
}

template <class K>
class DatapointImpl : public K, public DatapointProxy {
public:
    // Every datapoint of the system is built with indexed false.
    explicit DatapointImpl(std::shared_ptr<const DatapointConfig> config, bool indexed = false)
        : m_config(checkedConfig(std::move(config))), m_indexed(indexed)
    {
    }
    ~DatapointImpl() override
    {
        const std::int32_t left = m_subscribers.getSubscriberCount();
        if (left > 0) {
            reportSubscribersLeft(left, *m_config);
        }
    }

    void acceptConst(zel::behavior::IVisitor& visitor) const override { acceptConstAs<Datapoint>(*this, visitor); }
    void accept(zel::behavior::IVisitor& visitor) override { acceptAs<Datapoint>(*this, visitor); }
    const DatapointConfig& getConfig() const override { return *m_config; }
    void subscribe(const DatapointSubscription& subscription) override
    {
        m_subscribers.subscribe(subscription.getSubscriber());
    }
    void unsubscribe(IDatapointSubscriber* subscriber) override { m_subscribers.unsubscribe(subscriber); }
    bool isIndexed() const override { return m_indexed; }
    void notify() override { m_subscribers.notify(this); }

protected:
    SubscriptionHandler& getSubscriptionHandler() { return m_subscribers; }
    const std::shared_ptr<const DatapointConfig>& getSharedConfig() const { return m_config; }

private:
    std::shared_ptr<const DatapointConfig> m_config;
    SubscriptionHandler m_subscribers;
    bool m_indexed;
};

} // namespace zel::datapoint::detail

#endif
