// A configuration of a program as the fuzz targets of the configurations
// read it: number 5 with four numeric items of several ranges, from the
// file of that name ("": from the bus only).
#ifndef KALDER_FUZZ_MACHINECONFIGURATION_H
#define KALDER_FUZZ_MACHINECONFIGURATION_H

#include "ZelGeneral/database/Configuration.h"

namespace fuzz {

class MachineConfiguration : public Configuration {
public:
    explicit MachineConfiguration(const char* file) : Configuration(5, file, 4)
    {
        addItem(0, "USE_MACHINE_TYPE", 0, 7, 1);
        addItem(1, "USE_SWITCH", 0, 1, 0);
        addItem(2, "BOOM_LENGTH", -100, 100, 10);
        addItem(3, "CAN_BAUD", 0, 1000000, 250000);
    }
};

}  // namespace fuzz

#endif
