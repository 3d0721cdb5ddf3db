// zel::quornet::service::detail::assertAboveZero(value, name, file, line):
// the check of a network object's interval or time-out, which must be above
// 0; for 0 it throws AssertGreaterFailure<unsigned> (file, line, name, 0,
// 0), beside the constructor's assertNotNull checks:
//
//     assertAboveZero(connectIntervalTime, "connectIntervalTime", kPeerManagerSource, __LINE__);
#ifndef QUORNET_QUORNET_SERVICE_DETAIL_ASSERTABOVEZERO_H
#define QUORNET_QUORNET_SERVICE_DETAIL_ASSERTABOVEZERO_H

#include <cstdint>

#include "ZelBasic/AssertionFailure.h"

namespace zel::quornet::service::detail {

inline void assertAboveZero(std::uint32_t value, const char* name, const char* file, std::int32_t line)
{
    if (value == 0) {
        throw zel::assert::AssertGreaterFailure<unsigned>(file, line, name, 0u, 0u);
    }
}

} // namespace zel::quornet::service::detail

#endif
