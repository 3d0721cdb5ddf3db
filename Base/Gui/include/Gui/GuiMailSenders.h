// The senders of the window's own mails. Each builds its mail and sends it
// through the mail server (the program's when none is given) without waiting
// for an answer; the three that name their receiver as a process ident's
// three words (process id, instance, module index) answer whether the mail
// was delivered within the plain send's ten seconds.
//
// | sender                    | mail (id)                   | words                                   |
// |---------------------------|-----------------------------|-----------------------------------------|
// | `sendGuiPopup`            | `GuiPopupMail` (-115)       | 1 the item kind, 4 the text id, 5 the   |
// |                           |                             | value, 7 the item id, 8 the bitmap id;  |
// |                           |                             | the text                                |
// | `sendScreenKeyboardValue` | `ScreenKeyboardMail` (-146) | -29, 0, 0, a, value                     |
// | `sendScreenKeyboardRange` | `ScreenKeyboardMail` (-146) | -30, a, b, c, d                         |
// | `sendEventInfo`           | `EventInfoMail` (-147)      | a, b, c                                 |
//
// The popup's item kind is the popup menu that shows it: -4 when the item
// id is -1 (no item), else -35 for an item of value type long, -36 for one
// of value type double and 0 for any other; it goes to the process that the
// GUI registered as the popup receiver (GuiPopupMail::getReceiver).
#ifndef GUI_GUIMAILSENDERS_H
#define GUI_GUIMAILSENDERS_H

#include <cstdint>

#include "ZelBasic/ZelStringUC.h"

class IMailServer;

namespace gui {
constexpr std::int32_t kPopupWithoutItem = -4;
constexpr std::int32_t kPopupLongItem = -35;
constexpr std::int32_t kPopupDoubleItem = -36;

// The popup menu that enters an item of the value type: -35 for a long, -36
// for a double, 0 for any other type.
std::int32_t itemPopupKind(int valueType);
// The same for the item of the id, by its value type in the database; 0
// without an item (-1).
std::int32_t itemIdPopupKind(std::int32_t itemId);
}  // namespace gui

void sendGuiPopup(std::int32_t textId, std::int32_t value, const ZelStringUC& text, std::int32_t itemId,
                  std::int32_t bitmapId, IMailServer* server = nullptr);
bool sendScreenKeyboardValue(std::int32_t a, std::int32_t value, std::int32_t processId, std::int32_t instance,
                             std::int32_t moduleIndex, IMailServer* server = nullptr);
bool sendScreenKeyboardRange(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                             std::int32_t processId, std::int32_t instance, std::int32_t moduleIndex,
                             IMailServer* server = nullptr);
bool sendEventInfo(std::int32_t a, std::int32_t b, std::int32_t processId, std::int32_t instance,
                   std::int32_t moduleIndex, std::int32_t c, IMailServer* server = nullptr);

#endif
