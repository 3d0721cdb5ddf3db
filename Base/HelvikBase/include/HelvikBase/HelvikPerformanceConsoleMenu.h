// HelvikPerformanceConsoleMenu: the simulator's console page: the string
// table's text of its menu id at (10, 10), the title "Console", the
// program's console output (the last lines, ConsoleLines) at (20, 60) and
// a command line at (20, 370) whose lines go to the console commands.
#ifndef HELVIKBASE_HELVIKPERFORMANCECONSOLEMENU_H
#define HELVIKBASE_HELVIKPERFORMANCECONSOLEMENU_H

#include <memory>
#include <vector>

#include "Gui/GuiControl.h"
#include "Gui/Menu.h"

class HelvikPerformanceConsoleMenu : public Menu {
public:
    HelvikPerformanceConsoleMenu(ZelProcessBase* process, long menuId);
    ~HelvikPerformanceConsoleMenu() override;

private:
    std::vector<std::unique_ptr<GuiControl>> m_owned;
};

#endif
