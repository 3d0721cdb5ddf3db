// The one instance of a program per working folder and per module on a
// simulated bus. A claim takes two locks for the rest of the process:
//
//   - the lock file of the working folder ("<program>.lock");
//   - the module's lock on the bus: the file
//     "/dev/shm/kalder-<TREVO_NAMESPACE>.<net>.<module>.lock", beside the
//     bus's own shared objects (a blank namespace is the default bus).
//
// Each is an exclusive flock on the file, which holds the owner's process
// id for the message of a refused claim. The kernel drops the locks when
// the process ends in any way, so a crashed program blocks nobody; the
// files stay and are taken over. OSH_endProgram removes them. A working
// folder that cannot be written takes no lock: the program cannot keep its
// files there, and its start fails on that, naming the file.
#ifndef HW_OS_SHELL_INSTANCE_H
#define HW_OS_SHELL_INSTANCE_H

#include <string>

// True when both locks are taken (or were already taken by this process);
// without a module name only the working folder's. Otherwise false,
// nothing kept (a lock file made for the claim is removed again), and the
// reason names the folder or the module, the bus and the process that
// holds it (its id and its program).
bool OSH_claimInstance(const char* program, const char* netName, const char* moduleName, std::string& reason);

// The simulated bus the program joins, as messages name it: the bus
// "<TREVO_NAMESPACE>", or the default bus when that is blank or not set.
std::string OSH_busName();

// Removes the lock files of the claim (their locks end with the process).
void OSH_releaseInstance();

#endif
