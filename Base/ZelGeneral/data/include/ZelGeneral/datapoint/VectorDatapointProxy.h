// The proxies of vector datapoints (namespace zel::datapoint; see
// AbstractDatapointProxy.h for what every proxy does):
//
// AbstractVectorDatapointProxy<V, D> forwards size and visits the proxy as
// VectorDatapoint, else as Datapoint.
//
// VectorDatapointProxy<SP, V, D> forwards get and the set forms (the bool
// vector's three-argument set drops the integer and writes with the flag)
// and visits as V first. getElement answers, for the subject's element, the
// element proxy that the server proxy SP keeps for it
// (DatapointServerProxy::getProxy), so an element reached through its
// vector and through a getter is one proxy.
#ifndef ZELGENERAL_DATAPOINT_VECTORDATAPOINTPROXY_H
#define ZELGENERAL_DATAPOINT_VECTORDATAPOINTPROXY_H

#include <cstdint>
#include <type_traits>

#include "ZelGeneral/datapoint/AbstractDatapointProxy.h"
#include "ZelGeneral/datapoint/VectorDatapoints.h"
#include "ZelGeneral/datapoint/detail/KindOverride.h"

namespace zel::datapoint {

template <class V, class D = zel::structure::NoDelete<V>>
class AbstractVectorDatapointProxy : public AbstractDatapointProxy<V, D> {
public:
    explicit AbstractVectorDatapointProxy(V* subject) : AbstractDatapointProxy<V, D>(subject) {}

    void acceptConst(zel::behavior::IVisitor& visitor) const override
    {
        detail::acceptConstAs<VectorDatapoint, Datapoint>(*this, visitor);
    }
    void accept(zel::behavior::IVisitor& visitor) override
    {
        detail::acceptAs<VectorDatapoint, Datapoint>(*this, visitor);
    }
    std::int32_t size() const override { return this->getRealSubject()->size(); }
};

template <class SP, class V, class D = zel::structure::NoDelete<V>>
class VectorDatapointProxy : public AbstractVectorDatapointProxy<V, D> {
public:
    using ElementType = typename V::ElementType;
    using ValueVector = typename V::ValueVector;

    // The server proxy is not owned.
    VectorDatapointProxy(V* subject, SP* serverProxy)
        : AbstractVectorDatapointProxy<V, D>(subject), m_pServerProxy(serverProxy)
    {
    }

    void acceptConst(zel::behavior::IVisitor& visitor) const override
    {
        detail::acceptConstAs<V, VectorDatapoint, Datapoint>(*this, visitor);
    }
    void accept(zel::behavior::IVisitor& visitor) override
    {
        detail::acceptAs<V, VectorDatapoint, Datapoint>(*this, visitor);
    }

    ValueVector& get(ValueVector& out) const override { return this->getRealSubject()->get(out); }
    void set(const ValueVector& values) override { this->getRealSubject()->set(values); }
    void set(const ValueVector& values, bool flag) override { this->getRealSubject()->set(values, flag); }
    // Overrides the numeric kinds' three-argument set; the bool vector
    // kind has none and gets this one as its own.
    ZEL_KIND_OVERRIDE_BEGIN
    void set(const ValueVector& values, std::int32_t integer, bool flag)
    {
        if constexpr (std::is_same<V, BoolVectorDatapoint>::value) {
            static_cast<void>(integer);
            this->getRealSubject()->set(values, flag);
        } else {
            this->getRealSubject()->set(values, integer, flag);
        }
    }
    ZEL_KIND_OVERRIDE_END
    ElementType& getElement(std::int32_t index) override
    {
        const VectorDatapointProxy& reader = *this;
        return m_pServerProxy->getProxy(reader.getRealSubject()->getElement(index));
    }

private:
    SP* m_pServerProxy;
};

} // namespace zel::datapoint

#endif
