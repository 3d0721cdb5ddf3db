// GuiInterface: the process-wide access point to the one GUI process, its
// menu handler and its key map. Asking for them before a GUI process is
// registered throws the framework's not-null failure ("m_pGuiProcess").
#ifndef GUI_GUIINTERFACE_H
#define GUI_GUIINTERFACE_H

class GuiProcess;
class IGfxKeyMap;
class IGuiTable;
class MenuHandler;

class GuiInterface {
public:
    static GuiInterface* instance();
    static void setGuiProcess(GuiProcess* process);
    static MenuHandler* getMenuHandler();
    // Whether a GUI process is registered (asking for none is no failure).
    static bool hasGuiProcess();
    static IGfxKeyMap* getKeyMap();

private:
    GuiProcess* m_pGuiProcess = nullptr;
};

// Registers the GUI bitmaps, makes the process id the receiver of the GUI's
// popups (GuiPopupMail), creates the GUI process (held until the OS shell
// starts its processes, the window titled displayName, "HelvikDisplay" when
// none) with the menu table and the key map, and registers it with
// GuiInterface. With systemMenus the menu
// handler builds the system menu tree before the table's menus.
GuiProcess* createGuiProcess(int processId, IGuiTable* table, IGfxKeyMap* keyMap, const char* displayName,
                             bool systemMenus = false);

#endif
