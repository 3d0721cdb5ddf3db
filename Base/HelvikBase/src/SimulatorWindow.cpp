#include "HelvikBase/SimulatorWindow.h"

#include "Gui/GuiInterface.h"
#include "Gui/IGuiTable.h"

namespace {

class SimulatorWindowTable : public IGuiTable {
public:
    void build(ZelProcessBase*, MenuHandler*) override {}
};

} // namespace

GuiProcess* createSimulatorWindow(const char* title)
{
    static SimulatorWindowTable table;
    static GuiProcess* const process = createGuiProcess(kSimulatorGuiProcessId, &table, nullptr, title);
    return process;
}
