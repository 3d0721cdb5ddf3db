// GuiTableStore: what a GUI table (IGuiTable.h) keeps of what it builds, to
// the end of the table: its menus, each entered in the menu handler, and
// its controls, each added to its menu or placed by the table itself.
#ifndef GUI_GUITABLESTORE_H
#define GUI_GUITABLESTORE_H

#include <memory>
#include <utility>
#include <vector>

#include "Gui/GuiControl.h"
#include "Gui/Menu.h"
#include "Gui/MenuHandler.h"

class GuiTableStore {
protected:
    // A control of the menu.
    template <class T, class... Args>
    T* add(Menu* menu, Args&&... args)
    {
        T* control = make<T>(std::forward<Args>(args)...);
        menu->addControl(control);
        return control;
    }
    // A control that the table places itself.
    template <class T, class... Args>
    T* make(Args&&... args)
    {
        return keep(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T* keep(std::unique_ptr<T> control)
    {
        T* raw = control.get();
        m_controls.push_back(std::move(control));
        return raw;
    }
    // The menu, entered in the handler.
    template <class T>
    T* enterMenu(std::unique_ptr<T> menu, MenuHandler& handler)
    {
        T* raw = menu.get();
        m_menus.push_back(std::move(menu));
        handler.addMenu(raw);
        return raw;
    }

private:
    std::vector<std::unique_ptr<Menu>> m_menus;
    std::vector<std::unique_ptr<GuiControl>> m_controls;
};

#endif
