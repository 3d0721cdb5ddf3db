// zel::log::detail::DataValue<V>: a copy of a value of type V and the
// datapoint it was read from. The samplers keep these in their value rings;
// a writer gets at the value by visiting (IDataValue.h):
//
//     class Printer : public zel::behavior::Visitor<const DataValue<std::int32_t>, void>, ... {
//         void visit(const DataValue<std::int32_t>& v) override { print(v.getValue()); }
//     };
//     pair->getValue().acceptConst(printer);
#ifndef ZELGENERAL_LOG_DETAIL_DATAVALUE_H
#define ZELGENERAL_LOG_DETAIL_DATAVALUE_H

#include "ZelGeneral/log/IDataValue.h"

namespace zel::log::detail {

template <class V>
class DataValue : public IDataValue {
public:
    using ValueType = V;

    // The zero value of V, no datapoint.
    DataValue() : m_value(), m_pDatapoint(nullptr) {}
    DataValue(const V& value, zel::datapoint::Datapoint* datapoint) : m_value(value), m_pDatapoint(datapoint) {}
    DataValue(const DataValue& other) = default;
    DataValue& operator=(const DataValue& other) = default;
    ~DataValue() override = default;

    void acceptConst(zel::behavior::IVisitor& visitor) const override { acceptImpl(*this, visitor); }
    void accept(zel::behavior::IVisitor& visitor) override { acceptImpl(*this, visitor); }

    zel::datapoint::Datapoint* getDatapoint() const override { return m_pDatapoint; }
    const V& getValue() const { return m_value; }

private:
    V m_value;
    zel::datapoint::Datapoint* m_pDatapoint;
};

} // namespace zel::log::detail

#endif
