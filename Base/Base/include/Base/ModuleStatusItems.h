// The database items of the I/O modules' status words, in the order of each
// module's words: a central item and a local one (a module on a boom) each.
// The module objects write them, the status interpreters read them and the
// status views subscribe them.
//
//   module     words
//   MMI I/O    status 1, 2, module status 1, 2, module information 1, 2
//   PWM I/O    the same
//   IoT2       the same
//   power I/O  status, module status 1, 2, module information 1, 2
//   decoder T3 status 1, 2
//   decoder T2 status
//   resolver   status 1, 2
#ifndef BASE_MODULESTATUSITEMS_H
#define BASE_MODULESTATUSITEMS_H

#include <cstdint>

namespace modulestatus {

// A pair of central and local item ids.
struct StatusItem {
    std::int32_t central;
    std::int32_t local;
};

// The item of a module on the net: the central one on net 0, the local one
// on a boom's net.
constexpr std::int32_t itemOnNet(const StatusItem& item, std::int32_t net)
{
    return net == 0 ? item.central : item.local;
}

constexpr StatusItem kMmiIoItems[6] = {{-71, -72}, {-73, -74}, {-123, -125}, {-124, -126}, {-128, -130}, {-129, -131}};
constexpr StatusItem kPwmIoItems[6] = {{-67, -68}, {-69, -70}, {-113, -115}, {-114, -116}, {-118, -120}, {-119, -121}};
constexpr StatusItem kIoT2Items[6] = {{-91, -93}, {-92, -94}, {-98, -100}, {-99, -101}, {-326, -328}, {-327, -329}};
constexpr StatusItem kPowIoItems[5] = {{-65, -66}, {-103, -105}, {-104, -106}, {-108, -110}, {-109, -111}};
constexpr StatusItem kDecT3Items[2] = {{-61, -62}, {-63, -64}};
constexpr StatusItem kDecT2Items[1] = {{-59, -60}};
constexpr StatusItem kResolverItems[2] = {{-57, -55}, {-58, -56}};

} // namespace modulestatus

#endif
