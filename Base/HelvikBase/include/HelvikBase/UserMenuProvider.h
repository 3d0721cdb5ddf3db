// UserMenuProvider: extra menus of a start-up, built by the simulator's
// menu table under menu 7000 after the main menu's entries.
#ifndef HELVIKBASE_USERMENUPROVIDER_H
#define HELVIKBASE_USERMENUPROVIDER_H

class MenuHandler;
class ZelProcessBase;

class UserMenuProvider {
public:
    virtual void build(ZelProcessBase* process) = 0;
    virtual void setMenuHandler(MenuHandler* handler) = 0;
    virtual void setProcess(ZelProcessBase* process) = 0;
    virtual ~UserMenuProvider() = default;
};

#endif
