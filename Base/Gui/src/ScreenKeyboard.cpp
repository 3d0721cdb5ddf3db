#include "Gui/ScreenKeyboard.h"

#include "Gfx/IGfxKeyMap.h"
#include "Gui/GuiBitmapIds.h"
#include "Gui/GuiInterface.h"
#include "Gui/MatrixLayout.h"

int keyIndexToVirtualKey(std::int32_t keyIndex)
{
    static const int kVirtualKeys[28] = {8,   13,  27,  38,  40,  37,  39,  36,  35,  45,  46,  33,  34,  112,
                                         113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 20,  151, 152};
    if (keyIndex < 0 || keyIndex > 27) {
        return 0;
    }
    return kVirtualKeys[keyIndex];
}

ScreenKeyboardButton::ScreenKeyboardButton(int requiredLevel, ZelProcessBase* process, int x, int y, int width,
                                           int height, int keyCode, int bitmapId, int hitOffsetX, int hitOffsetY,
                                           int hitExtraWidth, int hitExtraHeight)
    : Button(requiredLevel, process, x, y, width, height, bitmapId, false), m_keyCode(keyCode),
      m_hitOffsetX(hitOffsetX), m_hitOffsetY(hitOffsetY), m_hitExtraWidth(hitExtraWidth),
      m_hitExtraHeight(hitExtraHeight)
{
    setBuffered(true);
}

ScreenKeyboardButton::ScreenKeyboardButton(int requiredLevel, ZelProcessBase* process, int x, int y, int width,
                                           int height, int keyCode, const ZelStringUC& label, int font,
                                           int hitOffsetX, int hitOffsetY, int hitExtraWidth, int hitExtraHeight)
    : Button(requiredLevel, process, x, y, width, height, label, font, false), m_keyCode(keyCode),
      m_hitOffsetX(hitOffsetX), m_hitOffsetY(hitOffsetY), m_hitExtraWidth(hitExtraWidth),
      m_hitExtraHeight(hitExtraHeight)
{
    setBuffered(true);
}

bool ScreenKeyboardButton::contains(int px, int py)
{
    const int left = m_x + m_hitOffsetX;
    const int top = m_y + m_hitOffsetY;
    return left < px && px < left + m_width + m_hitExtraWidth && top < py && py < top + m_height + m_hitExtraHeight;
}

void ScreenKeyboardButton::sendKey()
{
    IGfxKeyMap* keys = GuiInterface::getKeyMap();
    if (keys == nullptr) {
        return;
    }
    if (m_keyCode >= 32) {
        keys->character(m_keyCode);
    } else {
        keys->key(keyIndexToVirtualKey(m_keyCode), false);
    }
}

bool ScreenKeyboardButton::handleKeyDown(int key)
{
    if (key != -2) {
        return false;
    }
    sendKey();
    return true;
}

bool ScreenKeyboardButton::handleKeyUp(int)
{
    releaseFocus();
    return true;
}

ScreenKeyboard::ScreenKeyboard(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& layoutIdent, int x,
                               int y, int width, int height, bool inHtml)
    : MultiLayoutContainer(requiredLevel, process, layoutIdent, x, y, width, height, inHtml)
{
    setBuffered(true);
}

ScreenKeyboard::~ScreenKeyboard() = default;

void ScreenKeyboard::prepare()
{
    setColor(m_backColor);
    m_width = m_columnSpacing * (m_columns - 1) + m_keyWidth * m_columns;
    m_height = m_rowSpacing * (m_rows - 1) + m_keyHeight * m_rows;
    buildLayouts();
    MultiLayoutContainer::prepare();
    // The layout shown first joins the keyboard and its menus now; later
    // layouts replace it when the layout item changes.
    const auto shown = static_cast<std::size_t>(getCurrentLayout());
    if (shown < m_layoutsBuilt.size()) {
        addLayout(*m_layoutsBuilt[shown]);
    }
}

bool ScreenKeyboard::handleKeyDown(int key)
{
    if (key != -2) {
        return false;
    }
    const std::vector<GuiControl*> children = getChildren();
    for (GuiControl* child : children) {
        if (child->hasFocus()) {
            child->handleKey(-2, false);
            break;
        }
    }
    return true;
}

MatrixLayout* ScreenKeyboard::newLayout()
{
    m_layoutsBuilt.push_back(
        std::make_unique<MatrixLayout>(0, 0, m_keyWidth + m_columnSpacing, m_keyHeight + m_rowSpacing));
    return m_layoutsBuilt.back().get();
}

void ScreenKeyboard::finishLayout(MatrixLayout* layout)
{
    registerLayout(layout);
}

ScreenKeyboardButton* ScreenKeyboard::addTextKey(MatrixLayout* layout, long row, long column, const char16_t* label,
                                                 int keyCode, int font, int width)
{
    m_keys.push_back(std::make_unique<ScreenKeyboardButton>(1, m_owner, 0, 0, width > 0 ? width : m_keyWidth,
                                                            m_keyHeight, keyCode, ZelStringUC(label),
                                                            font >= 0 ? font : m_keyFont, kHitOffset, kHitOffset,
                                                            kHitExtra, kHitExtra));
    layout->add(row, column, m_keys.back().get(), 1, 1);
    return m_keys.back().get();
}

ScreenKeyboardButton* ScreenKeyboard::addBitmapKey(MatrixLayout* layout, long row, long column, int bitmapId,
                                                   int keyCode)
{
    m_keys.push_back(std::make_unique<ScreenKeyboardButton>(1, m_owner, 0, 0, m_keyWidth, m_keyHeight, keyCode,
                                                            bitmapId, kHitOffset, kHitOffset, kHitExtra, kHitExtra));
    layout->add(row, column, m_keys.back().get(), 1, 1);
    return m_keys.back().get();
}

NumericKeyboard::NumericKeyboard(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& layoutIdent, int x,
                                 int y, int width, int height, bool inHtml)
    : ScreenKeyboard(requiredLevel, process, layoutIdent, x, y, width, height, inHtml)
{
    m_columns = 3;
    m_rows = 5;
    m_keyWidth = 43;
    m_keyHeight = 43;
    m_columnSpacing = 12;
    m_rowSpacing = 12;
}

void NumericKeyboard::buildLayouts()
{
    MatrixLayout* layout = newLayout();
    static const char16_t* const kDigitLabels[9] = {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"};
    for (int i = 0; i < 9; ++i) {
        addTextKey(layout, i / 3, i % 3, kDigitLabels[i], '1' + i);
    }
    addTextKey(layout, 3, 0, u".", '.');
    addTextKey(layout, 3, 1, u"0", '0');
    addTextKey(layout, 3, 2, u"+/-", '-');
    addTextKey(layout, 4, 0, u"Esc", 2);
    addBitmapKey(layout, 4, 1, BMP_SCREENKEYBOARD_BACKSPACE, 0);
    addBitmapKey(layout, 4, 2, BMP_SCREENKEYBOARD_CHECK_NUM, 1);
    finishLayout(layout);
}
