/*
 * Builds an 11 by 5 on-screen keyboard in three layouts, 0 lower case, 1 upper case and 2 digits,
 * and switches between them by writing the layout number to a database item. The constructor fixes
 * the grid and key sizes first, because buildLayout derives the wide keys from them. The base
 * class gets the same item, and toggleCaps decides by the current layout it reports.
 */
#include "Gui/AlphaNumericKeyboard.h"

#include "Gui/GuiBitmapIds.h"
#include "Gui/GuiToolkit.h"
#include "Gui/MatrixLayout.h"

namespace {

constexpr int kBlankKey = -1;
constexpr int kLayoutFont = 2;

// The third row has eight letters, the others eleven characters, so its columns 8 to 10 must not
// be read as text.
const char16_t* const kLowerRows[3] = {u"abcdefghi()", u"jklmnopqr*:", u"stuvwxyz"};
const char16_t* const kUpperRows[3] = {u"ABCDEFGHI()", u"JKLMNOPQR*:", u"STUVWXYZ"};

}  // namespace

AlphaNumericKeyboard::AlphaNumericKeyboard(int requiredLevel, ZelProcessBase* process,
                                           const DataBaseIdent& layoutIdent, int x, int y, int width, int height,
                                           bool inHtml)
    : ScreenKeyboard(requiredLevel, process, layoutIdent, x, y, width, height, inHtml), m_layoutItem(layoutIdent)
{
    setBuffered(true);
    setReactivateOnSwitch(false);
    m_columns = 11;
    m_rows = 5;
    // Both dimensions must be below the limit: 640 x 480 is compact, 800 x 480 is not.
    if (getScreenWidth() < 800 && getScreenHeight() < 600) {
        m_compact = true;
        m_keyWidth = 30;
        m_keyHeight = 30;
        m_columnSpacing = 4;
        m_rowSpacing = 4;
    }
}

void AlphaNumericKeyboard::writeLayout(std::int32_t number) { m_db.setLong(m_layoutItem, number); }

// Layouts 1 and 2 both lead to 0.
void AlphaNumericKeyboard::toggleCaps() { writeLayout(getCurrentLayout() == 0 ? 1 : 0); }

void AlphaNumericKeyboard::selectDigitsLayout() { writeLayout(2); }

void AlphaNumericKeyboard::selectLettersLayout() { writeLayout(0); }

void AlphaNumericKeyboard::buildLayouts()
{
    // newLayout is not given the number, so keep this order in step with the numbers writeLayout
    // stores.
    for (int number = 0; number < 3; ++number) {
        buildLayout(number);
    }
}

void AlphaNumericKeyboard::buildLayout(int number)
{
    MatrixLayout* layout = newLayout();
    ScreenKeyboardButton* left = addBitmapKey(layout, 0, 8, BMP_SCREENKEYBOARD_ARROWLEFT, 5);
    ScreenKeyboardButton* right = addBitmapKey(layout, 0, 9, BMP_SCREENKEYBOARD_ARROWRIGHT, 6);
    ScreenKeyboardButton* back = addBitmapKey(layout, 0, 10, BMP_SCREENKEYBOARD_BACKSPACE, 0);
    if (m_compact) {
        left->setBitmapAlignment(1, 1);
        right->setBitmapAlignment(3, 1);
        back->setBitmapAlignment(1, 1);
    }
    for (int row = 1; row <= 3; ++row) {
        for (int column = 0; column < 11; ++column) {
            char16_t c = 0;
            if (number == 2) {
                if (row == 3) {
                    // Column 0 gives '1', column 8 '9', column 9 '0'; column 10 becomes the switch
                    // key below.
                    c = column < 9 ? static_cast<char16_t>(u'1' + column) : column == 9 ? u'0' : 0;
                } else if (column >= 9) {
                    // Digits keep only the signs of columns 9 and 10; the letter places become
                    // blank keys.
                    c = kLowerRows[row - 1][column];
                }
            } else {
                const char16_t* text = (number == 0 ? kLowerRows : kUpperRows)[row - 1];
                // Keeps the index inside the short third row.
                if (column < 8 || row < 3) {
                    c = text[column];
                }
            }
            if (row == 3 && column == 10) {
                if (number == 2) {
                    addTextKey(layout, row, column, u"abc", 27, kLayoutFont);
                } else {
                    addTextKey(layout, row, column, u"123", 26, kLayoutFont);
                }
            } else if (c == 0) {
                addTextKey(layout, row, column, u"", kBlankKey);
            } else {
                const char16_t label[2] = {c, 0};
                addTextKey(layout, row, column, label, c);
            }
        }
    }
    const int pitch = m_keyWidth + m_columnSpacing;
    addTextKey(layout, 4, 0, u"Esc", 2, kLayoutFont);
    if (number != 2) {
        addTextKey(layout, 4, 1, u"Caps", 25, kLayoutFont);
    }
    addTextKey(layout, 4, 2, u",", ',');
    addTextKey(layout, 4, 3, u".", '.');
    // Spans columns 4 to 6: compact, 2 x 34 + 30 = 98. The -1 stands in the font position and is
    // not kBlankKey.
    addTextKey(layout, 4, 4, u"", ' ', -1, 2 * pitch + m_keyWidth);
    addTextKey(layout, 4, 7, u"/", '/');
    addTextKey(layout, 4, 8, u"-", '-');
    ScreenKeyboardButton* ok = addTextKey(layout, 4, 9, u"Ok", 1, kLayoutFont, pitch + m_keyWidth);
    ok->setBitmap(BMP_SCREENKEYBOARD_CHECK);
    ok->setBitmapAlignment(3, 2);
    finishLayout(layout);
}
