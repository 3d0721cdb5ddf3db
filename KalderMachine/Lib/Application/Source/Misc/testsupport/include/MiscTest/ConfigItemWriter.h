// misctest::setConfigItem: writes item index of a configuration (the machine
// options, the system configuration) as a loaded file would, for a test
// that builds on a configuration without a file:
//
//     misctest::setConfigItem(conf->options(), KMConf1::USE_WATER_SYSTEM, 1);
#ifndef MISCTEST_CONFIGITEMWRITER_H
#define MISCTEST_CONFIGITEMWRITER_H

#include <cstdint>

#include "ZelGeneral/database/Configuration.h"

namespace misctest {

inline void setConfigItem(Configuration& configuration, int index, std::int32_t value)
{
    // The item is for a derived class to change.
    struct Writer : Configuration {
        static ConfigItem& itemOf(Configuration& of, int at) { return (of.*(&Writer::item))(at); }
    };
    Writer::itemOf(configuration, index).value = value;
}

} // namespace misctest

#endif
