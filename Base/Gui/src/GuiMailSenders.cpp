/*
 * Packs popups, screen keyboard input and event information into mails and sends them. Each sender
 * takes an optional mail server, with null meaning the global one. Popups go to the registered
 * receiver without a result, while the others address a process directly, wait with a timeout and
 * return the outcome.
 */
#include "Gui/GuiMailSenders.h"

#include "Base/Mail/GuiPopupMail.h"
#include "Gui/GuiMails.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"

namespace {

constexpr std::int32_t kNumericKeyboard = -29;
constexpr std::int32_t kRangeKeyboard = -30;

IMailServer& senderServer(IMailServer* server) { return server != nullptr ? *server : *MailServer::instance(); }

bool sendMessageTo(const ProcessIdent& receiver, const Message& message, IMailServer* server)
{
    ZelMail mail;
    message.toMail(mail);
    return senderServer(server).sendTimeout(receiver, mail, MailServer::kSendTimeout);
}

// Keeps a missing item, which gives kPopupWithoutItem, apart from an item of unsupported type,
// which gives 0.
std::int32_t popupItemKind(std::int32_t itemId)
{
    return itemId == DataBaseIdent::kNoId ? gui::kPopupWithoutItem : gui::itemIdPopupKind(itemId);
}

}  // namespace

std::int32_t gui::itemIdPopupKind(std::int32_t itemId)
{
    if (itemId == DataBaseIdent::kNoId) {
        return 0;
    }
    DataBaseAccess db;
    return itemPopupKind(db.getType(DataBaseIdent::own(itemId)));
}

std::int32_t gui::itemPopupKind(int valueType)
{
    switch (valueType) {
    case DB_KIND_LONG: return kPopupLongItem;
    case DB_KIND_DOUBLE: return kPopupDoubleItem;
    default: return 0;
    }
}

void sendGuiPopup(std::int32_t textId, std::int32_t value, const ZelStringUC& text, std::int32_t itemId,
                  std::int32_t bitmapId, IMailServer* server)
{
    GuiPopupMail popup;
    popup.setWord(1, popupItemKind(itemId));
    popup.setWord(4, textId);
    popup.setWord(5, value);
    popup.setWord(7, itemId);
    popup.setWord(8, bitmapId);
    popup.setText(text);
    ZelMail mail;
    popup.toMail(mail);
    // The receiver is the process id set by createGuiProcess, which therefore has to run first.
    senderServer(server).send(ProcessIdent(GuiPopupMail::getReceiver()), mail);
}

// Shares its mail type with sendScreenKeyboardRange. The first argument tells the two apart, and
// the two unused places are filled with 0.
bool sendScreenKeyboardValue(std::int32_t a, std::int32_t value, std::int32_t processId, std::int32_t instance,
                             std::int32_t moduleIndex, IMailServer* server)
{
    return sendMessageTo(ProcessIdent(processId, instance, moduleIndex),
                         ScreenKeyboardMail(kNumericKeyboard, 0, 0, a, value), server);
}

bool sendScreenKeyboardRange(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                             std::int32_t processId, std::int32_t instance, std::int32_t moduleIndex,
                             IMailServer* server)
{
    return sendMessageTo(ProcessIdent(processId, instance, moduleIndex), ScreenKeyboardMail(kRangeKeyboard, a, b, c, d),
                         server);
}

// c stands behind the address in the parameter list but travels as the third word, next to a and
// b.
bool sendEventInfo(std::int32_t a, std::int32_t b, std::int32_t processId, std::int32_t instance,
                   std::int32_t moduleIndex, std::int32_t c, IMailServer* server)
{
    return sendMessageTo(ProcessIdent(processId, instance, moduleIndex), EventInfoMail(a, b, c), server);
}
