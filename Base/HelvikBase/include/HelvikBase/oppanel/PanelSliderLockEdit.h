// PanelSliderLockEdit: the padlock between two lever axes of a panel view
// (the operator panel's and the operator unit's): a select key (-2 or -23)
// toggles the lock, and it is drawn closed while locked. How the locked axes
// follow each other is the panel's own (onUpdateRequest).
#ifndef HELVIKBASE_OPPANEL_PANELSLIDERLOCKEDIT_H
#define HELVIKBASE_OPPANEL_PANELSLIDERLOCKEDIT_H

#include "Gui/GuiControl.h"

class ISimLeverAxis;

// The select keys of the panel views.
bool isPanelSelectKey(int key);

class PanelSliderLockEdit : public GuiControl {
public:
    bool handleKeyDown(int key) override;
    void draw() override;
    bool onActivate() override { return true; }

    bool isLocked() const { return m_locked; }

protected:
    // Centred on x.
    PanelSliderLockEdit(int requiredLevel, ZelProcessBase* process, int x, int y, ISimLeverAxis* first,
                        ISimLeverAxis* second);

    ISimLeverAxis* m_first;
    ISimLeverAxis* m_second;

private:
    bool m_locked = false;
};

#endif
