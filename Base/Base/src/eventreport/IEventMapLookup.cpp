#include "Base/eventreport/IEventMapLookup.h"

#include <atomic>

namespace zel::eventreport {

namespace {

class NoEvents : public IEventMapLookup {
public:
    EventReportInfo lookup(std::int32_t) const override { return EventReportInfo(); }
};

const NoEvents s_noEvents;
std::atomic<const IEventMapLookup*> s_installedEventMapLookup{nullptr};

} // namespace

IEventMapLookup::~IEventMapLookup() = default;

const IEventMapLookup& IEventMapLookup::installed()
{
    const IEventMapLookup* lookup = s_installedEventMapLookup.load();
    return lookup != nullptr ? *lookup : s_noEvents;
}

void IEventMapLookup::install(const IEventMapLookup* lookup)
{
    s_installedEventMapLookup.store(lookup);
}

} // namespace zel::eventreport
