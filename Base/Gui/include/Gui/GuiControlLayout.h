// GuiControlLayout: the base of the layouts that place groups of controls;
// a menu that takes its controls gives the focus first to the control at
// the initial-focus position (-1: none).
#ifndef GUI_GUICONTROLLAYOUT_H
#define GUI_GUICONTROLLAYOUT_H

#include <vector>

class GuiControl;

class GuiControlLayout {
public:
    GuiControlLayout(int originX, int originY) : m_originX(originX), m_originY(originY) {}
    virtual ~GuiControlLayout() = default;
    virtual const std::vector<GuiControl*>& getControls() const { return m_controls; }
    int getInitialFocus() const { return m_initialFocus; }

protected:
    std::vector<GuiControl*> m_controls;
    int m_originX;
    int m_originY;
    int m_initialFocus = -1;
};

#endif
