// zel::log::ITimeValuePair: one logged sample, the time at which it was
// taken and the value with the datapoint it was read from. Callers visit the
// typed value through IDataValue::acceptConst.
#ifndef ZELGENERAL_LOG_ITIMEVALUEPAIR_H
#define ZELGENERAL_LOG_ITIMEVALUEPAIR_H

#include "ZelBasic/TimeStamp.h"

namespace zel::log {

class IDataValue;

class ITimeValuePair {
public:
    virtual ~ITimeValuePair() = default;
    virtual const zel::time::TimeStamp& getTimeStamp() const = 0;
    virtual const IDataValue& getValue() const = 0;
};

} // namespace zel::log

#endif
