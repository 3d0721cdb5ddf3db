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
// SYSTEM_SW_VERSION as the system version of the IoT2 modules' information
// reply, and as firmware versions RESOLVER_SW_VERSION (module type 3),
// DECT2_SW_VERSION (11), DECT3_SW_VERSION (21), MU_SW_VERSION (13, the
// operator units' version items), POWIO_SW_VERSION (30), PWMIO_SW_VERSION
// (31) and MMIIO_SW_VERSION (32): the version item that each simulated
// module type declares (kVersionConfigId), and the operator units'. The
// start-up calls it once the
// configurations are loaded, before the nets and their modules are made.
void installConfiguredVersions(BaseConfigurationSet& set);

// The configured CCI_SW_VERSION and RESOLVER_SW_VERSION of the simulator's
// set, each as the text that SoftwareVersions makes of it.
ZelString& getCciVersionText(ZelString& text);
ZelString& getResolverVersionText(ZelString& text);

#endif
