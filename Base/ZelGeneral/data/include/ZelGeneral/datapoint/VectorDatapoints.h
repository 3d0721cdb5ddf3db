// The six vector datapoint kinds (namespace zel::datapoint), each a
// ZelVector of the value type of its element kind:
//
//     LongVectorDatapoint   LongDatapoint     WordVectorDatapoint    WordDatapoint
//     FloatVectorDatapoint  FloatDatapoint    DWordVectorDatapoint   DWordDatapoint
//     BoolVectorDatapoint   BoolDatapoint     DoubleVectorDatapoint  DoubleDatapoint
//
// get copies all elements into the caller's vector (resized as needed). The
// set forms write all elements: set(values) is set(values, 0, false) and
// set(values, flag) is set(values, 0, flag); what the integer and the flag
// do is the implementation's (database vectors: limit the values, pass them
// on to the other nodes). BoolVectorDatapoint has no three-argument set.
// getElement gives the scalar datapoint of one element (index 0 or more),
// the same object on every call; elements are subscribed to in place of the
// vector.
#ifndef ZELGENERAL_DATAPOINT_VECTORDATAPOINTS_H
#define ZELGENERAL_DATAPOINT_VECTORDATAPOINTS_H

#include <cstdint>

#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/datapoint/Datapoint.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace zel::datapoint {

namespace detail {

// The operations every vector kind has; E is the element kind.
template <class E>
class VectorDatapointKind : public VectorDatapoint {
public:
    using ElementType = E;
    using ValueType = typename E::ValueType;
    using ValueVector = ZelVector<ValueType>;

    virtual ValueVector& get(ValueVector& out) const = 0;
    virtual void set(const ValueVector& values) = 0;
    virtual void set(const ValueVector& values, bool flag) = 0;
    virtual E& getElement(std::int32_t index) = 0;
};

// The numeric vector kinds add the three-argument set.
template <class E>
class NumericVectorDatapointKind : public VectorDatapointKind<E> {
public:
    using typename VectorDatapointKind<E>::ValueVector;
    using VectorDatapointKind<E>::set;

    virtual void set(const ValueVector& values, std::int32_t integer, bool flag) = 0;
};

} // namespace detail

class LongVectorDatapoint : public detail::NumericVectorDatapointKind<LongDatapoint> {};
class FloatVectorDatapoint : public detail::NumericVectorDatapointKind<FloatDatapoint> {};
class BoolVectorDatapoint : public detail::VectorDatapointKind<BoolDatapoint> {};
class WordVectorDatapoint : public detail::NumericVectorDatapointKind<WordDatapoint> {};
class DWordVectorDatapoint : public detail::NumericVectorDatapointKind<DWordDatapoint> {};
class DoubleVectorDatapoint : public detail::NumericVectorDatapointKind<DoubleDatapoint> {};

} // namespace zel::datapoint

#endif
