/*
 * Finds the name record of a channel type in the net module types' own tables; CustomIo is
 * answered first, from a constant here, and a type found in no table gives null.
 */
#include "HelvikBase/ChannelTypeNames.h"

#include <type_traits>

#include "HelvikBase/NetModuleTypes.h"

namespace {

constexpr ChannelTypeName kCustomIoName = {CustomIo, "CustomIo", ChannelTypeName::kNoSection, nullptr};

} // namespace

const ChannelTypeName* channelTypeNameOf(std::int32_t ioType)
{
    if (ioType == CustomIo) {
        return &kCustomIoName;
    }
    const ChannelTypeName* found = nullptr;
    anyNetModuleType([ioType, &found](auto* type) {
        for (const ChannelTypeName& name : std::remove_pointer_t<decltype(type)>::kChannelTypeNames) {
            if (name.ioType == ioType) {
                found = &name;
                return true;
            }
        }
        return false;
    });
    return found;
}
