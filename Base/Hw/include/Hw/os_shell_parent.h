// A program that ends with the process that started it. A run script that
// is killed (SIGKILL) cannot end its programs; each of them, started with
// the environment variable KALDER_PARENT_PID set to the script's process
// id, asks the kernel for a SIGTERM when its parent ends, and so goes
// through its own end as on any SIGTERM (the terminal given back, NV-RAM
// flushed, the bus left).
#ifndef HW_OS_SHELL_PARENT_H
#define HW_OS_SHELL_PARENT_H

// Once the termination signals are blocked (OSH_blockTerminationSignals),
// before the program's threads start. Without KALDER_PARENT_PID, or with a
// value that is no process id, nothing changes. A parent that is not the
// process of that id (it ended before the call) ends the program at once
// by the same SIGTERM. The variable is taken out of the environment, so
// that the programs this one starts do not take this one for their parent.
void OSH_endWithParent();

#endif
