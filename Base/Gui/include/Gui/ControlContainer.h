// ControlContainer: a control that holds child controls placed relative to
// its own position. Children become absolute when added, move with the
// container, take its colour (by default its background, or the colour its
// colour limits give for the value of its main item), are drawn over its
// filled rounded box into the back buffer, and are added to and removed
// from every menu the container belongs to. It takes no focus itself and
// owns neither its children nor its menus.
//
//     ControlContainer panel(1, process, 100, 50, 200, 100, false);
//     panel.addChild(&label);       // label at (10, 5) is now at (110, 55)
//     menu.addControl(&panel);      // the label is on the menu too
#ifndef GUI_CONTROLCONTAINER_H
#define GUI_CONTROLCONTAINER_H

#include <vector>

#include "Gui/ColorLimits.h"
#include "Gui/GuiControl.h"

class GuiControlLayout;

class ControlContainer : public GuiControl {
public:
    ControlContainer(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height, bool inHtml);
    // Coloured by the value of a long, float or bool item through the
    // colour limits.
    ControlContainer(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& value, int x, int y, int width,
                     int height, bool inHtml);

    void attachMenu(Menu* menu) override;
    void detachMenu(Menu* menu) override;
    bool onMoveY(int y) override;
    bool onMoveX(int x) override;
    void prepare() override;
    void onValueChanged() override;
    void draw() override;
    bool onActivate() override { return true; }
    bool focusIn() override { return false; }
    void focusOut() override {}
    bool handleKeyDown(int) override { return false; }

    virtual void addChild(GuiControl* child);
    virtual void addInitialChild(GuiControl* child);

    // The layout's controls as children, its initial-focus control first in
    // the menus' focus.
    void addLayout(const GuiControlLayout& layout);
    // Every child leaves the container and its menus, relative again.
    void removeAllChildren();
    // The container's show condition, which its children (those added later
    // too) share: they are shown only with it.
    void setShowCondition(const DataBaseIdent& item, int expected, bool equal);
    void setShowCondition(const DataBaseIdent& item, bool equal) { setShowCondition(item, 1, equal); }
    // The default colour; with a main item, the colour its limits give.
    void setColor(int color);
    ColorLimits& getColorLimits() { return m_colorLimits; }
    const std::vector<GuiControl*>& getChildren() const { return m_children; }
    int getChildColor() const { return m_childColor; }

protected:
    void addToMenus(GuiControl* child, bool initial);
    // The menu list alone, without adding or removing children.
    void rememberMenu(Menu* menu);
    void forgetMenu(Menu* menu);

private:
    void place(GuiControl* child);
    void readValue();
    void applyColor(int color);

    ColorLimits m_colorLimits;
    std::vector<Menu*> m_menus;
    std::vector<GuiControl*> m_children;
    int m_childColor;
    double m_value = 0.0;
    bool m_childrenConditioned = false;
};

#endif
