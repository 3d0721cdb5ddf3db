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
#include "ZelBasic/ZelString.h"

BaseConfigurationSet& simulatorConfigurations();

// Hands the configured software versions to the simulated modules
// (ModuleIdentity), each as the text that SoftwareVersions makes of it:
// SYSTEM_SW_VERSION as the system version (which the information reply of a
// module without a firmware version of its own carries), and as the firmware
// version of each simulated module type the version item it declares
// (versionConfig of its hooks), MU_SW_VERSION that of the operator units
// (module type 13, their version items). The start-up calls it once the
// configurations are loaded, before the nets and their modules are made.
void installConfiguredVersions(BaseConfigurationSet& set);

// The configured CCI_SW_VERSION and RESOLVER_SW_VERSION of the simulator's
// set, each as the text that SoftwareVersions makes of it.
ZelString& getCciVersionText(ZelString& text);
ZelString& getResolverVersionText(ZelString& text);

#endif
