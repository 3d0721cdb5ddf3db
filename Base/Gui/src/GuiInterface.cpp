/*
 * Holds the one registered GUI process and gives access to its menu handler and key map under a
 * mutex. createGuiProcess registers the bitmaps and the popup receiver and then publishes the new
 * process. The getters assert that a process is registered, so code that may run earlier asks
 * hasGuiProcess first.
 */
#include "Gui/GuiInterface.h"

#include <mutex>

#include "Base/Mail/GuiPopupMail.h"
#include "Gui/GuiBitmaps.h"
#include "Gui/GuiProcess.h"
#include "ZelBasic/AssertionFailure.h"

namespace {
const char* const kInterfaceFile = "Base/Gui/Source/GuiInterface";
// Not recursive: whatever is called under this lock must not call back into these methods, or the
// thread would block itself.
std::mutex g_interfaceMutex;
}  // namespace

GuiInterface* GuiInterface::instance()
{
    static GuiInterface s_interface;
    return &s_interface;
}

void GuiInterface::setGuiProcess(GuiProcess* process)
{
    std::lock_guard<std::mutex> lock(g_interfaceMutex);
    instance()->m_pGuiProcess = process;
}

MenuHandler* GuiInterface::getMenuHandler()
{
    std::lock_guard<std::mutex> lock(g_interfaceMutex);
    GuiProcess* process = instance()->m_pGuiProcess;
    zel::assert::assertNotNull(process, "m_pGuiProcess", kInterfaceFile, 111);
    return process->getMenuHandler();
}

bool GuiInterface::hasGuiProcess()
{
    std::lock_guard<std::mutex> lock(g_interfaceMutex);
    return instance()->m_pGuiProcess != nullptr;
}

IGfxKeyMap* GuiInterface::getKeyMap()
{
    std::lock_guard<std::mutex> lock(g_interfaceMutex);
    GuiProcess* process = instance()->m_pGuiProcess;
    zel::assert::assertNotNull(process, "m_pGuiProcess", kInterfaceFile, 150);
    return process->getKeyMap();
}

GuiProcess* createGuiProcess(int processId, IGuiTable* table, IGfxKeyMap* keyMap, const char* displayName,
                             bool systemMenus)
{
    registerGuiBitmaps();
    GuiPopupMail::setReceiver(processId);
    auto* process = new GuiProcess(processId, table, keyMap, displayName != nullptr ? displayName : "HelvikDisplay",
                                   systemMenus, -2, -1, 2);
    // Published after construction, so the getters do not obtain a half-built process through this
    // call.
    GuiInterface::setGuiProcess(process);
    return process;
}
