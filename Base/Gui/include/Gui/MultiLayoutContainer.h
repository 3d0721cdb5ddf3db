// MultiLayoutContainer: a container of numbered layouts (0, 1, 2 ... in the
// order registered, at most 30) that shows the children of one of them; the
// number shown follows a long item. A switch remembers the focused control
// of the layout left and gives the focus back when that layout returns. A
// number that was never registered is a failed check and nothing changes.
#ifndef GUI_MULTILAYOUTCONTAINER_H
#define GUI_MULTILAYOUTCONTAINER_H

#include "Gui/ControlContainer.h"
#include "ZelBasic/ZelMap.h"

class MultiLayoutContainer : public ControlContainer {
public:
    static constexpr long kCapacity = 30;

    MultiLayoutContainer(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& layoutIdent, int x, int y,
                         int width, int height, bool inHtml);

    void attachMenu(Menu* menu) override;
    void detachMenu(Menu* menu) override;
    void onBindingChange(const DataBaseIdent& changed) override;
    void prepare() override;
    // Called before each switch.
    virtual void onLayoutSwitch(long, long) {}

    void registerLayout(GuiControlLayout* layout);
    // Shows layout number on the menu handler's current menu.
    void switchLayout(long number);
    // Without, a switch only invalidates the menu instead of deactivating
    // and re-activating it.
    void setReactivateOnSwitch(bool on) { m_reactivateOnSwitch = on; }
    long getCurrentLayout() const { return m_currentLayout; }

private:
    bool m_layoutShown = false;
    bool m_reactivateOnSwitch = true;
    long m_currentLayout = 0;
    long m_lastLayout = -1;
    ZelMap<long, GuiControlLayout*> m_layouts;
    ZelMap<long, GuiControl*> m_savedFocus;
    DataBaseIdent m_layoutIdent;
};

#endif
