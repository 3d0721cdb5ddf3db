/*
 * Turns the display's typed mails into raw ZelMail payloads and back, and posts messages to a
 * process. Each mail written here has one constexpr tuple of member pointers, and its write and
 * read both hand that tuple to mailFields, so the two directions cannot disagree on the order. A
 * sender can go through postToProcess; the receiver rebuilds the typed mail with fromMail and then
 * uses its members. The code keeps no state between calls.
 */
#include "Gui/GuiMails.h"

#include <tuple>

#include "Gui/GuiMailSenders.h"
#include "ZelGeneral/mail/MailFields.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"

namespace gui {

// Fills a fresh raw mail from the message before the mail server gets it. GuiProcess calls this
// with its own ident to queue work for its own loop.
void postToProcess(const ProcessIdent& receiver, const Message& message)
{
    ZelMail mail(ProcessIdent::kNoProcess, -1);
    message.toMail(mail);
    MailServer::instance()->send(receiver, mail);
}

}  // namespace gui

namespace {

using Writer = zel::mail::MailFieldWriter;
using Reader = zel::mail::MailFieldReader;

// A mail's payload is its fields in the order of its list of members,
// written and read by the framework's mail field writer and reader.
template <class Mail, class Fields, class Direction>
void mailFields(Mail& message, const Fields& fields, Direction&& direction)
{
    // std::apply spreads the tuple into one call that takes the fields in tuple order. In write
    // the mail is const, so the writer sees const fields; in read they are writable and the reader
    // fills them.
    std::apply([&](auto... field) { direction(message.*field...); }, fields);
}

// These tuples are the payload layout. A member added to a mail travels only once it is listed
// here, and a changed order changes what sender and receiver exchange.
constexpr auto kKeyMailFields = std::make_tuple(&KeyMail::key, &KeyMail::up);
constexpr auto kMenuMailFields = std::make_tuple(&MenuMail::menuId);
constexpr auto kMenuTreeMailFields = std::make_tuple(&MenuTreeMail::treeId, &MenuTreeMail::mode);
// GuiProcess::dispatch uses menuId in modes 1 and 2 only, but it is written for every mode, so the
// layout stays fixed.
constexpr auto kMenuCaptureMailFields = std::make_tuple(&MenuCaptureMail::mode, &MenuCaptureMail::menuId);
constexpr auto kMouseActionMailFields =
    std::make_tuple(&MouseActionMail::x, &MouseActionMail::y, &MouseActionMail::action);
constexpr auto kGuiCustomMailFields = std::make_tuple(&GuiCustomMail::command);
// With kind -29, GuiProcess::onScreenKeyboard ignores item and limit; they are still part of the
// payload.
constexpr auto kScreenKeyboardMailFields =
    std::make_tuple(&ScreenKeyboardMail::kind, &ScreenKeyboardMail::item, &ScreenKeyboardMail::limit,
                    &ScreenKeyboardMail::prompt, &ScreenKeyboardMail::bitmap);
constexpr auto kTextMailFields =
    std::make_tuple(&TextMail::textId, &TextMail::moduleNumber, &TextMail::narrowText, &TextMail::text);
constexpr auto kEventInfoMailFields =
    std::make_tuple(&EventInfoMail::textId, &EventInfoMail::bitmapId, &EventInfoMail::itemId);

}  // namespace

void KeyMail::write(ZelMail& mail) const { mailFields(*this, kKeyMailFields, Writer(mail)); }
void KeyMail::read(ZelMail& mail) { mailFields(*this, kKeyMailFields, Reader(mail)); }
void MenuMail::write(ZelMail& mail) const { mailFields(*this, kMenuMailFields, Writer(mail)); }
void MenuMail::read(ZelMail& mail) { mailFields(*this, kMenuMailFields, Reader(mail)); }
void MenuTreeMail::write(ZelMail& mail) const { mailFields(*this, kMenuTreeMailFields, Writer(mail)); }
void MenuTreeMail::read(ZelMail& mail) { mailFields(*this, kMenuTreeMailFields, Reader(mail)); }
void MenuCaptureMail::write(ZelMail& mail) const { mailFields(*this, kMenuCaptureMailFields, Writer(mail)); }
void MenuCaptureMail::read(ZelMail& mail) { mailFields(*this, kMenuCaptureMailFields, Reader(mail)); }
void MouseActionMail::write(ZelMail& mail) const { mailFields(*this, kMouseActionMailFields, Writer(mail)); }
void MouseActionMail::read(ZelMail& mail) { mailFields(*this, kMouseActionMailFields, Reader(mail)); }
void GuiCustomMail::write(ZelMail& mail) const { mailFields(*this, kGuiCustomMailFields, Writer(mail)); }
void GuiCustomMail::read(ZelMail& mail) { mailFields(*this, kGuiCustomMailFields, Reader(mail)); }
void ScreenKeyboardMail::write(ZelMail& mail) const { mailFields(*this, kScreenKeyboardMailFields, Writer(mail)); }
void ScreenKeyboardMail::read(ZelMail& mail) { mailFields(*this, kScreenKeyboardMailFields, Reader(mail)); }
void TextMail::write(ZelMail& mail) const { mailFields(*this, kTextMailFields, Writer(mail)); }
void TextMail::read(ZelMail& mail) { mailFields(*this, kTextMailFields, Reader(mail)); }
void EventInfoMail::write(ZelMail& mail) const { mailFields(*this, kEventInfoMailFields, Writer(mail)); }
void EventInfoMail::read(ZelMail& mail) { mailFields(*this, kEventInfoMailFields, Reader(mail)); }

// When itemIdPopupKind gives 0 for the item id, the result falls back to -31, the value
// GuiPopups::showEventInfo also returns for an event without an item.
std::int32_t EventInfoMail::getItemKind() const
{
    constexpr std::int32_t kInformationOnly = -31;
    const std::int32_t kind = gui::itemIdPopupKind(itemId);
    return kind != 0 ? kind : kInformationOnly;
}
