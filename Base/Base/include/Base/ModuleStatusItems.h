// The database items of the I/O modules' status words: a central item and
// a local one (a module on a boom) for each word. Each module type's
// description (Base/iomodules/IoModuleType.h) lists its items in the order
// of the module's words; the module objects write them, the status
// interpreters read them and the status views subscribe them.
#ifndef BASE_MODULESTATUSITEMS_H
#define BASE_MODULESTATUSITEMS_H

#include <cstddef>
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

// A module type's status items, in the order of its words; empty for a
// type without status words.
struct StatusItemList {
    const StatusItem* first = nullptr;
    std::size_t count = 0;

    constexpr const StatusItem* begin() const { return first; }
    constexpr const StatusItem* end() const { return first + count; }
};

template <std::size_t N>
constexpr StatusItemList listOf(const StatusItem (&items)[N])
{
    return {items, N};
}

} // namespace modulestatus

#endif
