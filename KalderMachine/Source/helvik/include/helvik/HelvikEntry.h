// The entry of Helvik, the rig simulator: the start-up of the simulator
// core with the rig's steps between its phases, then the wait for the end:
//
//     int main(int argc, char** argv)
//     {
//         RaiseBoringRig rig;
//         runHelvik(argc, argv, rig);
//     }
//
// In this order: the arguments are stored; the claim of the working folder
// and, for the net master, of display module 10 on the bus
// (os_shell_instance.h: a second Helvik in the folder or a second master on
// the bus says which process holds it and ends with 1); the net master's
// check that it can read SYSCONF.TXT on its disk 1 (else it names the file,
// the folder and the reason and ends with 1); the core's initialisation; the
// machine configuration (after the base configurations, as in App); (full
// mode) the status server; the button
// bitmaps; the start-up options; (full mode, unless "-nonetmaster") the net
// master role of display module 10; the configuration with the nets; the
// machine type and the boom types (boom 1's when DISP_2 is configured);
// (full mode) the request server; the rig's table and mode objects; the
// services; (full mode) the rig's models; the change dispatcher; the I/O
// initialised for the net master. SIGINT and SIGTERM, blocked in every
// thread, end the program with status 0 ("Program ended by signal %d"),
// whatever phase the main thread is in (the start-up's waits look for them
// every 100 ms).
#ifndef HELVIK_HELVIKENTRY_H
#define HELVIK_HELVIKENTRY_H

class HelvikRigSteps;

[[noreturn]] void runHelvik(int argc, char** argv, HelvikRigSteps& rig);

#endif
