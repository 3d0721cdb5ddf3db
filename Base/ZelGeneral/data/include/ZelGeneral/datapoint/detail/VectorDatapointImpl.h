// zel::datapoint::detail::VectorDatapointImpl<V, K>: the common part of
// every vector datapoint of kind V with element kind K
// (VectorDatapoints.h): it owns the configuration (shared) and caches the
// element datapoints that the derived class makes.
//
// getElement(i) makes the elements missing up to and including i through
// createElement, in ascending order, and then answers the cached one, so an
// element is made once and the same object is returned for the vector's
// life; the index is not compared with size. A negative index throws
// zel::assert::AssertGreaterEqualFailure ("index"). The cache is guarded by
// the critical section "VectorDatapoint", so any thread may ask. The
// elements belong to the derived class: the cache does not delete them.
//
// Vectors cannot be subscribed to: subscribe and unsubscribe throw
// zel::exception::NotSupportedOperationException "Subscription to vector
// datapoints not supported."; notify does nothing, isIndexed is false.
// accept visits the datapoint only as a Datapoint, as DatapointImpl does.
#ifndef ZELGENERAL_DATAPOINT_DETAIL_VECTORDATAPOINTIMPL_H
#define ZELGENERAL_DATAPOINT_DETAIL_VECTORDATAPOINTIMPL_H

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/LockingPolicy.h"
#include "ZelGeneral/datapoint/DatapointConfig.h"
#include "ZelGeneral/datapoint/VectorDatapoints.h"
#include "ZelGeneral/datapoint/detail/DatapointImpl.h"
#include "ZelGeneral/datapoint/detail/DatapointProxy.h"
#include "ZelGeneral/datapoint/detail/VisitorDispatch.h"

namespace zel::datapoint::detail {

// The failure of subscribing to a vector datapoint.
[[noreturn]] void throwVectorSubscription();

template <class V, class K>
class VectorDatapointImpl : public V, public DatapointProxy {
    static_assert(std::is_same<typename V::ElementType, K>::value, "K must be the element kind of V");

public:
    explicit VectorDatapointImpl(std::shared_ptr<const VectorDatapointConfig> config)
        : m_lock("VectorDatapoint"), m_config(checkedConfig(std::move(config)))
    {
    }
    ~VectorDatapointImpl() override = default;

    void acceptConst(zel::behavior::IVisitor& visitor) const override { acceptConstAs<Datapoint>(*this, visitor); }
    void accept(zel::behavior::IVisitor& visitor) override { acceptAs<Datapoint>(*this, visitor); }
    const DatapointConfig& getConfig() const override { return *m_config; }
    void subscribe(const DatapointSubscription&) override { throwVectorSubscription(); }
    void unsubscribe(IDatapointSubscriber*) override { throwVectorSubscription(); }
    bool isIndexed() const override { return false; }
    void notify() override {}

    K& getElement(std::int32_t index) override
    {
        if (index < 0) {
            throw zel::assert::AssertGreaterEqualFailure<long>(__FILE__, __LINE__, "index", index, 0);
        }
        PolicyLock lock(m_lock);
        while (static_cast<std::int32_t>(m_elements.size()) <= index) {
            m_elements.push_back(&createElement(static_cast<std::int32_t>(m_elements.size())));
        }
        return *m_elements[static_cast<std::size_t>(index)];
    }

protected:
    // The element datapoint of the index, made and owned by the derived
    // class; called once per index, in ascending order.
    virtual K& createElement(std::int32_t index) = 0;

    const std::shared_ptr<const VectorDatapointConfig>& getSharedConfig() const { return m_config; }

private:
    zel::thread::CriticalSection m_lock;
    std::vector<K*> m_elements;
    std::shared_ptr<const VectorDatapointConfig> m_config;
};

} // namespace zel::datapoint::detail

#endif
