// Button: the push-button face of the menus: a raised box, sunken while
// focused or held (and enabled), with an optional bitmap and a caption (a
// string-table text fetched at each draw, or a literal text). A caption that
// does not fit on one line is broken after blanks and ". _ - : ; ,"; one
// that cannot be broken, or lines that do not fit the height, end in " >>"
// and are reported as failed checks carrying the button's name. A plain
// button acts on no key; its subclasses do.
#ifndef GUI_BUTTON_H
#define GUI_BUTTON_H

#include <vector>

#include "Gui/GuiControl.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"

class Button : public GuiControl {
public:
    // A bitmap face without caption.
    Button(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height, int bitmapId,
           bool inHtml);
    // A caption from the string table (textId -1: none).
    Button(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height, int textId, int font,
           bool inHtml);
    // A literal caption.
    Button(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height, const ZelStringUC& text,
           int font, bool inHtml);

    void prepare() override;
    bool focusIn() override;
    void focusOut() override;
    void draw() override;
    bool onActivate() override { return true; }

    void setBitmap(int bitmapId) { m_bitmapId = bitmapId; }
    void setBitmapAlignment(int hAlign, int vAlign);
    void setPressedColor(int color) { m_pressedColor = color; }
    bool hasCaption() const { return m_textId != -1 || m_hasLiteralText; }
    // The caption lines of the last draw.
    const std::vector<ZelStringUC>& getCaptionLines() const { return m_lines; }

protected:
    // The caption as drawn: fetched from the string table when it has an id.
    const ZelStringUC& caption();

    bool m_pressed = false;
    int m_bitmapId = 0;
    ZelStringUC m_text;
    int m_textId = -1;
    bool m_hasLiteralText = false;
    ZelStringUC m_breakChars;
    ZelString m_name;
    int m_pressedColor = 4;
    int m_bitmapVAlign = 0;
    int m_bitmapHAlign = 0;

private:
    void drawCaption(int left, int width);
    void breakCaption(int width, std::vector<ZelStringUC>& lines);
    bool isBreakChar(char16_t c) const;
    void reportName();

    std::vector<ZelStringUC> m_lines;
};

#endif
