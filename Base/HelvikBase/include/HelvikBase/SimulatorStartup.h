// The start-up of the simulator core, driven by the rig's program entry in
// this order (the entry puts its rig-specific steps between them):
//
//     initHelvik(nullptr, opSim, nullptr, false);  // module information, OS
//                                                  // shell, CAN net 0, console,
//                                                  // start-up mailbox
//     startSimulation(&startup);                   // the configuration, the
//                                                  // nets, the panel map, the
//                                                  // operator-unit items
//     startServices(opSim, 0, nullptr);            // log services, mail events,
//                                                  // "FBD", console commands,
//                                                  // keyboard, the window,
//                                                  // the operator panels'
//                                                  // levers to neutral
//                                                  // (operator-panel mode),
//                                                  // control variables
//     startTestProcess();                          // the change dispatcher,
//                                                  // key and pointer input
//                                                  // (with the moves of a
//                                                  // held button, so that a
//                                                  // lever is dragged), the
//                                                  // system is up
//
// The process is "Helvik" with its disks below the folder "Helvik", or
// "OpSim" in operator-panel mode; module 120, or 121 in operator-panel mode.
// The start-up mailbox "HelvikMbx" takes the configuration frames of net 0
// (function code 14, broadcast): without them for 30 s the start-up prints
// every configuration not loaded ("Configuration with CfgId = %d is
// unloaded") and "TIMEOUT: No configuration loaded" and goes no further.
// Once every configuration is loaded the mailbox is no longer fed (nothing
// reads it afterwards; it would fill and report each further frame lost).
//
// Every step runs once on the main thread. The tasks that a step creates
// are held until the next OSH_start: in initHelvik, at the start of the wait
// for the configuration (the net master's tasks run from there), twice in
// startServices (the nets' and modules' tasks run from there) and in
// startTestProcess. Nothing created here is destroyed.
#ifndef HELVIKBASE_SIMULATORSTARTUP_H
#define HELVIKBASE_SIMULATORSTARTUP_H

#include <cstdint>

class HelvikStartup;
class IKeyMapBase;

void initHelvik(const char* canText, bool opSim, const char* title, bool supervision);
// waitForConfiguration(30000), installConfiguredVersions, createNets,
// createOpPanelMap, createMuItems; the start-up object may be null.
void startSimulation(HelvikStartup* startup);
void waitForConfiguration(std::uint32_t timeoutMs);
// In operator-panel mode it first installs the panel builder factory
// (OpSimPanelBuilder.h) in the program's holder.
void createNets(HelvikStartup* startup);
void createOpPanelMap();
// The key map, when one is given, goes to the keyboard process.
void startServices(bool opSim, int reserved, const char* title, IKeyMapBase* keyMap = nullptr);
void startTestProcess();
bool supervisionEnabled();

// The window title: the given one, else "IO Simulator" or, in
// operator-panel mode, "OP Panel Simulator".
const char* simulatorTitle(bool opSim, const char* title);

// The name of the program's disk 1: "Helvik", or "OpSim" in operator-panel
// mode.
const char* simulatorDiskName(bool opSim);

// Waits for SIGINT or SIGTERM, prints "Program ended by signal %d" and
// ends the program with status 0 (OSH_endProgram, which flushes the NV-RAM
// and disconnects the CAN nets).
[[noreturn]] void endOnTerminationSignal();
// The same at once for a signal that came meanwhile; returns when none
// did. The waits of the start-up (the configuration, the net master's)
// look every 100 ms, so that a signal ends the program within moments
// whatever phase it is in.
void endOnPendingTerminationSignal();

#endif
