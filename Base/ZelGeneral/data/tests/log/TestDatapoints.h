// Small in-memory datapoints of every kind for the log group tests: the
// scalar kinds are the shared memory datapoints with a name and an initial
// value; the vectors have a fixed size and elements of those. set stores the
// value and notifies the subscribers, on every call.
#ifndef ZELGENERAL_TESTS_LOG_TESTDATAPOINTS_H
#define ZELGENERAL_TESTS_LOG_TESTDATAPOINTS_H

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ZelGeneral/datapoint/DatapointConfig.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/datapoint/VectorDatapoints.h"
#include "ZelGeneral/datapoint/detail/VectorDatapointImpl.h"
#include "ZelGeneral/datapoint/detail/VisitorDispatch.h"
#include "datapoint/DatapointTestSupport.h"

namespace grouptest {

// A datapoint of kind K named so, with the initial value.
template <class K>
class TestDatapoint : public dptest::MemoryDatapoint<K> {
public:
    // Without a second argument the datapoint starts with a value-initialised value, such as 0 or
    // false.
    explicit TestDatapoint(const std::string& name, const typename K::ValueType& initial = {})
        : dptest::MemoryDatapoint<K>(std::make_shared<zel::datapoint::DatapointConfig>(ZelString(name.c_str()), 0))
    {
        this->setWithoutNotify(initial);
    }
};

using TestLong = TestDatapoint<zel::datapoint::LongDatapoint>;
using TestFloat = TestDatapoint<zel::datapoint::FloatDatapoint>;
using TestBool = TestDatapoint<zel::datapoint::BoolDatapoint>;
using TestString = TestDatapoint<zel::datapoint::StringDatapoint>;
using TestStringUC = TestDatapoint<zel::datapoint::StringUCDatapoint>;
using TestWord = TestDatapoint<zel::datapoint::WordDatapoint>;
using TestDWord = TestDatapoint<zel::datapoint::DWordDatapoint>;
using TestDouble = TestDatapoint<zel::datapoint::DoubleDatapoint>;

// A vector of a fixed size whose elements are test datapoints.
template <class V>
class TestVectorDatapointBase : public zel::datapoint::detail::VectorDatapointImpl<V, typename V::ElementType> {
public:
    using E = typename V::ElementType;
    using ValueVector = typename V::ValueVector;

    // The size goes into m_size alone; the base gets just a configuration with the name, and no
    // element is made here.
    TestVectorDatapointBase(const std::string& name, std::int32_t size)
        : zel::datapoint::detail::VectorDatapointImpl<V, E>(
              std::make_shared<zel::datapoint::VectorDatapointConfig>(ZelString(name.c_str()))),
          m_size(size)
    {
    }

    void acceptConst(zel::behavior::IVisitor& visitor) const override
    {
        zel::datapoint::detail::acceptConstAs<V, zel::datapoint::Datapoint>(*this, visitor);
    }
    void accept(zel::behavior::IVisitor& visitor) override
    {
        zel::datapoint::detail::acceptAs<V, zel::datapoint::Datapoint>(*this, visitor);
    }

    std::int32_t size() const override { return m_size; }
    // Resizes out to m_size, overwrites what it held with the current element values and returns
    // out itself. The const_cast is needed because getElementValue is not const: it works through
    // getElement, and createElement appends to m_elements.
    ValueVector& get(ValueVector& out) const override
    {
        out.setSize(m_size);
        for (std::int32_t i = 0; i < m_size; ++i) {
            out[i] = const_cast<TestVectorDatapointBase*>(this)->getElementValue(i);
        }
        return out;
    }
    void set(const ValueVector& values) override { set(values, false); }
    // Copies by position up to the shorter of the two lengths. With m_size 3, two values change
    // elements 0 and 1 and leave element 2 as it was; five values fill all three and the last two
    // are ignored. The flag has no effect.
    void set(const ValueVector& values, bool /*flag*/) override
    {
        for (std::int32_t i = 0; i < m_size && i < values.getSize(); ++i) {
            this->getElement(i).set(values[i]);
        }
    }

protected:
    // The index goes just into the name, such as "element0"; the place in m_elements follows the
    // order of creation. Each element has its own unique_ptr, so the returned reference stays
    // valid when push_back reallocates the vector.
    E& createElement(std::int32_t index) override
    {
        m_elements.push_back(std::make_unique<TestDatapoint<E>>("element" + std::to_string(index)));
        return *m_elements.back();
    }

private:
    // Returns by value, so the result does not depend on the local that get receives.
    typename E::ValueType getElementValue(std::int32_t i)
    {
        typename E::ValueType value{};
        return this->getElement(i).get(value);
    }

    std::int32_t m_size;
    std::vector<std::unique_ptr<TestDatapoint<E>>> m_elements;
};

template <class V>
class TestVectorDatapoint : public TestVectorDatapointBase<V> {
public:
    using TestVectorDatapointBase<V>::TestVectorDatapointBase;
    using TestVectorDatapointBase<V>::set;
    // The using declaration for set keeps the two-argument form visible, which this override would
    // otherwise hide from the call in its body. The integer is dropped here.
    void set(const typename V::ValueVector& values, std::int32_t /*integer*/, bool flag) override
    {
        set(values, flag);
    }
};

// Bool vectors go without the three-argument set that the general template overrides; the rest
// comes from the same base.
template <>
class TestVectorDatapoint<zel::datapoint::BoolVectorDatapoint>
    : public TestVectorDatapointBase<zel::datapoint::BoolVectorDatapoint> {
public:
    using TestVectorDatapointBase<zel::datapoint::BoolVectorDatapoint>::TestVectorDatapointBase;
};

using TestLongVector = TestVectorDatapoint<zel::datapoint::LongVectorDatapoint>;
using TestFloatVector = TestVectorDatapoint<zel::datapoint::FloatVectorDatapoint>;
using TestBoolVector = TestVectorDatapoint<zel::datapoint::BoolVectorDatapoint>;
using TestWordVector = TestVectorDatapoint<zel::datapoint::WordVectorDatapoint>;
using TestDWordVector = TestVectorDatapoint<zel::datapoint::DWordVectorDatapoint>;
using TestDoubleVector = TestVectorDatapoint<zel::datapoint::DoubleVectorDatapoint>;

// T is deduced from the braces, so the values must share one type: vectorOf({1, 2}) gives a
// ZelVector<int>, and a vector of long needs 1L or an explicit T.
template <class T>
ZelVector<T> vectorOf(std::initializer_list<T> values)
{
    // The full length is set first, because the loop assigns by index and does not append.
    ZelVector<T> vector(static_cast<long>(values.size()));
    long i = 0;
    for (const T& value : values) {
        vector[i++] = value;
    }
    return vector;
}

} // namespace grouptest

#endif
