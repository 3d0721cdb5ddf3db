#include "Base/IChannelOptionsLookup.h"

#include "Base/InstalledOrDefault.h"

namespace {

class NothingBound : public IChannelOptionsLookup {
public:
    bool findChannelOptions(bool, std::int32_t, std::int32_t, std::int32_t, std::int32_t, BitMask128&) const override
    {
        return false;
    }
};

const NothingBound s_nothingBound;
InstalledOrDefault<const IChannelOptionsLookup> s_installedChannelOptionsLookup{s_nothingBound};

} // namespace

IChannelOptionsLookup::~IChannelOptionsLookup() = default;

const IChannelOptionsLookup& IChannelOptionsLookup::installed()
{
    return s_installedChannelOptionsLookup.get();
}

void IChannelOptionsLookup::install(const IChannelOptionsLookup* lookup)
{
    s_installedChannelOptionsLookup.install(lookup);
}
