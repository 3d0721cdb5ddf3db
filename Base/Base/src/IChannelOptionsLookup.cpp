#include "Base/IChannelOptionsLookup.h"

#include <atomic>

namespace {

class NothingBound : public IChannelOptionsLookup {
public:
    bool findChannelOptions(bool, std::int32_t, std::int32_t, std::int32_t, std::int32_t, BitMask128&) const override
    {
        return false;
    }
};

const NothingBound s_nothingBound;
std::atomic<const IChannelOptionsLookup*> s_installedChannelOptionsLookup{nullptr};

} // namespace

IChannelOptionsLookup::~IChannelOptionsLookup() = default;

const IChannelOptionsLookup& IChannelOptionsLookup::installed()
{
    const IChannelOptionsLookup* lookup = s_installedChannelOptionsLookup.load();
    return lookup != nullptr ? *lookup : s_nothingBound;
}

void IChannelOptionsLookup::install(const IChannelOptionsLookup* lookup)
{
    s_installedChannelOptionsLookup.store(lookup);
}
