// The mails of the GUI process. Payload words are 32-bit longs in the order
// given; a bool is one byte.
//
// | mail              | id   | payload                                    |
// |-------------------|------|--------------------------------------------|
// | `KeyMail`         | -102 | GUI key code, up flag (bool)               |
// | `MenuMail`        | -103 | menu id                                    |
// | `MenuTreeMail`    | -104 | tree id, mode                              |
// | `GuiPaintMail`    | -106 | none                                       |
// | `MenuCaptureMail` | -130 | mode (default 0), menu id (default -1)     |
// | `MouseActionMail` | -133 | x, y, action                               |
// | `TextMail`        | -137 | text id, module number, 8-bit text, 16-bit text |
// | `ScreenKeyboardMail` | -146 | kind (-29, -30), item, limit, prompt, bitmap |
// | `EventInfoMail`   | -147 | text id, bitmap id, item id                |
// | `GuiCustomMail`   | -160 | command code                               |
//
// A mail read from a shorter payload reads 0 for the missing words (the
// mail record's own rule) and is reported by it. The texts are text
// objects of the mail record.
#ifndef GUI_GUIMAILS_H
#define GUI_GUIMAILS_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"

#include "ZelGeneral/mail/Message.h"

class ProcessIdent;

namespace gui {
constexpr std::int32_t kTimerMailId = -1;
constexpr std::int32_t kKeyMailId = -102;
constexpr std::int32_t kMenuMailId = -103;
constexpr std::int32_t kMenuTreeMailId = -104;
constexpr std::int32_t kGuiPaintMailId = -106;
constexpr std::int32_t kMenuCaptureMailId = -130;
constexpr std::int32_t kMouseActionMailId = -133;
constexpr std::int32_t kTextMailId = -137;
constexpr std::int32_t kScreenKeyboardMailId = -146;
constexpr std::int32_t kEventInfoMailId = -147;
constexpr std::int32_t kRefreshMailId = -150;
constexpr std::int32_t kGuiCustomMailId = -160;

// Sends the message through the mail server as process -2, second word -1.
void postToProcess(const ProcessIdent& receiver, const Message& message);
}  // namespace gui

class KeyMail : public Message {
public:
    KeyMail(std::int32_t key = 0, bool up = false) : Message(gui::kKeyMailId), key(key), up(up) {}
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;
    std::int32_t key;
    bool up;
};

class MenuMail : public Message {
public:
    explicit MenuMail(std::int32_t menuId = -1) : Message(gui::kMenuMailId), menuId(menuId) {}
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;
    std::int32_t menuId;
};

class MenuTreeMail : public Message {
public:
    MenuTreeMail(std::int32_t treeId = -1, std::int32_t mode = 0)
        : Message(gui::kMenuTreeMailId), treeId(treeId), mode(mode) {}
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;
    std::int32_t treeId;
    std::int32_t mode;
};

class GuiPaintMail : public Message {
public:
    GuiPaintMail() : Message(gui::kGuiPaintMailId) {}
    void write(ZelMail&) const override {}
    void read(ZelMail&) override {}
};

class MenuCaptureMail : public Message {
public:
    MenuCaptureMail(std::int32_t mode = 0, std::int32_t menuId = -1)
        : Message(gui::kMenuCaptureMailId), mode(mode), menuId(menuId) {}
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;
    std::int32_t mode;
    std::int32_t menuId;
};

class MouseActionMail : public Message {
public:
    MouseActionMail(std::int32_t x = 0, std::int32_t y = 0, std::int32_t action = 0)
        : Message(gui::kMouseActionMailId), x(x), y(y), action(action) {}
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;
    std::int32_t x;
    std::int32_t y;
    std::int32_t action;
};

// A screen keyboard asked for: kind -30 the text keyboard for the item
// (length limit, prompt text id, corner bitmap); kind -29 the numeric one,
// which takes only the last two (second prompt value, prompt text id).
class ScreenKeyboardMail : public Message {
public:
    ScreenKeyboardMail(std::int32_t kind = 0, std::int32_t item = 0, std::int32_t limit = 0,
                       std::int32_t prompt = -1, std::int32_t bitmap = 0)
        : Message(gui::kScreenKeyboardMailId), kind(kind), item(item), limit(limit), prompt(prompt), bitmap(bitmap)
    {
    }
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;
    std::int32_t kind;
    std::int32_t item;
    std::int32_t limit;
    std::int32_t prompt;
    std::int32_t bitmap;
};

class EventInfoMail : public Message {
public:
    EventInfoMail(std::int32_t textId = -1, std::int32_t bitmapId = 0, std::int32_t itemId = -1)
        : Message(gui::kEventInfoMailId), textId(textId), bitmapId(bitmapId), itemId(itemId) {}
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;
    // The menu for the mail's own item, by its value type in the database's
    // item table: -35 for a long, -36 for a double; -31 without an item or
    // for another type.
    std::int32_t getItemKind() const;
    std::int32_t textId;
    std::int32_t bitmapId;
    std::int32_t itemId;
};

// A text of the GUI's text map, from the module of the number.
class TextMail : public Message {
public:
    TextMail(std::int32_t textId = -1, std::int32_t moduleNumber = -1, const ZelStringUC& text = ZelStringUC())
        : Message(gui::kTextMailId), textId(textId), moduleNumber(moduleNumber), text(text) {}
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;
    std::int32_t textId;
    std::int32_t moduleNumber;
    ZelString narrowText;
    ZelStringUC text;
};

class GuiCustomMail : public Message {
public:
    explicit GuiCustomMail(std::int32_t command = 0) : Message(gui::kGuiCustomMailId), command(command) {}
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;
    std::int32_t command;
};

#endif
