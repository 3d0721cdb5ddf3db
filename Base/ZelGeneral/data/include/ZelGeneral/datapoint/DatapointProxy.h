// zel::datapoint::DatapointProxy<K, D>: the proxy of a scalar datapoint of
// kind K (AbstractDatapointProxy.h). get and set go straight to the subject
// on the caller's thread, with its own locking; the text kinds add a
// by-value get that reads the subject into a new string. accept visits the
// proxy as K, else as Datapoint.
#ifndef ZELGENERAL_DATAPOINT_DATAPOINTPROXY_H
#define ZELGENERAL_DATAPOINT_DATAPOINTPROXY_H

#include <type_traits>

#include "ZelGeneral/datapoint/AbstractDatapointProxy.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/datapoint/detail/KindOverride.h"

namespace zel::datapoint {

template <class K, class D = zel::structure::NoDelete<K>>
class DatapointProxy : public AbstractDatapointProxy<K, D> {
public:
    using ValueType = typename K::ValueType;

    explicit DatapointProxy(K* subject) : AbstractDatapointProxy<K, D>(subject) {}

    void acceptConst(zel::behavior::IVisitor& visitor) const override
    {
        detail::acceptConstAs<K, Datapoint>(*this, visitor);
    }
    void accept(zel::behavior::IVisitor& visitor) override { detail::acceptAs<K, Datapoint>(*this, visitor); }

    ValueType& get(ValueType& out) const override { return this->getRealSubject()->get(out); }
    // The by-value read: forwarded for the numeric kinds, through a new
    // string for the text kinds.
    ZEL_KIND_OVERRIDE_BEGIN
    ValueType get() const
    {
        if constexpr (std::is_base_of<detail::TextDatapointKind<ValueType>, K>::value) {
            ValueType text;
            this->getRealSubject()->get(text);
            return text;
        } else {
            return this->getRealSubject()->get();
        }
    }
    ZEL_KIND_OVERRIDE_END
    void set(const ValueType& value) override { this->getRealSubject()->set(value); }
};

} // namespace zel::datapoint

#endif
