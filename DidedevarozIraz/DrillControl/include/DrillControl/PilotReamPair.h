// The item vectors of the two drilling modes hold element 0 for pilot
// drilling and element 1 for reaming. isElementOfPair tells whether a
// changed datapoint is one of those two elements; takePair copies both
// into the first two values of pair.
#ifndef DRILLCONTROL_PILOTREAMPAIR_H
#define DRILLCONTROL_PILOTREAMPAIR_H

#include <cstddef>

#include "ZelGeneral/datapoint/Datapoint.h"

namespace rb::drillControl {

template <class Vector>
bool isElementOfPair(const zel::datapoint::Datapoint& datapoint, Vector& vector)
{
    return &datapoint == &vector.getElement(0) || &datapoint == &vector.getElement(1);
}

template <class Vector, class T, std::size_t N>
void takePair(Vector& vector, T (&pair)[N])
{
    static_assert(N >= 2, "a value for each drilling mode");
    pair[0] = vector.getElement(0).get();
    pair[1] = vector.getElement(1).get();
}

} // namespace rb::drillControl

#endif
