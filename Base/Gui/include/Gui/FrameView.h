// FrameView: an etched frame around a box; in the HTML form a bordered box.
#ifndef GUI_FRAMEVIEW_H
#define GUI_FRAMEVIEW_H

#include "Gui/GuiControl.h"

class FrameView : public GuiControl {
public:
    FrameView(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height, bool inHtml)
        : GuiControl(requiredLevel, process, x, y, width, height, inHtml)
    {
    }

    void draw() override;
    bool produceHtml(ZelString& out, int context) override;
    bool onActivate() override { return true; }
};

#endif
