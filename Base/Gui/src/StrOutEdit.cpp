/*
 * Edits a string item in place or hands the edit to the screen keyboard. While editing, m_text
 * carries one extra blank that gives the cursor a cell behind the last character; commit strips it
 * and writes the item, whereas losing the focus drops the edit and reloads the text.
 * m_firstVisible and m_lastVisible bound the part that is drawn, and the fit methods have to run
 * after a change of text or cursor to keep this window inside the field. PassPhraseEdit shares the
 * editing but draws stars instead of the characters.
 */
#include "Gui/StrOutEdit.h"

#include "Gfx/Gfx.h"
#include "Gui/Cp1252.h"
#include "Gui/Draw.h"
#include "Gui/GuiMails.h"
#include "ZelBasic/DebugInfo.h"

namespace {
const char* const kStrOutEditFile = "Base/Gui/Source/Gui/StrOutEdit";
}  // namespace

StrOutEdit::StrOutEdit(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item, int x, int y,
                       int maxLength, int qualifierItemId, int align, int font, bool inHtml)
    : StrOutView(requiredLevel, process, item, x, y, qualifierItemId, align, font, inHtml), m_maxLength(maxLength)
{
    m_selectable = true;
    // One letter more than maxLength leaves room for the trailing blank: a limit of 10 measures 11
    // letters.
    std::string letters(static_cast<std::size_t>(maxLength + 1), 'O');
    selectFont(m_font);
    gfxGetTextExtent(letters.c_str(), static_cast<int>(letters.size()), &m_width, &m_height);
    m_width += 8;
    m_height += 4;
}

bool StrOutEdit::focusIn()
{
    m_focused = true;
    return true;
}

// Nothing is written to the item here, so an edit that was not committed is lost. updateText
// replaces the edit buffer with the stored value.
void StrOutEdit::focusOut()
{
    m_focused = false;
    m_editing = false;
    updateText();
    restoreEditBackColor();
}

// Measures in the font that is selected at the moment, so callers select m_font first.
int StrOutEdit::charWidth(long i)
{
    int w = 0;
    int h = 0;
    gfxGetTextExtentW(textUnits(m_text) + i, 1, &w, &h);
    return w;
}

// Keeps the left edge and drops characters on the right until the rest fits. With m_width 52,
// characters 10 wide and 8 of them from index 0, the sum falls from 80 to 50 and m_lastVisible
// becomes 4.
void StrOutEdit::fitFromFirst()
{
    selectFont(m_font);
    m_lastVisible = static_cast<int>(m_text.getLength()) - 1;
    int sum = 0;
    for (int i = m_firstVisible; i <= m_lastVisible; ++i) sum += charWidth(i);
    while (sum > m_width - 2 && m_lastVisible >= m_firstVisible) {
        sum -= charWidth(m_lastVisible);
        --m_lastVisible;
    }
}

// The mirror of fitFromFirst: the right edge stays and the left edge is worked out anew from index
// 0, so the window also opens to the left again when there is room.
void StrOutEdit::fitToLast()
{
    selectFont(m_font);
    m_firstVisible = 0;
    int sum = 0;
    for (int i = 0; i <= m_lastVisible; ++i) sum += charWidth(i);
    while (sum > m_width - 2 && m_firstVisible <= m_lastVisible) {
        sum -= charWidth(m_firstVisible);
        ++m_firstVisible;
    }
}

// Moving left shifts the window only when the cursor passes its left edge; otherwise the right
// edge follows the cursor. The caller keeps the cursor between 0 and the trailing blank, as no
// range is checked here.
void StrOutEdit::moveCursor(int delta, bool refit)
{
    m_cursor += delta;
    if (delta < 0) {
        if (m_cursor < m_firstVisible) m_firstVisible = m_cursor;
        fitFromFirst();
        return;
    }
    if (refit) fitFromFirst();
    if (m_cursor > m_lastVisible) m_lastVisible = m_cursor;
    fitToLast();
}

void StrOutEdit::startEditing(bool insertMode)
{
    // The blank becomes the cursor's cell. An empty text therefore starts as one blank with the
    // cursor at 0.
    m_text += ZelStringUC(u" ");
    m_cursor = static_cast<int>(m_text.getLength()) - 1;
    m_lastVisible = m_cursor;
    m_firstVisible = 0;
    fitToLast();
    m_editing = true;
    m_insertMode = insertMode;
}

// An itemId other than -1 supplies the starting text from another item, but commit still writes to
// m_valueIdent. With -1 the edit starts from the text already shown.
void StrOutEdit::beginEdit(int itemId, bool insertMode)
{
    if (itemId != -1) {
        readStringItem(DataBaseIdent::own(itemId), 375);
    }
    startEditing(insertMode);
}

void StrOutEdit::openScreenKeyboard()
{
    // The GUI process writes the request into the keyboard's items and opens
    // it; the field keeps its highlight until it loses the focus.
    if (!requestScreenKeyboard(kKeyboardMenuId, ScreenKeyboardMail(static_cast<std::int32_t>(kKeyboardMenuId),
                                                                   m_valueIdent.id, m_maxLength, -1, 0))) {
        // No keyboard menu in this program: the text is edited in place.
        startEditing(false);
    }
}

void StrOutEdit::onMouseDown(int, int)
{
    if (m_useScreenKeyboard) {
        openScreenKeyboard();
        redraw();
    }
}

void StrOutEdit::commit()
{
    // Cuts off the trailing blank added by startEditing, so it does not reach the item.
    ZelStringUC text = m_text.left(m_text.getLength() - 1);
    switch (m_valueType) {
    case DB_KIND_STRING: {
        ZelString narrow;
        if (narrowCp1252(text, narrow)) {
            m_db.setString(m_valueIdent, narrow);
        } else {
            // A character the code page cannot hold: the item keeps its text.
            DebugInfo::reportAssert(kStrOutEditFile, 263);
        }
        break;
    }
    case DB_KIND_STRING_UC: m_db.setStringUC(m_valueIdent, text); break;
    default: DebugInfo::reportAssertValue(kStrOutEditFile, 270, m_valueType); break;
    }
    // The edit ends even if the text was refused; updateText then brings back what the item holds.
    m_editing = false;
    updateText();
}

// Typing stops once the cursor has reached maxLength. In insert mode the text without its blank
// must also be shorter than maxLength, since an insertion lengthens it wherever the cursor stands.
void StrOutEdit::typeCharacter(char16_t c)
{
    const int n = static_cast<int>(m_text.getLength());
    if (m_cursor >= m_maxLength) {
        return;
    }
    const bool onTrailing = m_cursor == n - 1;
    if (m_insertMode) {
        if (n - 1 >= m_maxLength) {
            return;
        }
        if (!onTrailing) {
            m_text.insert(m_cursor, ZelStringUC(std::u16string(1, c).c_str()));
        } else {
            // The blank itself takes the character and a new one is appended: "ab " with the
            // cursor at 2 becomes "abc " with the cursor at 3.
            m_text[m_cursor] = c;
            m_text += ZelStringUC(u" ");
        }
    } else {
        m_text[m_cursor] = c;
        if (onTrailing) {
            m_text += ZelStringUC(u" ");
        }
    }
    // Inside the window the left edge is held while the right edge is refitted to the changed
    // widths. At the right edge the window moves along with the cursor instead.
    if (m_cursor < m_lastVisible) {
        ++m_cursor;
        fitFromFirst();
    } else {
        ++m_cursor;
    }
    if (m_cursor > m_lastVisible) m_lastVisible = m_cursor;
    fitToLast();
}

// Outside an edit only key -2 is taken, and it opens one; during an edit the same key commits.
// False tells the caller that the key was not used, and the field is then not redrawn.
bool StrOutEdit::handleKeyDown(int key)
{
    if (!m_editing) {
        if (key != -2) {
            return false;
        }
        if (m_useScreenKeyboard) {
            openScreenKeyboard();
        } else {
            startEditing(false);
        }
        redraw();
        return true;
    }
    const int n = static_cast<int>(m_text.getLength());
    // Printable characters arrive shifted by 532: -500 gives 32, the space, and -406 gives 126,
    // the tilde.
    if (key >= -500 && key <= -406) {
        typeCharacter(static_cast<char16_t>(key + 532));
    } else {
        switch (key) {
        case -20:
            m_lastVisible = n - 1;
            moveCursor(n - 1 - m_cursor, false);
            break;
        case -19:
            m_firstVisible = 0;
            moveCursor(-m_cursor, false);
            break;
        case -18:
            // The trailing blank must not be deleted, as commit would then cut off a real
            // character.
            if (m_cursor < n - 1) {
                m_text.erase(m_cursor, 1);
                fitFromFirst();
            }
            break;
        case -17: m_insertMode = !m_insertMode; break;
        case -16:
            if (m_cursor >= 1) {
                m_text.erase(m_cursor - 1, 1);
                --m_cursor;
                if (m_cursor < m_firstVisible) m_firstVisible = m_cursor;
                fitFromFirst();
            }
            break;
        case -7:
            // The cursor may go as far as the trailing blank at n - 1 but not beyond it.
            if (m_cursor < n - 1) {
                ++m_cursor;
                if (m_cursor > m_lastVisible) m_lastVisible = m_cursor;
                fitToLast();
            }
            break;
        case -6:
            if (m_cursor >= 1) {
                --m_cursor;
                if (m_cursor < m_firstVisible) m_firstVisible = m_cursor;
                fitFromFirst();
            }
            break;
        case -5:
        case -4: break;
        case -3:
            releaseFocus();
            takeFocus();
            break;
        case -2: commit(); break;
        default: return false;
        }
    }
    redraw();
    return true;
}

void StrOutEdit::draw()
{
    if (!isVisible()) {
        return;
    }
    selectFont(m_font);
    gfxSetTextAlign(0);
    drawBevelFrame(m_x, m_y, m_width, m_height, true, m_editBackColor, 1);
    int x = m_x + 2;
    if (m_editing) {
        // Characters are drawn one at a time so that the cursor's cell can have its colours
        // reversed. The check against the length guards against a window left over from a longer
        // text.
        for (int i = m_firstVisible; i <= m_lastVisible && i < m_text.getLength(); ++i) {
            if (i == m_cursor) {
                gfxSetTextColors(m_editBackColor, 0);
            } else {
                gfxSetTextColors(0, m_editBackColor);
            }
            gfxDrawTextW(textUnits(m_text) + i, 1, x, m_y + 2, false);
            x += charWidth(i);
        }
        return;
    }
    if (m_focused) {
        applyTextColors(4);
    } else if (m_enabled) {
        gfxSetTextColors(m_textColor, m_editBackColor);
    } else {
        applyTextColors(8);
    }
    const ZelStringUC shown = m_text.isEmpty() ? ZelStringUC(u" ") : m_text;
    gfxDrawTextW(textUnits(shown), static_cast<int>(shown.getLength()), x, m_y + 2, false);
}

void PassPhraseEdit::draw()
{
    if (!isVisible()) {
        return;
    }
    selectFont(m_font);
    gfxSetTextAlign(0);
    drawBevelFrame(m_x, m_y, m_width, m_height, true, m_backColor, 1);
    int x = m_x + 2;
    int w = 0;
    int h = 0;
    gfxGetTextExtent("*", 1, &w, &h);
    if (m_editing) {
        const long n = m_text.getLength();
        for (long i = 0; i < n; ++i) {
            applyTextColors(i == m_cursor ? 1 : 0);
            // The last cell is the trailing blank, so the number of stars matches the characters
            // entered.
            if (i == n - 1) {
                drawText(" ", 1, x, m_y + 2, false);
            } else {
                drawText("*", 1, x, m_y + 2, false);
            }
            x += w;
        }
        return;
    }
    applyTextColors(m_focused ? 4 : m_enabled ? 0 : 8);
    if (m_text.isEmpty()) {
        drawText(" ", 1, x, m_y + 2, false);
        return;
    }
    const std::string stars(static_cast<std::size_t>(m_text.getLength()), '*');
    drawText(stars.c_str(), static_cast<int>(stars.size()), x, m_y + 2, false);
}

bool PassPhraseEdit::produceHtml(ZelString& out, int)
{
    // A pass phrase leaves nothing of itself in the form, not even its
    // length: its element stays empty.
    if (!m_inHtml) {
        return false;
    }
    onActivate();
    m_htmlFormatter->setPosition(m_x, m_y, m_align, m_wrap ? m_width : 0, 0);
    m_htmlFormatter->setFontSize(m_font);
    m_htmlFormatter->setColor(acceptsInput() ? "black" : "gray");
    out = m_htmlFormatter->element("");
    return true;
}
