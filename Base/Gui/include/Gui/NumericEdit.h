// NumericEdit: the base of the numeric edits. Focused and idle it shows its
// value like a view in a sunken field. Enter (or the middle pointer button
// pressed and released) starts digit mode: every digit position is shown,
// the one under the cursor inverted; left and right move the cursor (it
// never rests on the point), up and down or the jog dial change the digit
// under it, Enter writes the item. Insert, "C" or "c" start typing a fresh
// number with the digit keys, "-" and "."; Enter writes it. Escape, or
// losing the focus, drops the edit and shows the item's value again. With
// write-each-step every step is written at once.
//
// A pointer press with the screen keyboard flag asks for the numeric screen
// keyboard menu (-29); where the program has none, the edit types in place.
#ifndef GUI_NUMERICEDIT_H
#define GUI_NUMERICEDIT_H

#include "Gui/NumberInputHandler.h"
#include "Gui/NumericBase.h"

class NumericEdit : public NumericBase {
public:
    static constexpr long kKeyboardMenuId = -29;

    NumericEdit(int requiredLevel, ZelProcessBase* owner, const DataBaseIdent& value, int x, int y, int digits,
                int decimals, int exponent, int qualifierItemId, int align, int font, bool inHtml);

    bool onJog(int clicks, double speed) override;
    void onMouseDown(int x, int y) override;
    bool handleKeyUp(int key) override;
    bool focusIn() override;
    void focusOut() override;
    void draw() override;
    bool handleKeyDown(int key) override;
    void beginTyping() override;
    void adjustSize() override;

    virtual void writeValue() = 0;
    virtual void increment(int steps) = 0;
    virtual void decrement(int steps) = 0;
    virtual void stepLeft() = 0;
    virtual void stepRight() = 0;
    virtual bool isNegative() = 0;
    virtual void resetStep() = 0;
    virtual void clearValue() = 0;
    virtual void toggleSign() = 0;
    virtual void setFromNumber(double x) = 0;
    virtual void typeDigit(int digit);
    virtual void typeBackspace();
    virtual void typePoint() { m_input.addPoint(); }

    void cursorLeft();
    void cursorRight();
    void setUseScreenKeyboard(bool on) { m_useScreenKeyboard = on; }
    void setWriteOnChange(bool on) { m_writeOnChange = on; }
    bool isTyping() const { return m_typing; }
    int getCursor() const { return m_cursor; }

protected:
    void commit();

    bool m_jogPressedInEdit = false;
    bool m_movedWhilePressed = false;
    bool m_jogButtonDown = false;
    bool m_writeOnChange = false;
    bool m_typing = false;
    NumberInputHandler m_input;
    bool m_useScreenKeyboard = false;

private:
    void stepped();
    void drawEditing(int left);
};

#endif
