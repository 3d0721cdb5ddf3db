// The eight scalar datapoint kinds (namespace zel::datapoint), in the order
// of the database value kinds:
//
//     LongDatapoint      std::int32_t      WordDatapoint    std::uint16_t
//     FloatDatapoint     float             DWordDatapoint   std::uint32_t
//     BoolDatapoint      bool              DoubleDatapoint  double
//     StringDatapoint    ZelString
//     StringUCDatapoint  ZelStringUC
//
// The numeric kinds (and bool) read into a variable or by value and write a
// value; the two text kinds read into a string and write one (their
// implementations add a by-value read). ValueType names the value type of
// each kind.
#ifndef ZELGENERAL_DATAPOINT_SCALARDATAPOINTS_H
#define ZELGENERAL_DATAPOINT_SCALARDATAPOINTS_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelGeneral/datapoint/Datapoint.h"

namespace zel::datapoint {

namespace detail {

// The shape of a numeric scalar kind of value type T.
template <class T>
class NumericDatapointKind : public Datapoint {
public:
    using ValueType = T;

    // Writes the current value into out and returns out.
    virtual T& get(T& out) const = 0;
    virtual T get() const = 0;
    virtual void set(const T& value) = 0;
};

// The shape of a text kind of string type T.
template <class T>
class TextDatapointKind : public Datapoint {
public:
    using ValueType = T;

    // Copies the current text into out and returns out.
    virtual T& get(T& out) const = 0;
    virtual void set(const T& value) = 0;
};

} // namespace detail

class LongDatapoint : public detail::NumericDatapointKind<std::int32_t> {};
class FloatDatapoint : public detail::NumericDatapointKind<float> {};
class BoolDatapoint : public detail::NumericDatapointKind<bool> {};
class StringDatapoint : public detail::TextDatapointKind<ZelString> {};
class StringUCDatapoint : public detail::TextDatapointKind<ZelStringUC> {};
class WordDatapoint : public detail::NumericDatapointKind<std::uint16_t> {};
class DWordDatapoint : public detail::NumericDatapointKind<std::uint32_t> {};
class DoubleDatapoint : public detail::NumericDatapointKind<double> {};

} // namespace zel::datapoint

#endif
