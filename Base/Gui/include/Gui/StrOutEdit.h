// StrOutEdit: edits the text of an 8-bit (code page 1252) or 16-bit string
// item in place. Enter starts editing with the cursor on a trailing blank
// cell after the text; characters overwrite, or insert after the insert
// key, up to the maximum length; left, right, home, end, backspace and
// delete move and erase; the characters shown always fit the field. Enter
// writes the text without the trailing cell; Escape or losing the focus
// shows the item's text again without writing. A text with a character
// code page 1252 cannot hold is not written to an 8-bit item.
//
// With the screen keyboard flag, Enter and a press ask for the
// alphanumeric screen keyboard menu (-30); where the program has none the
// text is edited in place.
//
// PassPhraseEdit: the same, never showing its text: one "*" per character
// on the screen, an empty element in the HTML form.
#ifndef GUI_STROUTEDIT_H
#define GUI_STROUTEDIT_H

#include "Gui/StrOutView.h"

class StrOutEdit : public StrOutView {
public:
    static constexpr long kKeyboardMenuId = -30;

    StrOutEdit(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item, int x, int y, int maxLength,
               int qualifierItemId, int align, int font, bool inHtml);

    bool focusIn() override;
    void focusOut() override;
    void draw() override;
    bool handleKeyDown(int key) override;
    void onMouseDown(int x, int y) override;

    // Loads the text of another string item (none: -1), 8-bit or 16-bit,
    // and starts editing.
    void beginEdit(int itemId, bool insertMode);
    void openScreenKeyboard();
    void setUseScreenKeyboard(bool on) { m_useScreenKeyboard = on; }
    void setMaxLength(int length) { m_maxLength = length; }
    bool isEditing() const { return m_editing; }
    bool isInsertMode() const { return m_insertMode; }
    int getCursor() const { return m_cursor; }
    int getFirstVisible() const { return m_firstVisible; }
    int getLastVisible() const { return m_lastVisible; }

protected:
    void startEditing(bool insertMode);
    void commit();
    void typeCharacter(char16_t c);
    void moveCursor(int delta, bool refit);
    void fitFromFirst();
    void fitToLast();
    int charWidth(long i);

    bool m_editing = false;
    bool m_insertMode = false;
    int m_maxLength;
    int m_cursor = 0;
    int m_firstVisible = 0;
    int m_lastVisible = 1;
    bool m_useScreenKeyboard = false;
};

class PassPhraseEdit : public StrOutEdit {
public:
    using StrOutEdit::StrOutEdit;

    void draw() override;
    bool produceHtml(ZelString& out, int context) override;
};

#endif
