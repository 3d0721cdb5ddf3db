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
std::atomic<const IChannelOptionsLookup*> s_installed{nullptr};

} // namespace

IChannelOptionsLookup::~IChannelOptionsLookup() = default;

const IChannelOptionsLookup& IChannelOptionsLookup::installed()
{
    const IChannelOptionsLookup* lookup = s_installed.load();
    return lookup != nullptr ? *lookup : s_nothingBound;
}

void IChannelOptionsLookup::install(const IChannelOptionsLookup* lookup)
{
    s_installed.store(lookup);
}
