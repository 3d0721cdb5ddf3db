// Datapoints that hold their value in memory, for objects that take a
// datapoint: every set notifies the subscribers on the calling thread.
//
//     auto destination = rigc::test::makeLongDatapoint(DBI_HYD_DEBUG_PRINT_DESTINATION);
//     destination->set(2);
//     rigc::test::FloatPoint value = rigc::test::makeFloatDatapoint(1);
#ifndef RIGCOMMONTEST_INMEMORYDATAPOINTS_H
#define RIGCOMMONTEST_INMEMORYDATAPOINTS_H

#include <cstdint>
#include <memory>

#include "ZelGeneral/datapoint/DbDatapointConfig.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/log/detail/ValueDatapoint.h"

namespace rigc::test {

template <class K>
using InMemoryDatapoint = zel::datapoint::detail::ValueDatapoint<K>;

// An owned one, as the make functions give it.
template <class K>
using OwnedPoint = std::unique_ptr<InMemoryDatapoint<K>>;
using BoolPoint = OwnedPoint<zel::datapoint::BoolDatapoint>;
using LongPoint = OwnedPoint<zel::datapoint::LongDatapoint>;
using FloatPoint = OwnedPoint<zel::datapoint::FloatDatapoint>;

// Configured as the own module's element of the item.
template <class K>
OwnedPoint<K> makeDatapoint(std::int32_t itemId, std::int32_t index = 0)
{
    return std::make_unique<InMemoryDatapoint<K>>(std::make_shared<zel::datapoint::DbDatapointConfig>(
        DataBaseIdent(itemId, DataBaseIdent::kOwnUnitAtConstruction, index)));
}

inline LongPoint makeLongDatapoint(std::int32_t itemId) { return makeDatapoint<zel::datapoint::LongDatapoint>(itemId); }
inline BoolPoint makeBoolDatapoint(std::int32_t itemId) { return makeDatapoint<zel::datapoint::BoolDatapoint>(itemId); }
inline FloatPoint makeFloatDatapoint(std::int32_t itemId)
{
    return makeDatapoint<zel::datapoint::FloatDatapoint>(itemId);
}

} // namespace rigc::test

#endif
