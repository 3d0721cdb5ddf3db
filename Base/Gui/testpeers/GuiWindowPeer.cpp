// gui_window_peer: the GUI process with an empty menu table in its window
// under a real X server, for the test that drives it from outside with
// xdotool and takes screenshots with import.
//
// It starts the OS shell with its disks below the working folder, asks for
// the GUI process's mail-id log ("GuiPLog.req" on disk 2), creates the GUI
// process titled "IO Simulator" and starts it. Its key map prints what the
// window passes on ("key <code> <down|up>", "char <code>"); the mails that
// reach the GUI process appear in "GuiPLog1.txt". It prints "ready" once
// running. Commands on standard input: "dump <path>" writes the screen
// surface as a PNG and answers "dumped"; "quit" ends the program.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Gfx/Gfx.h"
#include "Gfx/GfxInput.h"
#include "GfxTest/WindowPeer.h"
#include "Gui/GuiInterface.h"
#include "Gui/GuiProcess.h"
#include "Gui/IGuiTable.h"
#include "Gui/MenuHandler.h"
#include "Hw/OshApplicationFolders.h"
#include "Hw/file_shell.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/CommandLineArgumentAccessor.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/FrameworkHooks.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace {

using gfxtest::PrintingKeyMap;
using gfxtest::say;
using gfxtest::serveWindowCommands;

constexpr int kGuiProcessId = 10029;
class EmptyTable : public IGuiTable {
public:
    void build(ZelProcessBase*, MenuHandler*) override {}
};

}  // namespace

int main(int argc, char** argv)
{
    installFrameworkHooks();
    CommandLineArgumentAccessor::store(argc, argv);
    OSH_setQuiet(true);
    OSH_init("GuiPeer", true);
    ProcessMap::instance()->add(
        ProcessMapEntry(kGuiProcessId, ModuleInfoProvider::instance()->getModuleInfo()->getModuleType(), "GuiProcess"));
    const std::string slot = FSH_getNativePath(OSH_getSlot1Path());
    { std::ofstream(slot + "GuiPLog.req") << "\n"; }
    static PrintingKeyMap keyMap;
    static EmptyTable table;
    createGuiProcess(kGuiProcessId, &table, &keyMap, "IO Simulator");
    setPointerInputEnabled(true);
    gfxSetMouseMoveReporting(true);
    OSH_start();
    say(gfxIsReady() ? (gfxIsHeadless() ? "headless" : "window") : "failed");
    say("log %sGuiPLog1.txt", slot.c_str());
    say("ready");
    serveWindowCommands();
    std::fflush(stdout);
    std::_Exit(0);  // the processes run to the end of the program
}
