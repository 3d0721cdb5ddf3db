// CrashDumpMarker: leaves a marker file on the data disk when the program
// fails: "CRASHDUMP\<local time as %04d-%02d-%02d_%02d%02d%02d>.txt", the
// folder CRASHDUMP made when needed. Nothing happens without a data disk.
//
// installFaultHook makes the OS shell's fault handler write the marker
// before a processor fault ends the program.
#ifndef ZELGENERAL_CRASHDUMP_CRASHDUMPMARKER_H
#define ZELGENERAL_CRASHDUMP_CRASHDUMPMARKER_H

#include "ZelBasic/ZelString.h"

class CrashDumpMarker {
public:
    // Makes the folder CRASHDUMP on the data disk when it is missing; the
    // configuration does it early, so that the folder is there before the
    // first failure.
    static void createFolder();
    static void write();
    // The marker name for the current local time, without ".txt".
    static ZelString makeName();
    // Installs the fault translation for the calling thread and the hook
    // that writes the marker on a fault.
    static void installFaultHook();
};

#endif
