/*
 * Routes each window input to the popup, the key map or the mouse listeners. handleWindowInput
 * drops everything until both the key map and the GUI process are set, then swallows the release
 * of a press the popup took, and only then asks whether the popup is open; an open popup gets the
 * input alone. The popup's fields sit behind its own mutex, which is not recursive, so helpers
 * that lock it are called after it has been let go. A chosen command leaves through choose, which
 * closes the popup before it mails the GUI process.
 */
#include "WindowInput.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>

#include "DrawState.h"
#include "Fonts.h"
#include "Gfx/GuiProcessBase.h"
#include "Gfx/IGfxKeyMap.h"
#include "Gfx/MouseActionListenerList.h"

namespace gfx {
namespace {

struct PopupItem {
    const char* text;
    int command;
};

// The popup's commands in their order; the shown text drops the "&".
const PopupItem kPopupItems[] = {
    {"Show&Grid", 101},
    {"&BlueColorScheme", 102},
    {"&GrayColorScheme", 103},
    {"&YellowColorScheme", 104},
    {"&WhiteColorScheme", 105},
    {"&QuorLightColorScheme", 108},
    {"&QuorLightColorScheme(HighContrast)", 109},
    {"&DisplayColor", 106},
    {"&Capture Menues", 107},
};
constexpr int kItemCount = static_cast<int>(sizeof(kPopupItems) / sizeof(kPopupItems[0]));
constexpr int kPopupFont = 1;
constexpr int kItemHeight = 20;
constexpr int kPadding = 12;

// The mutex guards the other fields. The changed flag stays set until takePopupChanged collects
// it, and a highlighted value of -1 means no item.
struct Popup {
    std::mutex mutex;
    bool open = false;
    bool changed = false;
    int x = 0;
    int y = 0;
    int width = 0;
    int highlighted = -1;
};

struct InputState {
    // Switched by the program's thread, read by the window's.
    std::atomic<bool> reporting{false};
    int swallowRelease = 0;  // a button whose press the popup took
    // 1 while motion counts as a drag, set by a left or middle press; a double click leaves it 0.
    int buttonDown = 0;
    int mouseX = 0;
    int mouseY = 0;
};

Popup& popup()
{
    static Popup s_popup;
    return s_popup;
}

InputState& input()
{
    static InputState s_input;
    return s_input;
}

// Drops every "&", so the measured width and the drawn glyphs agree. The cast through unsigned
// char keeps bytes above 127 from becoming huge values by sign extension.
std::vector<std::uint32_t> shownText(const char* text)
{
    std::vector<std::uint32_t> out;
    for (const char* p = text; *p != 0; ++p) {
        if (*p != '&') {
            out.push_back(static_cast<unsigned char>(*p));
        }
    }
    return out;
}

int popupWidth()
{
    int widest = 0;
    for (const PopupItem& item : kPopupItems) {
        const std::vector<std::uint32_t> text = shownText(item.text);
        widest = std::max(widest, textWidth(kPopupFont, text.data(), static_cast<int>(text.size())));
    }
    return widest + 2 * kPadding;
}

// The item under the point, or -1.
int itemAt(const Popup& p, int x, int y)
{
    // The 2 pixels are the border above the first item. Testing y before dividing matters: a point
    // on the border gives -2 / 20, which truncates to 0 and would hit the first item.
    if (x < p.x || x >= p.x + p.width || y < p.y + 2 || y >= p.y + 2 + kItemCount * kItemHeight) {
        return -1;
    }
    // With the popup at y 100, a point at y 145 gives 43 / 20 = 2, the third item.
    return (y - p.y - 2) / kItemHeight;
}

void notify(int x, int y, int action)
{
    MouseActionListenerList::instance().notify(x, y, action);
}

void openPopup(int x, int y)
{
    int screenWidth = 0;
    int screenHeight = 0;
    {
        // The sizes are copied in a scope of their own, so this lock ends before the popup's mutex
        // is taken.
        std::lock_guard<std::recursive_mutex> lock(drawMutex());
        screenWidth = state().surfaces[0].width();
        screenHeight = state().surfaces[0].height();
    }
    Popup& p = popup();
    std::lock_guard<std::mutex> lock(p.mutex);
    p.width = popupWidth();
    const int height = kItemCount * kItemHeight + 4;
    // Centred on the pointer, then pushed inside the screen: width 200 at x 50 gives -50, so 0.
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow,
    // when the popup is wider than the screen.
    p.x = std::clamp(x - p.width / 2, 0, std::max(screenWidth - p.width, 0));
    p.y = std::clamp(y, 0, std::max(screenHeight - height, 0));
    p.highlighted = -1;
    p.open = true;
    p.changed = true;
}

void closePopup()
{
    Popup& p = popup();
    std::lock_guard<std::mutex> lock(p.mutex);
    p.open = false;
    p.changed = true;
}

void choose(int command)
{
    // Closing first means the popup's mutex is free again while customMail runs.
    closePopup();
    if (state().guiProcess != nullptr) {
        state().guiProcess->customMail(command);
    }
}

// Input while the popup is open: a click or Enter chooses, Escape or a
// click outside closes; nothing reaches the GUI.
void handlePopupInput(const WindowInput& in)
{
    Popup& p = popup();
    // The decision is carried out of the locked scope, since choose and closePopup lock the same
    // mutex and would deadlock inside it.
    int chosen = -1;
    bool close = false;
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        switch (in.kind) {
        case InputKind::Motion: {
            const int item = itemAt(p, in.x, in.y);
            // Moving within one item changes nothing, so no redraw is flagged; leaving the items
            // sets -1.
            if (item != p.highlighted) {
                p.highlighted = item;
                p.changed = true;
            }
            break;
        }
        case InputKind::Button:
            if (in.down) {
                // Noted for every button, even one that neither chooses nor closes. The release
                // may arrive after the popup has closed and would otherwise reach the listeners
                // without its press.
                input().swallowRelease = in.code;
                const int item = itemAt(p, in.x, in.y);
                if (item >= 0 && in.code == 1) {
                    chosen = kPopupItems[item].command;
                } else if (item < 0) {
                    close = true;
                }
            }
            break;
        case InputKind::KeyDown:
            if (in.code == 13 && p.highlighted >= 0) {
                chosen = kPopupItems[p.highlighted].command;
            } else if (in.code == 27) {
                close = true;
            } else if (in.code == 38 || in.code == 40) {
                // Up adds 8 modulo 9 instead of subtracting 1, so the remainder is never negative:
                // 3 becomes 11 % 9 = 2, and 0 wraps to 8. With nothing highlighted, Down starts at
                // the first item and Up at the last.
                const int step = in.code == 40 ? 1 : kItemCount - 1;
                p.highlighted = p.highlighted < 0 ? (in.code == 40 ? 0 : kItemCount - 1)
                                                  : (p.highlighted + step) % kItemCount;
                p.changed = true;
            }
            break;
        case InputKind::PopupCommand:
            chosen = in.code;
            break;
        default:
            break;
        }
    }
    if (chosen >= 0) {
        choose(chosen);
    } else if (close) {
        closePopup();
    }
}

}  // namespace

void setMouseMoveReporting(bool on)
{
    input().reporting = on;
}

void resetWindowInput()
{
    closePopup();
    input().buttonDown = 0;
    // A release still awaited from the old window would otherwise eat the first matching one in
    // the new window.
    input().swallowRelease = 0;
}

bool popupOpen()
{
    std::lock_guard<std::mutex> lock(popup().mutex);
    return popup().open;
}

bool takePopupChanged()
{
    std::lock_guard<std::mutex> lock(popup().mutex);
    // Read and cleared under one lock, so a change made by another thread in between is not lost.
    const bool changed = popup().changed;
    popup().changed = false;
    return changed;
}

void drawPopup(Surface& image)
{
    Popup& p = popup();
    std::lock_guard<std::mutex> lock(p.mutex);
    if (!p.open) {
        return;
    }
    const int height = kItemCount * kItemHeight + 4;
    Pen border;
    border.color = rgb(64, 64, 64);
    image.fill(p.x, p.y, p.width, height, rgb(232, 232, 232));
    image.frame(p.x, p.y, p.width, height, border);
    for (int i = 0; i < kItemCount; ++i) {
        // The same inset and row height as in itemAt, so the highlighted row is the one under the
        // pointer.
        const int top = p.y + 2 + i * kItemHeight;
        std::uint32_t ink = rgb(0, 0, 0);
        if (i == p.highlighted) {
            image.fill(p.x + 2, top, p.width - 4, kItemHeight, rgb(40, 80, 160));
            ink = rgb(255, 255, 255);
        }
        const std::vector<std::uint32_t> text = shownText(kPopupItems[i].text);
        drawGlyphs(image, kPopupFont, text.data(), static_cast<int>(text.size()), p.x + kPadding,
                   top + (kItemHeight - fontCellHeight(kPopupFont)) / 2, ink);
    }
}

void handleWindowInput(const WindowInput& in)
{
    DrawState& s = state();
    if (s.keyMap == nullptr || s.guiProcess == nullptr) {
        return;
    }
    InputState& st = input();
    // Tested before popupOpen, because the press that set it has often closed the popup already.
    if (in.kind == InputKind::Button && !in.down && in.code == st.swallowRelease) {
        st.swallowRelease = 0;
        return;
    }
    if (popupOpen()) {
        handlePopupInput(in);
        return;
    }
    switch (in.kind) {
    case InputKind::KeyDown:
        s.keyMap->key(in.code, false);
        // The platform's key translation gives these keys a character too
        // (never Enter's).
        if (in.code == 8 || in.code == 9 || in.code == 27) {
            s.keyMap->character(in.code);
        }
        break;
    case InputKind::KeyUp:
        s.keyMap->key(in.code, true);
        break;
    case InputKind::Character:
        if (in.code != 13) {
            s.keyMap->character(in.code);
        }
        break;
    case InputKind::Motion:
        if (st.reporting) {
            st.mouseX = in.x;
            st.mouseY = in.y;
            // Only drags are passed on; motion with no button held is just recorded.
            if (st.buttonDown == 1) {
                notify(in.x, in.y, 2);
            }
        }
        break;
    case InputKind::Button:
        st.mouseX = in.x;
        st.mouseY = in.y;
        if (in.code == 1) {
            if (!in.down) {
                notify(in.x, in.y, 1);
                st.buttonDown = 0;
            } else if (in.clicks >= 2 && in.clicks % 2 == 0) {
                notify(in.x, in.y, 3);
                st.buttonDown = 0;
            } else {
                notify(in.x, in.y, 0);
                st.buttonDown = 1;
            }
        } else if (in.code == 2) {
            notify(in.x, in.y, in.down ? 6 : 7);
            st.buttonDown = in.down ? 1 : 0;
        } else if (in.code == 3 && in.down) {
            openPopup(in.x, in.y);
        }
        break;
    case InputKind::Wheel:
        // Only the sign counts: a delta of 3 still sends one action, and 0 sends none.
        if (in.clicks < 0) {
            notify(in.x, in.y, 5);
        } else if (in.clicks > 0) {
            notify(in.x, in.y, 4);
        }
        break;
    case InputKind::PopupCommand:
        // Reached with the popup closed, so an injected command works without opening it first.
        choose(in.code);
        break;
    }
}

}  // namespace gfx
