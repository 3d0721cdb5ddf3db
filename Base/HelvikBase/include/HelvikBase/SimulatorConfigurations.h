// The simulator's configurations: the base set in the same order as App's
// (version format 4, BaseVersion "V1.3"), so that the frames of this program
// and of App describe the same set whichever of them is the net master:
//
//     BaseConfigurationSet& set = simulatorConfigurations();   // built once
//
// The first call builds the set on the main thread during start-up; it
// lives to the end of the program.
#ifndef HELVIKBASE_SIMULATORCONFIGURATIONS_H
#define HELVIKBASE_SIMULATORCONFIGURATIONS_H

#include "Base/config/BaseConfigurationSet.h"

BaseConfigurationSet& simulatorConfigurations();

#endif
