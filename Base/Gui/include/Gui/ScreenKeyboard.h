// The screen keyboards: grids of keys drawn inside a menu, each key typing
// one character or one special key as if it came from the keyboard.
//
// ScreenKeyboardButton: one key. A touch, or Enter while it has the focus,
// hands its key to the GUI process's key map, so that the key comes back as
// a key mail to the menu on top. Its key code is a character (32 and
// above), a key index 0..27 turned into a virtual key (0 backspace, 1
// return, 2 escape, 5 left, 6 right, 25 caps lock, 26 and 27 the digits and
// letters layout keys, ...) or -1, a blank key that sends nothing. Its hit
// box is the key shifted and grown by the hit offsets.
//
// ScreenKeyboard: a multi-layout container of keys on a fixed grid (column
// c, row r at c x (key width + column spacing), r x (key height + row
// spacing)); the layout shown is the value of its layout item. Enter on
// the keyboard presses the focused key.
//
// NumericKeyboard: 3 x 5 keys of 43 x 43, one layout:
//
//     1 2 3 / 4 5 6 / 7 8 9 / . 0 +/- / Esc backspace Ok
#ifndef GUI_SCREENKEYBOARD_H
#define GUI_SCREENKEYBOARD_H

#include <memory>
#include <vector>

#include "Gui/Button.h"
#include "Gui/MultiLayoutContainer.h"

class MatrixLayout;

// The Windows virtual key of a key index; 0 outside 0..27.
int keyIndexToVirtualKey(std::int32_t keyIndex);

class ScreenKeyboardButton : public Button {
public:
    // A bitmap face.
    ScreenKeyboardButton(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height, int keyCode,
                         int bitmapId, int hitOffsetX, int hitOffsetY, int hitExtraWidth, int hitExtraHeight);
    // A literal label.
    ScreenKeyboardButton(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height, int keyCode,
                         const ZelStringUC& label, int font, int hitOffsetX, int hitOffsetY, int hitExtraWidth,
                         int hitExtraHeight);

    bool contains(int x, int y) override;
    void onMouseDown(int, int) override { sendKey(); }
    bool handleKeyUp(int key) override;
    bool handleKeyDown(int key) override;

    void sendKey();
    int getKeyCode() const { return m_keyCode; }

private:
    int m_keyCode;
    int m_hitOffsetX;
    int m_hitOffsetY;
    int m_hitExtraWidth;
    int m_hitExtraHeight;
};

class ScreenKeyboard : public MultiLayoutContainer {
public:
    static constexpr int kHitOffset = -7;
    static constexpr int kHitExtra = 14;

    ScreenKeyboard(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& layoutIdent, int x, int y,
                   int width, int height, bool inHtml);
    ~ScreenKeyboard() override;

    void prepare() override;
    bool handleKeyDown(int key) override;

    virtual void toggleCaps() {}
    virtual void buildLayouts() = 0;

    int getKeyWidth() const { return m_keyWidth; }
    int getKeyHeight() const { return m_keyHeight; }
    int getColumnSpacing() const { return m_columnSpacing; }
    int getColumns() const { return m_columns; }
    int getRows() const { return m_rows; }
    // The keys of every layout, in the order created.
    const std::vector<std::unique_ptr<ScreenKeyboardButton>>& getKeys() const { return m_keys; }

protected:
    // A new layout of this keyboard's grid, kept by the keyboard.
    MatrixLayout* newLayout();
    // Registers a layout built by newLayout under the next number.
    void finishLayout(MatrixLayout* layout);
    // A key of the default size with a text label (font -1: the key font)
    // or a bitmap, added to the layout at (row, column).
    ScreenKeyboardButton* addTextKey(MatrixLayout* layout, long row, long column, const char16_t* label,
                                     int keyCode, int font = -1, int width = 0);
    ScreenKeyboardButton* addBitmapKey(MatrixLayout* layout, long row, long column, int bitmapId, int keyCode);

    std::int16_t m_columns = 3;
    std::int16_t m_rows = 3;
    std::int16_t m_keyHeight = 43;
    std::int16_t m_keyWidth = 43;
    int m_keyFont = 3;
    std::int16_t m_columnSpacing = 12;
    std::int16_t m_rowSpacing = 12;

private:
    std::vector<std::unique_ptr<MatrixLayout>> m_layoutsBuilt;
    std::vector<std::unique_ptr<ScreenKeyboardButton>> m_keys;
};

class NumericKeyboard : public ScreenKeyboard {
public:
    NumericKeyboard(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& layoutIdent, int x, int y,
                    int width, int height, bool inHtml);

    void buildLayouts() override;
};

#endif
