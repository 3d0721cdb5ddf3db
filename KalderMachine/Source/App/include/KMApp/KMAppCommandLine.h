// KMAppCommandLine: what App accepts on its command line, its usage text and
// the claim of its module; kmAppCheckCommandLine refuses anything else before the program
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
// After the arguments are stored: checks "options.txt" in the application
// folder as the command line is checked (a wrong option there ends the
// program with 2, naming the file).
void kmAppCheckOptionsFile();
// After the arguments are stored: claims the working folder and the module
// on the bus (os_shell_instance.h); when another App holds either, says
// which and ends the program with 1, before anything else is touched.
void kmAppClaimModule();

#endif
