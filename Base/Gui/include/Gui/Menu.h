// Menu: one page of the GUI: an ordered array of controls, one of them
// focused, drawn over the whole GUI area or as a popup box (300 x 200 at
// (170, 96), or 640 x 480 at (0, 0) when large) over the page below. The
// menu handler makes one menu current at a time; only it is painted and
// gets input. Menus do not own their controls.
//
// Keys are GUI key codes: -2 Enter (also a pointer press), -3 Escape, -4
// up, -5 down, -6 left, -7 right. Pointer actions: 0 press, 1 release, 2
// drag, 3 double click (4..7 the GUI process turns into jog and key -23).
// A press goes to the control under the pointer, which takes the focus; its
// release and its drags go to the focused control wherever the pointer is.
#ifndef GUI_MENU_H
#define GUI_MENU_H

#include <vector>

#include "Gui/HtmlFormatter.h"
#include "ZelGeneral/database/DataBaseIdent.h"

class GuiControl;
class GuiControlLayout;
class StatusBarView;
class ZelProcessBase;

class Menu : public HtmlProducer {
public:
    // escapeIdent: a bool item; while it reads false Escape keeps the menu
    // open, while it reads true Escape leaves it (id -1: Escape leaves).
    Menu(long id, ZelProcessBase* process, bool popup, bool showStatusBar, const DataBaseIdent& escapeIdent,
         bool modal);
    ~Menu() override;

    // The number of control slots of the menus built afterwards (150);
    // refused once a menu exists.
    static void setMaxControls(int count);
    static int getMaxControls();
    // The status bar shared by the menus with the status-bar flag, made by
    // the first menu (none before).
    static StatusBarView* getStatusBar();
    static int getPopupWidth();
    static int getPopupHeight();

    bool produceHtml(ZelString& out, int context) override;
    virtual void addControls(const GuiControlLayout& layout);
    virtual void deactivate();
    virtual void addControl(GuiControl* control);
    virtual void paint();
    virtual bool handleKey(int key, bool up);
    virtual bool moveFocus(int steps);
    virtual void onActivate() {}
    virtual void onDeactivate() {}
    virtual bool navigate(int key);
    virtual void onBuild() {}

    void addInitialControl(GuiControl* control);
    void removeControl(GuiControl* control);
    void focusControl(GuiControl* control);
    void setInitialControl(GuiControl* control);
    void build();
    void activate(bool useInitial);
    void invalidate();
    bool jog(int clicks);
    void handleMouse(int x, int y, int action);
    void onDataBaseChange(const DataBaseIdent& changed);
    void changeIndex(int index, int moduleType);
    void rebindDataBase(int index, int moduleType);
    void onUpdateRequest(int timerId);

    long getId() const { return m_id; }
    bool isPopup() const { return m_popup; }
    bool isModal() const { return m_modal; }
    int getMinRequiredLevel() const;
    void setIndexIdent(const DataBaseIdent& ident) { m_indexIdent = ident; }
    void setLargePopup() { m_largePopup = true; }
    void setBuffered(bool buffered) { m_buffered = buffered; }
    void setBackColor(int color) { m_backColor = color; }
    int getControlCount() const { return static_cast<int>(m_controls.size()); }
    GuiControl* getControl(int position) const;
    GuiControl* getFocusedControl() const;
    int getFocusIndex() const { return m_focusIndex; }

private:
    int positionOf(const GuiControl* control) const;
    bool anyIndexedBinding() const;
    void repairFocus();
    void focusFirstTaker();

    int m_backColor = 1;
    bool m_buffered = false;
    bool m_largePopup = false;
    int m_initialFocus = -1;
    bool m_modal;
    DataBaseIdent m_indexIdent;
    ZelProcessBase* m_process;
    DataBaseIdent m_escapeIdent;
    bool m_showStatusBar;
    bool m_popup;
    bool m_backgroundPainted = false;
    std::vector<GuiControl*> m_controls;
    int m_slots;
    int m_focusIndex = 0;
    bool m_statusBarPressed = false;
    long m_id;
};

#endif
