// A datapoint server for the drive tests: serves every long, float and bool
// configuration of a database item with an in-memory datapoint (one per
// item id and index, made on the first request), and every long, float,
// bool and double vector configuration with an in-memory vector (one per
// item id), so that a test sets inputs and reads outputs by item id. Other
// kinds throw zel::exception::NotSupportedOperationException. A set
// notifies as the database's change orders do, one after the other: a set
// made on the thread of a notification under way (a subscriber writing
// another item) is notified once that notification is over, before the
// first set returns.
//
//     rb::test::InMemoryDatapointServer server;
//     GearboxFactory factory(&conf, ..., &server, ...);
//     server.longPoint(DBI_CURRENT_GEAR);
#ifndef GEARBOXTEST_INMEMORYDATAPOINTSERVER_H
#define GEARBOXTEST_INMEMORYDATAPOINTSERVER_H

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "RigCommonTest/InMemoryDatapoints.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"
#include "ZelGeneral/log/detail/ValueDatapoint.h"

namespace rb::test {

// Runs notify now, or, when called from within a notification on this
// thread, once the notifications before it have run.
void notifyInOrder(const std::function<void()>& notify);

// An item's in-memory datapoint that notifies through notifyInOrder.
template <class K>
class ServedDatapoint : public rigc::test::InMemoryDatapoint<K> {
public:
    using ValueType = typename rigc::test::InMemoryDatapoint<K>::ValueType;

    ServedDatapoint(std::int32_t itemId, std::int32_t index)
        : rigc::test::InMemoryDatapoint<K>(std::make_shared<zel::datapoint::DbDatapointConfig>(
              DataBaseIdent(itemId, DataBaseIdent::kOwnUnitAtConstruction, index)))
    {
    }
    void set(const ValueType& value) override
    {
        this->setWithoutNotify(value);
        notifyInOrder([this] { this->notify(); });
    }
};

// A vector item of size elements in memory, element i the in-memory
// datapoint of the item and index i (made on its first use).
template <class VectorDp, class ElementDp>
class InMemoryVector
    : public zel::datapoint::detail::ValueVectorDatapoint<VectorDp, ServedDatapoint<ElementDp>> {
    using Base = zel::datapoint::detail::ValueVectorDatapoint<VectorDp, ServedDatapoint<ElementDp>>;

public:
    InMemoryVector(std::int32_t itemId, std::int32_t size)
        : Base(std::make_shared<zel::datapoint::VectorDatapointConfig>(ZelString("vector"))),
          m_itemId(itemId),
          m_size(size)
    {
    }
    std::int32_t size() const override { return m_size; }
    // Element i, as its in-memory datapoint.
    ServedDatapoint<ElementDp>& at(std::int32_t index) { return this->element(index); }
    // Sets the first elements to values and the others to zero, without
    // notifying their subscribers.
    void fill(std::initializer_list<typename ElementDp::ValueType> values)
    {
        std::int32_t i = 0;
        for (const auto& value : values) {
            at(i++).setWithoutNotify(value);
        }
        for (; i < m_size; ++i) {
            at(i).setWithoutNotify(typename ElementDp::ValueType());
        }
    }

protected:
    ElementDp& createElement(std::int32_t index) override
    {
        m_elements.push_back(std::make_unique<ServedDatapoint<ElementDp>>(m_itemId, index));
        return *m_elements.back();
    }

private:
    std::int32_t m_itemId;
    std::int32_t m_size;
    std::vector<std::unique_ptr<ServedDatapoint<ElementDp>>> m_elements;
};

using InMemoryBoolVector = InMemoryVector<zel::datapoint::BoolVectorDatapoint, zel::datapoint::BoolDatapoint>;
using InMemoryLongVector = InMemoryVector<zel::datapoint::LongVectorDatapoint, zel::datapoint::LongDatapoint>;
using InMemoryDoubleVector = InMemoryVector<zel::datapoint::DoubleVectorDatapoint, zel::datapoint::DoubleDatapoint>;

class InMemoryDatapointServer : public zel::datapoint::IDatapointServer {
public:
    template <class K>
    using Value = ServedDatapoint<K>;

    bool supports(const zel::datapoint::GroupConfig&) const override { return false; }
    bool supports(const zel::datapoint::DatapointConfig& config) const override;

    zel::datapoint::LongDatapoint& getLongDatapoint(const zel::datapoint::DatapointConfig& config) override;
    zel::datapoint::FloatDatapoint& getFloatDatapoint(const zel::datapoint::DatapointConfig& config) override;
    zel::datapoint::BoolDatapoint& getBoolDatapoint(const zel::datapoint::DatapointConfig& config) override;
    zel::datapoint::StringDatapoint& getStringDatapoint(const zel::datapoint::DatapointConfig&) override;
    zel::datapoint::StringUCDatapoint& getStringUCDatapoint(const zel::datapoint::DatapointConfig&) override;
    zel::datapoint::WordDatapoint& getWordDatapoint(const zel::datapoint::DatapointConfig&) override;
    zel::datapoint::DWordDatapoint& getDWordDatapoint(const zel::datapoint::DatapointConfig&) override;
    zel::datapoint::DoubleDatapoint& getDoubleDatapoint(const zel::datapoint::DatapointConfig&) override;
    zel::datapoint::LongVectorDatapoint& getLongVectorDatapoint(const zel::datapoint::VectorDatapointConfig&) override;
    zel::datapoint::FloatVectorDatapoint& getFloatVectorDatapoint(
        const zel::datapoint::VectorDatapointConfig&) override;
    zel::datapoint::BoolVectorDatapoint& getBoolVectorDatapoint(const zel::datapoint::VectorDatapointConfig&) override;
    zel::datapoint::WordVectorDatapoint& getWordVectorDatapoint(const zel::datapoint::VectorDatapointConfig&) override;
    zel::datapoint::DWordVectorDatapoint& getDWordVectorDatapoint(
        const zel::datapoint::VectorDatapointConfig&) override;
    zel::datapoint::DoubleVectorDatapoint& getDoubleVectorDatapoint(
        const zel::datapoint::VectorDatapointConfig&) override;
    zel::datapoint::IGroup* getGroup(const zel::datapoint::GroupConfig&) override;

    // The datapoints of an item (index 0), made when missing.
    Value<zel::datapoint::LongDatapoint>& longPoint(std::int32_t itemId, std::int32_t index = 0);
    Value<zel::datapoint::FloatDatapoint>& floatPoint(std::int32_t itemId, std::int32_t index = 0);
    Value<zel::datapoint::BoolDatapoint>& boolPoint(std::int32_t itemId, std::int32_t index = 0);
    // The float vector datapoint of an item, of 50 elements unless made
    // before with another size.
    static constexpr std::int32_t kFloatVectorSize = 50;
    using FloatVector = InMemoryVector<zel::datapoint::FloatVectorDatapoint, zel::datapoint::FloatDatapoint>;
    FloatVector& floatVector(std::int32_t itemId, std::int32_t size = kFloatVectorSize);
    // The long and bool vector datapoints of an item, of 2 elements (one a
    // drilling mode) unless made before with another size.
    static constexpr std::int32_t kModeVectorSize = 2;
    InMemoryLongVector& longVector(std::int32_t itemId, std::int32_t size = kModeVectorSize);
    InMemoryBoolVector& boolVector(std::int32_t itemId, std::int32_t size = kModeVectorSize);
    // The double vector datapoint of an item, of 21 elements (the points of
    // a compensation table) unless made before with another size.
    static constexpr std::int32_t kTableVectorSize = 21;
    InMemoryDoubleVector& doubleVector(std::int32_t itemId, std::int32_t size = kTableVectorSize);
    // Whether the code under test asked for the item.
    bool wasRequested(std::int32_t itemId) const;

private:
    using Key = std::pair<std::int32_t, std::int32_t>;
    static Key keyOf(const zel::datapoint::DatapointConfig& config);

    template <class K>
    Value<K>& point(std::map<Key, std::unique_ptr<Value<K>>>& points, Key key);
    template <class V>
    static V& vector(std::map<std::int32_t, std::unique_ptr<V>>& vectors, std::int32_t itemId, std::int32_t size);
    // The vector of the configured item, made of size elements when missing,
    // the item marked as requested.
    template <class V>
    V& requestedVector(std::map<std::int32_t, std::unique_ptr<V>>& vectors, std::int32_t size,
                       const zel::datapoint::VectorDatapointConfig& config);

    std::map<Key, std::unique_ptr<Value<zel::datapoint::LongDatapoint>>> m_longs;
    std::map<Key, std::unique_ptr<Value<zel::datapoint::FloatDatapoint>>> m_floats;
    std::map<Key, std::unique_ptr<Value<zel::datapoint::BoolDatapoint>>> m_bools;
    std::map<std::int32_t, std::unique_ptr<FloatVector>> m_floatVectors;
    std::map<std::int32_t, std::unique_ptr<InMemoryLongVector>> m_longVectors;
    std::map<std::int32_t, std::unique_ptr<InMemoryBoolVector>> m_boolVectors;
    std::map<std::int32_t, std::unique_ptr<InMemoryDoubleVector>> m_doubleVectors;
    std::map<std::int32_t, bool> m_requested;
};

} // namespace rb::test

#endif
