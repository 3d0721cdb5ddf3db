// Test helpers of the datapoint tests: datapoints that keep their value in
// memory (on the common implementations, visiting their kind first), a
// subscriber that records its calls, and visitors of one class.
#ifndef ZELGENERAL_TESTS_DATAPOINT_DATAPOINTTESTSUPPORT_H
#define ZELGENERAL_TESTS_DATAPOINT_DATAPOINTTESTSUPPORT_H

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ZelGeneral/datapoint/DatapointConfig.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/datapoint/VectorDatapoints.h"
#include "ZelGeneral/datapoint/detail/DatapointImpl.h"
#include "ZelGeneral/datapoint/detail/KindOverride.h"
#include "ZelGeneral/datapoint/detail/VectorDatapointImpl.h"
#include "ZelGeneral/datapoint/detail/VisitorDispatch.h"

namespace dptest {

using namespace zel::datapoint;

inline std::shared_ptr<const DatapointConfig> config(const char* name, std::int32_t discriminator = 0)
{
    return std::make_shared<DatapointConfig>(ZelString(name), discriminator);
}

// A scalar datapoint of kind K holding its value; set stores and notifies
// (after releasing the value's lock). Any thread may read and set it.
template <class K>
class MemoryDatapoint : public zel::datapoint::detail::DatapointImpl<K> {
public:
    using T = typename K::ValueType;

    explicit MemoryDatapoint(const char* name, std::int32_t discriminator = 0)
        : zel::datapoint::detail::DatapointImpl<K>(config(name, discriminator))
    {
    }
    explicit MemoryDatapoint(std::shared_ptr<const DatapointConfig> configuration)
        : zel::datapoint::detail::DatapointImpl<K>(std::move(configuration))
    {
    }

    void acceptConst(zel::behavior::IVisitor& v) const override
    {
        zel::datapoint::detail::acceptConstAs<K, Datapoint>(*this, v);
    }
    void accept(zel::behavior::IVisitor& v) override { zel::datapoint::detail::acceptAs<K, Datapoint>(*this, v); }
    T& get(T& out) const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        out = m_value;
        return out;
    }
    ZEL_KIND_OVERRIDE_BEGIN
    T get() const
    {
        T out;
        return get(out);
    }
    ZEL_KIND_OVERRIDE_END
    void set(const T& value) override
    {
        setWithoutNotify(value);
        this->notify();
    }
    void setWithoutNotify(const T& value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_value = value;
    }
    std::int32_t subscriberCount() { return this->getSubscriptionHandler().getSubscriberCount(); }

private:
    mutable std::mutex m_mutex;
    T m_value{};
};

// A vector datapoint of kind V whose elements are MemoryDatapoints; it
// records the indexes createElement was called with and the last set.
template <class V>
class MemoryVectorDatapoint : public zel::datapoint::detail::VectorDatapointImpl<V, typename V::ElementType> {
public:
    using E = typename V::ElementType;
    using ValueVector = typename V::ValueVector;

    MemoryVectorDatapoint(const char* name, std::int32_t count)
        : zel::datapoint::detail::VectorDatapointImpl<V, E>(std::make_shared<VectorDatapointConfig>(ZelString(name))),
          m_count(count),
          m_elementName(std::string(name) + "[]")
    {
    }

    void acceptConst(zel::behavior::IVisitor& v) const override
    {
        zel::datapoint::detail::acceptConstAs<V, Datapoint>(*this, v);
    }
    void accept(zel::behavior::IVisitor& v) override { zel::datapoint::detail::acceptAs<V, Datapoint>(*this, v); }
    std::int32_t size() const override { return m_count; }
    ValueVector& get(ValueVector& out) const override
    {
        out.setSize(m_count);
        for (std::int32_t i = 0; i < m_count; ++i) {
            out[i] = i < static_cast<std::int32_t>(m_made.size()) ? m_made[i]->get() : typename V::ValueType{};
        }
        return out;
    }
    void set(const ValueVector& values) override { set(values, 0, false); }
    void set(const ValueVector& values, bool flag) override { set(values, 0, flag); }
    ZEL_KIND_OVERRIDE_BEGIN
    void set(const ValueVector& values, std::int32_t integer, bool flag)
    {
        lastInteger = integer;
        lastFlag = flag;
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(values.getSize()); ++i) {
            this->getElement(i).set(values[i]);
        }
    }
    ZEL_KIND_OVERRIDE_END

    std::vector<std::int32_t> created;
    std::int32_t lastInteger = -1;
    bool lastFlag = false;

protected:
    E& createElement(std::int32_t index) override
    {
        created.push_back(index);
        m_made.push_back(std::make_unique<MemoryDatapoint<E>>(m_elementName.c_str(), index));
        return *m_made.back();
    }

private:
    std::int32_t m_count;
    std::string m_elementName;
    std::vector<std::unique_ptr<MemoryDatapoint<E>>> m_made;
};

// Records every notification; an action may run inside the callback.
class RecordingSubscriber : public IDatapointSubscriber {
public:
    void onDatapointChanged(Datapoint& datapoint) override
    {
        calls.push_back(&datapoint);
        if (action) {
            action(datapoint);
        }
    }

    std::vector<Datapoint*> calls;
    std::function<void(Datapoint&)> action;
};

// A visitor of the one class T that records what it visited.
template <class T>
class OneClassVisitor : public zel::behavior::Visitor<T, void> {
public:
    void visit(T& visited) override { this->visited.push_back(&visited); }
    std::vector<const void*> visited;
};

} // namespace dptest

#endif
