// KMAppCommandLine: what App accepts on its command line and its usage
// text; kmAppCheckCommandLine refuses anything else before the program
// starts (CommandLineCheck: "--help" prints the usage and ends with 0, a
// wrong argument ends it with 2).
#ifndef KMAPP_KMAPPCOMMANDLINE_H
#define KMAPP_KMAPPCOMMANDLINE_H

#include <string>
#include <vector>

#include "Base/init/CommandLineCheck.h"

const std::vector<ProgramOption>& kmAppOptions();
std::string kmAppUsage();
void kmAppCheckCommandLine(int argc, char** argv);

#endif
