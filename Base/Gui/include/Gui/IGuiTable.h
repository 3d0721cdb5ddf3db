// IGuiTable: a menu table. Its build creates the menus and menu trees,
// pushes each tree's root menu and registers them with the handler.
#ifndef GUI_IGUITABLE_H
#define GUI_IGUITABLE_H

class MenuHandler;
class ZelProcessBase;

class IGuiTable {
public:
    virtual ~IGuiTable() = default;
    virtual void build(ZelProcessBase* process, MenuHandler* handler) = 0;
};

#endif
