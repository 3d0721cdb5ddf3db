/*
 * Makes the GUI process with its table and key map on the first call; later calls return that
 * process and ignore their title.
 */
#include "HelvikBase/SimulatorWindow.h"

#include "Gui/GuiInterface.h"
#include "HelvikBase/GuiTable.h"
#include "HelvikBase/KeyMapSim.h"

GuiProcess* createSimulatorWindow(const char* title)
{
    static GuiTable* const table = new GuiTable(nullptr);
    static KeyMapSim* const keyMap = new KeyMapSim(kSimulatorGuiProcessId);
    static GuiProcess* const process = createGuiProcess(kSimulatorGuiProcessId, table, keyMap, title);
    return process;
}
