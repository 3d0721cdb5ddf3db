#ifndef ZELBASIC_ITIMESTAMPPROVIDER_H
#define ZELBASIC_ITIMESTAMPPROVIDER_H

#include "ZelBasic/TimeStamp.h"

namespace zel::time {

// A source of time stamps, for the services that take their clock as an
// object (stop watches, active contexts, the timer service). Tests give a
// manual clock.
class ITimeStampProvider {
public:
    virtual TimeStamp now() = 0;
    virtual ~ITimeStampProvider();
};

} // namespace zel::time

#endif
