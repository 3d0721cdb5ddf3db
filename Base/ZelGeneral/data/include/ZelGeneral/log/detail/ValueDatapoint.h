// zel::datapoint::detail::ValueDatapoint<K> and ValueVectorDatapoint<V, E>:
// datapoints that hold their value in memory instead of in the database.
//
// A scalar value datapoint guards its value with its own critical section
// "ValueDatapoint", held only while the value is copied, and notifies every
// subscriber after every set (also when the value did not change), on the
// calling thread and after the lock has been released; setWithoutNotify
// stores without notifying. The value before the first set is the value
// type's zero (an empty text for the string kinds).
//
// A vector value datapoint keeps its values in its element datapoints, of
// class E (a value datapoint of the element kind, made by the derived
// class's createElement). get reads every element (making them all); the
// set forms need exactly size values, else WrongVectorSizeException and
// nothing is written. With the flag set every element notifies its
// subscribers, in index order; without it only element 0 does, before the
// others are written, so one notification stands for the whole write. The
// integer of the three-argument set is not used.
//
// accept tries the visitor of the datapoint's own kind, then the one of
// Datapoint, and otherwise throws zel::behavior::UnknownVisitorException.
#ifndef ZELGENERAL_LOG_DETAIL_VALUEDATAPOINT_H
#define ZELGENERAL_LOG_DETAIL_VALUEDATAPOINT_H

#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>

#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/datapoint/DatapointException.h"
#include "ZelGeneral/datapoint/detail/DatapointImpl.h"
#include "ZelGeneral/datapoint/detail/KindOverride.h"
#include "ZelGeneral/datapoint/detail/VectorDatapointImpl.h"
#include "ZelGeneral/datapoint/detail/VisitorDispatch.h"

namespace zel::datapoint::detail {

template <class K>
class ValueDatapoint : public DatapointImpl<K> {
public:
    using ValueType = typename K::ValueType;

    explicit ValueDatapoint(std::shared_ptr<const DatapointConfig> config, bool indexed = false)
        : DatapointImpl<K>(std::move(config), indexed), m_value(), m_lock("ValueDatapoint")
    {
    }

    void acceptConst(zel::behavior::IVisitor& visitor) const override
    {
        acceptConstAs<K, Datapoint>(static_cast<const K&>(*this), visitor);
    }
    void accept(zel::behavior::IVisitor& visitor) override { acceptAs<K, Datapoint>(static_cast<K&>(*this), visitor); }

    ValueType& get(ValueType& out) const override
    {
        std::lock_guard<zel::thread::CriticalSection> guard(m_lock);
        out = m_value;
        return out;
    }
    // The numeric kinds declare this read; for the string kinds it is this
    // class's own.
    ZEL_KIND_OVERRIDE_BEGIN
    ValueType get() const
    {
        ValueType value{};
        get(value);
        return value;
    }
    ZEL_KIND_OVERRIDE_END
    void set(const ValueType& value) override
    {
        setWithoutNotify(value);
        this->notify();
    }
    virtual void setWithoutNotify(const ValueType& value)
    {
        std::lock_guard<zel::thread::CriticalSection> guard(m_lock);
        m_value = value;
    }

private:
    ValueType m_value;
    mutable zel::thread::CriticalSection m_lock;
};

template <class V, class E>
class ValueVectorDatapoint : public VectorDatapointImpl<V, typename V::ElementType> {
public:
    using ValueVector = typename V::ValueVector;

    explicit ValueVectorDatapoint(std::shared_ptr<const VectorDatapointConfig> config)
        : VectorDatapointImpl<V, typename V::ElementType>(std::move(config))
    {
    }

    void acceptConst(zel::behavior::IVisitor& visitor) const override
    {
        acceptConstAs<V, Datapoint>(static_cast<const V&>(*this), visitor);
    }
    void accept(zel::behavior::IVisitor& visitor) override { acceptAs<V, Datapoint>(static_cast<V&>(*this), visitor); }

    // Reading makes the element datapoints that do not exist yet: the
    // element cache changes under the interface's const read.
    ValueVector& get(ValueVector& out) const override
    {
        auto& self = const_cast<ValueVectorDatapoint&>(*this);
        const std::int32_t n = this->size();
        out.setSize(n);
        for (std::int32_t i = 0; i < n; ++i) {
            out[i] = self.element(i).get();
        }
        return out;
    }
    void set(const ValueVector& values) override { set(values, 0, false); }
    void set(const ValueVector& values, bool flag) override { set(values, 0, flag); }
    // Overrides the numeric vector kinds' three-argument set; the bool vector
    // kind has none in its interface.
    ZEL_KIND_OVERRIDE_BEGIN
    virtual void set(const ValueVector& values, std::int32_t /*reserved*/, bool flag)
    {
        const std::int32_t n = this->size();
        if (values.getSize() != n) {
            throw WrongVectorSizeException("datapoint/detail/ValueDatapoint", 202, this->getConfig().getKey(),
                                           static_cast<std::int32_t>(values.getSize()), n);
        }
        for (std::int32_t i = 0; i < n; ++i) {
            if (flag || i == 0) {
                element(i).set(values[i]);
            } else {
                element(i).setWithoutNotify(values[i]);
            }
        }
    }
    ZEL_KIND_OVERRIDE_END

protected:
    // The element of the index as the class the derived createElement makes.
    E& element(std::int32_t index) { return static_cast<E&>(this->getElement(index)); }
};

} // namespace zel::datapoint::detail

#endif
