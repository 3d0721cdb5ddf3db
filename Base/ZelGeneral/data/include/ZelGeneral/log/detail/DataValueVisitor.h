// zel::log::detail::DataValueVisitor: a visitor of every kind of sampled
// value (IDataValue.h), one visit per value type, in the order of the
// datapoint kinds: long, float, bool, 8-bit text, 16-bit text, word,
// dword, double, then the vectors of long, float, bool, word, dword and
// double. A value reaches the visit of its type through acceptConst:
//
//     pair->getValue().acceptConst(visitor);
#ifndef ZELGENERAL_LOG_DETAIL_DATAVALUEVISITOR_H
#define ZELGENERAL_LOG_DETAIL_DATAVALUEVISITOR_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/event/Visitor.h"
#include "ZelGeneral/log/detail/DataValue.h"

namespace zel::log::detail {

template <class T>
using ValueVisitorType = zel::behavior::Visitor<const DataValue<T>, void>;

class DataValueVisitor : public virtual zel::behavior::IVisitor,
                         public ValueVisitorType<std::int32_t>,
                         public ValueVisitorType<float>,
                         public ValueVisitorType<bool>,
                         public ValueVisitorType<ZelString>,
                         public ValueVisitorType<ZelStringUC>,
                         public ValueVisitorType<std::uint16_t>,
                         public ValueVisitorType<std::uint32_t>,
                         public ValueVisitorType<double>,
                         public ValueVisitorType<ZelVector<std::int32_t>>,
                         public ValueVisitorType<ZelVector<float>>,
                         public ValueVisitorType<ZelVector<bool>>,
                         public ValueVisitorType<ZelVector<std::uint16_t>>,
                         public ValueVisitorType<ZelVector<std::uint32_t>>,
                         public ValueVisitorType<ZelVector<double>> {
public:
    ~DataValueVisitor() override = default;
};

} // namespace zel::log::detail

#endif
