// The start-up operations of the base services that only the simulator's
// build has:
//
//     startBaseConsoleCommands();          // the configurations, the LED
//                                          // task, OSH_start, the console
//     startKeyboardProcesses(keyMap);      // OSH_start, waits for the
//                                          // database, "Db isInitReady"
//
// Both run once on the main thread during start-up.
#ifndef HELVIKBASE_SIMULATORBASESERVICES_H
#define HELVIKBASE_SIMULATORBASESERVICES_H

class IKeyMapBase;

// Makes sure the system and language configurations exist, creates the
// status LED task (a second one is the LED's failed check), starts every
// task created so far and creates the base console commands.
void startBaseConsoleCommands();

// Starts every task created so far, then waits until the program's database
// is up, asking every 100 ms without a limit, and prints "Db isInitReady".
// With a key map: hands it to the key LEDs of the own panels and creates
// the keyboard process and the display key decoder process
// (DispKeyDecoderProcess) over it.
void startKeyboardProcesses(IKeyMapBase* keyMap);

#endif
