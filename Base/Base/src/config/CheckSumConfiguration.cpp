/*
 * Checks the seal of the configuration file once and keeps the verdict as a 0 or 1 item. A broken
 * seal goes to the registered event reporter, or to a failed check report when none is set.
 */
#include "Base/config/CheckSumConfiguration.h"

#include <atomic>

#include "Base/config/ConfigurationFile.h"
#include "ZelBasic/DebugInfo.h"

namespace {

constexpr const char* kCheckSumConfigurationSource = "Base\\Base\\Source\\CheckSumConfiguration";

std::atomic<CheckSumConfiguration::EventReporter> s_reporter{nullptr};

} // namespace

CheckSumConfiguration::CheckSumConfiguration() : Configuration(kCfgId, "SYSCONF.TXT", 1)
{
    addItem(0, "CHECKSUM", 0, 1, 0);
}

bool CheckSumConfiguration::read()
{
    // Also keeps the event from being reported again on later reads.
    if (isLoaded()) {
        return true;
    }
    item(0).value = configfile::isConfigurationFileSealed() ? 1 : 0;
    setLoaded();
    if (item(0).value == 0) {
        // One load into a local, so the null test and the call use the same pointer even if
        // another thread changes the reporter.
        EventReporter reporter = s_reporter.load();
        if (reporter != nullptr) {
            reporter(EV_CHECKSUM_ERROR_CONF_FILE);
        } else {
            DebugInfo::reportAssertValue(kCheckSumConfigurationSource, __LINE__, EV_CHECKSUM_ERROR_CONF_FILE);
        }
    }
    return true;
}

void CheckSumConfiguration::print(ZelText&) {}

void CheckSumConfiguration::setEventReporter(EventReporter reporter)
{
    s_reporter.store(reporter);
}
