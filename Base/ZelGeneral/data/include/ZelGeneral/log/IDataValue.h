// zel::log::IDataValue: a value read from a datapoint by a log sampler,
// together with that datapoint. The typed value is reached by visiting:
// acceptConst calls a zel::behavior::Visitor<const DataValue<V>, void>,
// accept a Visitor<DataValue<V>, void> (detail/DataValue.h); any other
// visitor throws zel::behavior::UnknownVisitorException.
#ifndef ZELGENERAL_LOG_IDATAVALUE_H
#define ZELGENERAL_LOG_IDATAVALUE_H

#include "ZelGeneral/event/Visitable.h"

namespace zel {
namespace datapoint {
class Datapoint;
}
namespace log {

class IDataValue : public zel::behavior::Visitable<void, zel::behavior::ExceptionalUnknownPolicy> {
public:
    ~IDataValue() override = default;
    // The datapoint the value was read from (not owned; null for none).
    virtual zel::datapoint::Datapoint* getDatapoint() const = 0;
};

} // namespace log
} // namespace zel

#endif
