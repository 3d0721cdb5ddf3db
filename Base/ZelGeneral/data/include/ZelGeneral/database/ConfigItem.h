// ConfigItem: one named integer item of a configuration, with its range, its
// compiled-in default and the values it took from the configuration file.
// Configuration items are not database items; they live in their
// configuration (Configuration.h).
#ifndef ZELGENERAL_DATABASE_CONFIGITEM_H
#define ZELGENERAL_DATABASE_CONFIGITEM_H

#include <cstdint>

#include "ZelBasic/ZelString.h"

struct ConfigItem {
    std::int32_t defaultValue = 0;
    // The key in the configuration file.
    ZelString name;
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    // What the accessors of the configuration read. A configuration frame
    // may set it while another thread polls it (the start-up's verdict):
    // such writes and reads go through store and load.
    std::int32_t value = 0;
    // The first number of the item's line in the file.
    std::int32_t fileValue = 0;
    // The value as accepted when the file was read.
    std::int32_t loadedValue = 0;

    void store(std::int32_t newValue) { __atomic_store_n(&value, newValue, __ATOMIC_RELAXED); }
    std::int32_t load() const { return __atomic_load_n(&value, __ATOMIC_RELAXED); }
};

#endif
