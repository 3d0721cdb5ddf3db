// AlphaNumericKeyboard: the 11 x 5 screen keyboard of the text keyboard
// menu, with three layouts: 0 lower case, 1 upper case, 2 digits. On a GUI
// area below 800 x 600 the keys are compact: 30 x 30, 4 apart, so the
// keyboard measures 370 x 166.
//
//     row 0   (columns 0..7 left to the menu)          <-  ->  backspace
//     row 1   a b c d e f g h i ( )        digits: 9 blanks ( )
//     row 2   j k l m n o p q r * :                9 blanks * :
//     row 3   s t u v w x y z blank blank 123      1..9 0 abc
//     row 4   Esc Caps , . [space x3] / - [Ok x2]  (no Caps in digits)
//
// "Caps" is a lock: it toggles between the letter layouts (from digits it
// goes to lower case); "123" selects digits, "abc" lower case. They only
// write the layout item; the container follows it without re-activating
// the menu, so the typed text survives.
#ifndef GUI_ALPHANUMERICKEYBOARD_H
#define GUI_ALPHANUMERICKEYBOARD_H

#include "Gui/ScreenKeyboard.h"

class AlphaNumericKeyboard : public ScreenKeyboard {
public:
    AlphaNumericKeyboard(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& layoutIdent, int x, int y,
                         int width, int height, bool inHtml);

    void buildLayouts() override;
    void toggleCaps() override;
    void selectDigitsLayout();
    void selectLettersLayout();

    bool isCompact() const { return m_compact; }

private:
    void buildLayout(int number);
    void writeLayout(std::int32_t number);

    bool m_compact = false;
    DataBaseIdent m_layoutItem;
};

#endif
