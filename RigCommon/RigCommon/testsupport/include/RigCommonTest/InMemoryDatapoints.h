// Datapoints that hold their value in memory, for objects that take a
// datapoint: every set notifies the subscribers on the calling thread.
//
//     auto destination = rigc::test::makeLongDatapoint(DBI_HYD_DEBUG_PRINT_DESTINATION);
//     destination->set(2);
#ifndef RIGCOMMONTEST_INMEMORYDATAPOINTS_H
#define RIGCOMMONTEST_INMEMORYDATAPOINTS_H

#include <cstdint>
#include <memory>

#include "ZelGeneral/datapoint/DbDatapointConfig.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/log/detail/ValueDatapoint.h"

namespace rigc {
namespace test {

template <class K>
using InMemoryDatapoint = zel::datapoint::detail::ValueDatapoint<K>;

// Configured as the own module's element of the item.
template <class K>
std::unique_ptr<InMemoryDatapoint<K>> makeDatapoint(std::int32_t itemId, std::int32_t index = 0)
{
    return std::make_unique<InMemoryDatapoint<K>>(std::make_shared<zel::datapoint::DbDatapointConfig>(
        DataBaseIdent(itemId, DataBaseIdent::kOwnUnitAtConstruction, index)));
}

inline std::unique_ptr<InMemoryDatapoint<zel::datapoint::LongDatapoint>> makeLongDatapoint(std::int32_t itemId)
{
    return makeDatapoint<zel::datapoint::LongDatapoint>(itemId);
}
inline std::unique_ptr<InMemoryDatapoint<zel::datapoint::BoolDatapoint>> makeBoolDatapoint(std::int32_t itemId)
{
    return makeDatapoint<zel::datapoint::BoolDatapoint>(itemId);
}
inline std::unique_ptr<InMemoryDatapoint<zel::datapoint::FloatDatapoint>> makeFloatDatapoint(std::int32_t itemId)
{
    return makeDatapoint<zel::datapoint::FloatDatapoint>(itemId);
}

} // namespace test
} // namespace rigc

#endif
