// BmpView: shows a bitmap of the bitmap table, fixed or the id a long item
// holds (read when shown and at each refresh); id 0 draws nothing. Its size
// is the bitmap's. In the HTML form an image element naming the GIF file
// of the id, a minus sign written as the letter n:
//
//     id -12  ->  <IMG SRC="n12.gif" BORDER="0"  style= "...">
#ifndef GUI_BMPVIEW_H
#define GUI_BMPVIEW_H

#include "Gui/GuiControl.h"

class BmpView : public GuiControl {
public:
    BmpView(int requiredLevel, ZelProcessBase* process, int bitmapId, int x, int y, bool inHtml);
    BmpView(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item, int x, int y, int width,
            int height, int qualifierItemId, bool inHtml);

    bool produceHtml(ZelString& out, int context) override;
    void onValueChanged() override;
    bool onActivate() override;
    void draw() override;

    void setTransparentDraw(bool on) { m_drawTransparent = on; }
    int getBitmapId() const { return m_bitmapId; }

private:
    void readBitmapId();
    void takeBitmapSize();

    int m_bitmapId;
    bool m_drawTransparent = true;
};

#endif
