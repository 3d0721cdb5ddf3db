#include "Gui/MenuHandler.h"

#include <atomic>

#include "Gui/BaseGuiTable.h"
#include "Gui/IGuiTable.h"
#include "Gui/Menu.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char* const kHandlerFile = "Base/Gui/Source/Gui/MenuHandler";
std::atomic<bool> g_pointerInput{false};

}  // namespace

MenuCaptureList& MenuCaptureList::instance()
{
    static MenuCaptureList s_list;
    return s_list;
}

void setPointerInputEnabled(bool enabled) { g_pointerInput = enabled; }
bool isPointerInputEnabled() { return g_pointerInput; }

MenuHandler::MenuHandler(ZelProcessBase* process, IGuiTable* guiTable, bool withSystemMenus,
                         const DataBaseIdent& indexIdent)
    : m_indexIdent(indexIdent), m_guiTable(guiTable)
{
    m_menus.reserve(kMaxMenus);
    m_trees.reserve(kMaxTrees);
    if (withSystemMenus) {
        m_systemTable = std::make_unique<BaseGuiTable>();
        m_systemTable->build(process, this);
    }
    if (m_guiTable != nullptr) {
        m_guiTable->build(process, this);
    }
    selectTree(-1, 0);
    for (Menu* menu : m_menus) {
        menu->build();
    }
}

MenuHandler::~MenuHandler() = default;

void MenuHandler::addTree(MenuTree* tree)
{
    if (static_cast<int>(m_trees.size()) >= kMaxTrees) {
        DebugInfo::reportAssert(kHandlerFile, 137);
        return;
    }
    m_trees.push_back(tree);
}

int MenuHandler::addMenu(Menu* menu)
{
    if (static_cast<int>(m_menus.size()) >= kMaxMenus) {
        DebugInfo::reportAssert(kHandlerFile, 150);
        return -1;
    }
    menu->setIndexIdent(m_indexIdent);
    m_menus.push_back(menu);
    return static_cast<int>(m_menus.size()) - 1;
}

void MenuHandler::start()
{
    m_active = true;
    if (m_currentMenu != nullptr) {
        m_currentMenu->activate(true);
        m_currentMenu->paint();
    }
}

Menu* MenuHandler::findMenu(long id)
{
    for (Menu* menu : m_menus) {
        if (menu->getId() == id) {
            return menu;
        }
    }
    DebugInfo::reportAssertValue(kHandlerFile, 363, static_cast<std::int32_t>(id));
    return nullptr;
}

bool MenuHandler::hasMenu(long id) const
{
    for (const Menu* menu : m_menus) {
        if (menu->getId() == id) {
            return true;
        }
    }
    return false;
}

MenuTree* MenuHandler::lookupTree(long id) const
{
    for (MenuTree* tree : m_trees) {
        if (tree->getId() == id) {
            return tree;
        }
    }
    return nullptr;
}

MenuTree* MenuHandler::findTree(long id)
{
    MenuTree* tree = lookupTree(id);
    if (tree == nullptr) {
        DebugInfo::reportAssert(kHandlerFile, 379);
    }
    return tree;
}

Menu* MenuHandler::currentMenu()
{
    if (m_currentMenu == nullptr) {
        DebugInfo::reportAssert(kHandlerFile, 392);
    }
    return m_currentMenu;
}

void MenuHandler::showMenu(long id)
{
    Menu* menu = nullptr;
    for (Menu* candidate : m_menus) {
        if (candidate->getId() == id) {
            menu = candidate;
            break;
        }
    }
    if (menu == nullptr) {
        DebugInfo::reportAssertValue(kHandlerFile, 211, static_cast<std::int32_t>(id));
        return;
    }
    // A full-screen page never opens over a popup: the popup stays current.
    const bool overPopup = m_currentMenu != nullptr && m_currentMenu->isPopup() && !menu->isPopup();
    if (!overPopup && m_currentTree != nullptr) {
        if (m_active && m_currentMenu != nullptr) {
            m_currentMenu->deactivate();
        }
        m_currentTree->stack().push(menu);
        m_currentMenu = m_currentTree->stack().top();
    }
    if (m_active && m_currentMenu != nullptr) {
        m_currentMenu->activate(true);
        m_currentMenu->paint();
    }
}

void MenuHandler::back()
{
    if (!m_active || m_currentTree == nullptr || m_currentTree->stack().isAtRoot() ||
        m_currentTree->stack().depth() == 0) {
        return;
    }
    if (m_currentMenu != nullptr) {
        m_currentMenu->deactivate();
    }
    m_currentTree->stack().pop();
    m_currentMenu = m_currentTree->stack().top();
    if (m_currentMenu != nullptr) {
        m_currentMenu->activate(false);
        m_currentMenu->paint();
    }
}

void MenuHandler::handleKey(int key, bool up)
{
    Menu* menu = m_currentMenu;
    if (menu != nullptr && menu->handleKey(key, up)) {
        return;
    }
    if (key == -3 && !up) {
        if (m_currentTree != nullptr && m_currentTree->stack().isAtRoot()) {
            selectTree(-1, m_lastMode);
        } else {
            back();
        }
    }
}

void MenuHandler::handleMouse(int x, int y, int action)
{
    if (isPointerInputEnabled() && m_currentMenu != nullptr) {
        m_currentMenu->handleMouse(x, y, action);
    }
}

void MenuHandler::jog(int clicks)
{
    if (m_currentMenu != nullptr) {
        m_currentMenu->jog(clicks);
    }
}

void MenuHandler::onDataBaseChange(const DataBaseIdent& changed)
{
    if (m_currentMenu != nullptr) {
        m_currentMenu->onDataBaseChange(changed);
    }
}

void MenuHandler::refresh()
{
    selectTree(m_lastTreeId, 5);
}

void MenuHandler::selectTree(long treeId, int mode)
{
    m_lastMode = mode;
    long target = treeId;
    bool reset = false;
    const bool current = m_currentTree != nullptr && m_currentTree->getId() == treeId;
    if (m_currentTree == nullptr) {
        target = treeId;
    } else if (!current) {
        reset = treeId == -1 ? mode == 4 : (mode == 2 || mode == 3 || mode == 4);
    } else if (treeId == -1) {
        return;
    } else {
        const bool atRoot = m_currentTree->stack().isAtRoot();
        switch (mode) {
        case 0:
        case 5:
            target = -1;
            break;
        case 1:
        case 2:
            target = atRoot ? -1 : treeId;
            reset = !atRoot;
            break;
        case 3:
            if (atRoot) {
                return;
            }
            reset = true;
            break;
        case 4:
            target = -1;
            reset = true;
            break;
        default:
            DebugInfo::reportAssert(kHandlerFile, 277);
            break;
        }
    }
    if (m_currentTree != nullptr && m_currentMenu != nullptr && m_currentMenu->isPopup()) {
        return;  // trees do not change under a popup
    }
    MenuTree* tree = lookupTree(target);
    if (tree == nullptr) {
        DebugInfo::reportAssert(kHandlerFile, 379);
        DebugInfo::reportAssertValue(kHandlerFile, 346, static_cast<std::int32_t>(target));
        return;
    }
    if (m_active && m_currentMenu != nullptr) {
        m_currentMenu->deactivate();
    }
    m_currentTree = tree;
    if (target != -1) {
        m_lastTreeId = target;
    }
    if (reset) {
        tree->stack().resetToRoot();
    }
    m_currentMenu = tree->stack().top();
    if (m_currentMenu != nullptr && m_active) {
        m_currentMenu->activate(mode != 5);
        m_currentMenu->paint();
    }
}

void MenuHandler::captureMenus()
{
    MenuCaptureList& list = MenuCaptureList::instance();
    list.items.assign(m_menus.size(), MenuCaptureItem());
    for (std::size_t i = 0; i < m_menus.size(); ++i) {
        list.items[i].menuId = m_menus[i]->getId();
        list.items[i].minRequiredLevel = m_menus[i]->getMinRequiredLevel();
        list.items[i].isPopup = m_menus[i]->isPopup();
    }
    list.changed = true;
}
