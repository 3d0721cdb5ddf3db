// The simulator's window: the GUI process (process 10029) that owns it,
// titled as the start-up says, with the simulator's menu table (GuiTable)
// and key map (KeyMapSim, whose key handler mails the GUI process). The
// menu handler builds the menus from the nets, items, control variables
// and operator units that exist when the process is created. Without a
// display, or with "-headless", the window runs headless and draws the
// same.
#ifndef HELVIKBASE_SIMULATORWINDOW_H
#define HELVIKBASE_SIMULATORWINDOW_H

class GuiProcess;

constexpr int kSimulatorGuiProcessId = 10029;

// Creates the GUI process, held until the next OSH_start; once only.
GuiProcess* createSimulatorWindow(const char* title);

#endif
