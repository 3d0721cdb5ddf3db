// GuiProcess: the one process that owns the display. It starts the drawing
// layer's window, keeps the menu handler, and runs every reaction to keys,
// pointer actions, paint requests, display commands, menu mails, update
// ticks (every 250 ms) and database changes on its own thread; the window
// thread and every other thread only post mails to it.
//
// Mails handled: -1 timer (word -2 the logout time-out, others the update
// tick), -20 database change, -21 unit database connected, -102 key, -103
// menu, -104 menu tree, -106 paint, -113 event report, -115 popup request,
// -119 command button, -130 menu capture, -133 pointer action, -136
// status-bar symbol, -137 text of the text map, -146 screen keyboard, -147
// event information, -150 refresh, -160 display command; -117, -118, -154
// and -155 (event-log entries, no log view attached) are taken without
// effect; any other id is a failed check (line 821) and the loop goes on. While the current menu is modal the next mail
// comes from the mailbox and popup requests are held (GuiPopups);
// otherwise a held request comes first. Every second the number of mails
// waiting in the mailbox is written to item -100110. When "GuiPLog.req"
// exists on disk 2 at start, the ids of the mails handled are written to
// "GuiPLog<n>.txt" there in steps of 11, one "%ld" and CR LF each.
#ifndef GUI_GUIPROCESS_H
#define GUI_GUIPROCESS_H

#include <memory>
#include <string>
#include <vector>

#include "Gfx/GuiProcessBase.h"
#include "Gfx/IMouseActionListener.h"
#include "Gui/GfxWrapper.h"
#include "Gui/GuiPopups.h"
#include "ZelGeneral/process/ZelProcess.h"

class IGfxKeyMap;
class IGuiTable;
class MenuHandler;
class ProcessIdent;
class ScreenKeyboardMail;
class ZelMail;
class ZelTimer;

class GuiProcess : public GuiProcessBase, public IMouseActionListener, public ZelProcess {
public:
    static constexpr ProcessSetup kSetup{TaskPriority::kGuiProcess, StackSize{32768}, MailboxSize{700}};

    // Created held with the other processes; the OS shell's start releases
    // it and its update timer. encoderItemId -1: no
    // encoder (pointer wheel and middle button then only reach the menus);
    // otherwise the process subscribes the item, and each change of its
    // value divided by encoderDivisor moves the current menu by the
    // difference.
    GuiProcess(int processId, IGuiTable* table, IGfxKeyMap* keyMap, const char* title, bool systemMenus,
               int captureReceiver, int encoderItemId, int encoderDivisor);
    ~GuiProcess() override;

    void captureMenus() override;
    void requestPaint() override;
    void customMail(int command) override;
    void onMouseAction(int x, int y, int action) override;

    void run() override;

    MenuHandler* getMenuHandler() const { return m_menuHandler.get(); }
    IGfxKeyMap* getKeyMap() const { return m_keyMap; }
    // The font directory: "app/fonts" on the application disk.
    static std::string getFontDirectory();

private:
    void dispatch(ZelMail& mail);
    void logMailId(std::int32_t id);
    void onTimer(std::int32_t timerId);
    // A unit's owner (-29) marks the unit allocated in the status bar and,
    // when this module holds it, becomes the unit shown (-100004); the unit
    // shown, the dimming, the access-level labels and the encoder item act
    // on the display; every change then reaches the current menu.
    void onDataBaseChange(ZelMail& mail);
    // A unit's database connected: the current menu's controls bind to its
    // index and module type (-1 when the module information does not know
    // them).
    void onModuleStatus(ZelMail& mail);
    // Keys, menu trees and command buttons restart the access-level
    // handler's logout time-out; when it passes, the handler logs out.
    void restartLogoutTimer();
    // With the system menus: the owner item -29 of every active boom unit
    // and the display's items -100004 (unit shown), -100100 (dimming) and
    // -100101 (access-level labels).
    void subscribeDisplayItems();
    void paintCurrentMenu();
    // Commands -50..-58 switch the access level (-50 level 0 ... -54 level
    // 8), only from this process's own buttons and never upwards; level 0
    // always. -63 closes the popup on top; any other command answers the
    // popup waiting for an answer, then closes it.
    void onCommandButton(std::int32_t command, const ProcessIdent& sender);
    static std::int32_t levelOfCommand(std::int32_t command);
    // Writes the request into the keyboard items and shows the keyboard.
    void onScreenKeyboard(const ScreenKeyboardMail& request);
    // An event report: its status-bar symbol and the popup it asks for
    // (GuiEventReports), which comes back to this process as a request.
    void onEventReport(ZelMail& mail);
    // Shows a popup request, or holds it while a modal menu is shown.
    void onPopupRequest(ZelMail& mail);
    bool currentMenuIsModal();

    IGuiTable* m_table;
    IGfxKeyMap* m_keyMap;
    bool m_systemMenus;
    int m_captureReceiver;
    int m_encoderItemId;
    int m_encoderDivisor;
    int m_encoderQuotient = 0;
    bool m_toggle = false;
    GfxWrapper m_wrapper;
    std::unique_ptr<ZelTimer> m_logoutTimer;
    std::unique_ptr<ZelTimer> m_tickTimer;
    std::unique_ptr<MenuHandler> m_menuHandler;
    GuiPopups m_popups;
    bool m_logging = false;
    std::string m_logPath;
    std::vector<std::int32_t> m_loggedIds;
};

#endif
