// The process-wide state of the configuration module: the configuration
// list, the file name, the load results, the start-up milestones and the
// injected services. Created on first use and never destroyed, since tasks
// may read the start state until the end of the program.
#ifndef ZELGENERAL_SRC_DATABASE_CONFIGURATIONSTATE_H
#define ZELGENERAL_SRC_DATABASE_CONFIGURATIONSTATE_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"

class Configuration;
class ICanAccess;

namespace zel::hw {
class IOsShell;
} // namespace zel::hw

namespace zel::config {

// The source name of the module's failed checks.
constexpr const char* kSource = "Configuration";

struct ConfigurationState {
    ZelList<Configuration*> list;
    ZelString fileName;
    volatile std::int32_t allLoaded = 0;
    bool singleNumberSeen = false;
    bool defaultsUsed = false;
    // The last load: some configuration read the file, and the number of
    // its lines that set an item.
    bool fileRead = false;
    std::int32_t itemLinesApplied = 0;
    // The last line whose fault was reported in the load.
    std::int32_t lastLineReported = 0;
    volatile std::int32_t configurationChecked = 0;
    volatile std::int32_t systemPrestarted = 0;
    volatile std::int32_t systemStarted = 0;
    zel::hw::IOsShell* osShell = nullptr;
    ICanAccess* canAccess = nullptr;
};

ConfigurationState& state();

} // namespace zel::config

#endif
