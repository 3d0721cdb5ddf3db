// The owned in-memory datapoints of test fixtures, as the
// rigc::test::make...Datapoint functions give them:
//
//     diagnosticstest::FloatPoint value = rigc::test::makeFloatDatapoint(1);
#ifndef DIAGNOSTICSTEST_OWNEDPOINTS_H
#define DIAGNOSTICSTEST_OWNEDPOINTS_H

#include <memory>

#include "RigCommonTest/InMemoryDatapoints.h"

namespace diagnosticstest {

template <class K>
using OwnedPoint = std::unique_ptr<rigc::test::InMemoryDatapoint<K>>;
using BoolPoint = OwnedPoint<zel::datapoint::BoolDatapoint>;
using LongPoint = OwnedPoint<zel::datapoint::LongDatapoint>;
using FloatPoint = OwnedPoint<zel::datapoint::FloatDatapoint>;

} // namespace diagnosticstest

#endif
