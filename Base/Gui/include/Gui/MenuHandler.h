// MenuHandler: keeps every menu (at most 200) and menu tree (at most 30);
// the top menu of the current tree's stack is the current menu, the only one
// drawn and given keys, pointer actions, jog clicks, update ticks and
// database changes. Until start, menus are switched but not activated or
// painted. Runs on the GUI process's thread.
//
// selectTree (id, mode 0..5) with the tree that is current or not: another
// tree is selected (its stack cut to the root for mode 4, or 2..4 when it
// is not the home tree -1); the current tree selected again goes home
// (modes 0, 4, 5; 1 and 2 at the root), to its root (1 and 2 above the
// root, 3) or stays (3 at the root). Mode 5 keeps the focus.
#ifndef GUI_MENUHANDLER_H
#define GUI_MENUHANDLER_H

#include <atomic>
#include <memory>
#include <vector>

#include "Gui/MenuStack.h"
#include "ZelGeneral/database/DataBaseIdent.h"

class BaseGuiTable;
class IGuiTable;
class Menu;
class ZelProcessBase;

struct MenuCaptureItem {
    bool isPopup = false;
    long menuId = -1;
    long minRequiredLevel = -1;
};

// The menus as the last capture found them, and whether it has been filled:
// the GUI process's thread fills the items, then sets changed; a thread that
// has seen changed set reads the items, which stay until the next capture.
struct MenuCaptureList {
    static MenuCaptureList& instance();
    std::vector<MenuCaptureItem> items;
    std::atomic<bool> changed{false};
};

// Pointer actions reach the menus only once the program's start-up has
// enabled them.
void setPointerInputEnabled(bool enabled);
bool isPointerInputEnabled();

class MenuHandler {
public:
    static constexpr int kMaxMenus = 200;
    static constexpr int kMaxTrees = 30;

    // withSystemMenus builds the system menu tree first (BaseGuiTable); the
    // table's menus are built after it either way.
    MenuHandler(ZelProcessBase* process, IGuiTable* guiTable, bool withSystemMenus, const DataBaseIdent& indexIdent);
    virtual ~MenuHandler();

    virtual void handleMouse(int x, int y, int action);
    virtual void selectTree(long treeId, int mode);
    virtual void handleKey(int key, bool up);
    virtual void showMenu(long id);
    virtual void back();

    void addTree(MenuTree* tree);
    int addMenu(Menu* menu);
    static int getMaxMenus() { return kMaxMenus; }
    void start();
    void refresh();
    void jog(int clicks);
    void onDataBaseChange(const DataBaseIdent& changed);
    Menu* currentMenu();
    bool hasCurrentMenu() const { return m_currentMenu != nullptr; }
    Menu* findMenu(long id);
    // Whether a menu of the id is held, asked without a failed check.
    bool hasMenu(long id) const;
    MenuTree* findTree(long id);
    void captureMenus();
    bool isActive() const { return m_active; }
    int getMenuCount() const { return static_cast<int>(m_menus.size()); }
    Menu* getMenu(int position) const { return m_menus[static_cast<std::size_t>(position)]; }

private:
    MenuTree* lookupTree(long id) const;

    bool m_active = false;
    DataBaseIdent m_indexIdent;
    std::vector<MenuTree*> m_trees;
    std::vector<Menu*> m_menus;
    MenuTree* m_currentTree = nullptr;
    Menu* m_currentMenu = nullptr;
    IGuiTable* m_guiTable;
    std::unique_ptr<BaseGuiTable> m_systemTable;
    int m_lastMode = 0;
    long m_lastTreeId = 0;
};

#endif
