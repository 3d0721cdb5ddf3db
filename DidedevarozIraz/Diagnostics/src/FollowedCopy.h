// copyFromNow: a field of a diagnostics object that keeps the value of a
// datapoint from its construction on. The datapoint is followed, the field
// takes its present value at once and each new one when the subscriber
// refreshes the changed datapoint (zel::datapoint::FollowedDatapoints::copy).
// A null datapoint is not followed and leaves the field as it is.
#ifndef DIAGNOSTICS_SRC_FOLLOWEDCOPY_H
#define DIAGNOSTICS_SRC_FOLLOWEDCOPY_H

#include "ZelGeneral/datapoint/FollowedDatapoints.h"

namespace rb::diagnostics {

template <class D, class T>
void copyFromNow(zel::datapoint::FollowedDatapoints& followed, D* datapoint, T& target)
{
    if (datapoint == nullptr) {
        return;
    }
    followed.copy(*datapoint, target);
    followed.refresh(*datapoint);
}

} // namespace rb::diagnostics

#endif
