// StrBaseView: the base of the controls that show one 16-bit text of their
// own, in one line (the width follows the text) or wrapped at a fixed
// width: lines break after a blank where one fits, else in halves, and hold
// at least one character. Subclasses say where the text comes from. Views
// take no focus. In the HTML form a heading element with the text.
#ifndef GUI_STRBASEVIEW_H
#define GUI_STRBASEVIEW_H

#include "Gui/GuiControl.h"
#include "ZelBasic/ZelStringUC.h"

class StrBaseView : public GuiControl {
public:
    StrBaseView(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item, int x, int y,
                int qualifierItemId, int align, int font, bool inHtml);

    bool produceHtml(ZelString& out, int context) override;
    void onValueChanged() override;
    bool onActivate() override;
    void draw() override;

    virtual void setWrapWidth(int width);
    // A one-line text wider than width is drawn shortened to fit it, with
    // the mark "…" where characters are left out: at its end, or, when
    // keepEnd is set, in its middle, so that texts that differ only in
    // their ends stay told apart. 0 lets the text take its own width.
    void setFitWidth(int width, bool keepEnd);
    virtual void updateText() = 0;
    virtual void refreshText() {}
    virtual void drawWrapped(int start, int y);

    const ZelStringUC& getText() const { return m_text; }

protected:
    bool m_wrap = false;
    int m_fitWidth = 0;
    bool m_fitKeepsEnd = false;
    ZelStringUC m_text;
};

// Draws text from start wrapped at width from (x, y) down; height grows by
// a line for every line after the first.
void drawWrappedText(const ZelStringUC& text, long start, int x, int y, int width, int& height);
// The text shortened with the mark "…" to fit width in the current font
// (the text itself when it fits): cut at its end, or in its middle when
// keepEnd is set.
ZelStringUC fittedText(const ZelStringUC& text, int width, bool keepEnd);
// The 16-bit units of a text for the drawing layer.
const std::uint16_t* textUnits(const ZelStringUC& text);

#endif
