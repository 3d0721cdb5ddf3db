// The simulator's window: the GUI process (process 10029) that owns it,
// titled as the start-up says. Until the simulator's menu table exists the
// GUI process builds an empty table, so the window shows the drawing
// layer's background and takes the pointer, the keys and the popup of
// display commands. Without a display, or with "-headless", the window
// runs headless and draws the same.
#ifndef HELVIKBASE_SIMULATORWINDOW_H
#define HELVIKBASE_SIMULATORWINDOW_H

class GuiProcess;

constexpr int kSimulatorGuiProcessId = 10029;

// Creates the GUI process, held until the next OSH_start; once only.
GuiProcess* createSimulatorWindow(const char* title);

#endif
