/*
 * Holds the event map lookup shared by the program, starting from a default that answers every
 * event id with an empty EventReportInfo.
 */
#include "Base/eventreport/IEventMapLookup.h"

#include "Base/InstalledOrDefault.h"

namespace zel::eventreport {

namespace {

class NoEvents : public IEventMapLookup {
public:
    EventReportInfo lookup(std::int32_t) const override { return EventReportInfo(); }
};

// Stays above the holder, which refers to it from construction on.
const NoEvents s_noEvents;
InstalledOrDefault<const IEventMapLookup> s_installedEventMapLookup{s_noEvents};

} // namespace

IEventMapLookup::~IEventMapLookup() = default;

const IEventMapLookup& IEventMapLookup::installed()
{
    return s_installedEventMapLookup.get();
}

void IEventMapLookup::install(const IEventMapLookup* lookup)
{
    s_installedEventMapLookup.install(lookup);
}

} // namespace zel::eventreport
