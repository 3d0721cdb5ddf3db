#include "Gui/GuiMails.h"

#include <tuple>

#include "Gui/GuiMailSenders.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessIdent.h"
#include "ZelBasic/ZelObject.h"

namespace gui {

void postToProcess(const ProcessIdent& receiver, const Message& message)
{
    ZelMail mail(ProcessIdent::kNoProcess, -1);
    message.toMail(mail);
    MailServer::instance()->send(receiver, mail);
}

}  // namespace gui

namespace {

void put(ZelMail& mail, std::int32_t value) { mail.putLong(value); }
void put(ZelMail& mail, bool value) { mail.putBool(value); }
void put(ZelMail& mail, const ZelObject& text) { mail.putObject(text); }
void take(ZelMail& mail, std::int32_t& value) { value = mail.getLong(); }
void take(ZelMail& mail, bool& value) { value = mail.getBool(); }
void take(ZelMail& mail, ZelObject& text) { mail.getObject(text); }

// A mail's payload is its fields in the order of its list of members.
template <class Mail, class Fields>
void writeFields(const Mail& message, ZelMail& mail, const Fields& fields)
{
    std::apply([&](auto... field) { (put(mail, message.*field), ...); }, fields);
}

template <class Mail, class Fields>
void readFields(Mail& message, ZelMail& mail, const Fields& fields)
{
    std::apply([&](auto... field) { (take(mail, message.*field), ...); }, fields);
}

constexpr auto kKeyMailFields = std::make_tuple(&KeyMail::key, &KeyMail::up);
constexpr auto kMenuMailFields = std::make_tuple(&MenuMail::menuId);
constexpr auto kMenuTreeMailFields = std::make_tuple(&MenuTreeMail::treeId, &MenuTreeMail::mode);
constexpr auto kMenuCaptureMailFields = std::make_tuple(&MenuCaptureMail::mode, &MenuCaptureMail::menuId);
constexpr auto kMouseActionMailFields =
    std::make_tuple(&MouseActionMail::x, &MouseActionMail::y, &MouseActionMail::action);
constexpr auto kGuiCustomMailFields = std::make_tuple(&GuiCustomMail::command);
constexpr auto kScreenKeyboardMailFields =
    std::make_tuple(&ScreenKeyboardMail::kind, &ScreenKeyboardMail::item, &ScreenKeyboardMail::limit,
                    &ScreenKeyboardMail::prompt, &ScreenKeyboardMail::bitmap);
constexpr auto kTextMailFields =
    std::make_tuple(&TextMail::textId, &TextMail::moduleNumber, &TextMail::narrowText, &TextMail::text);
constexpr auto kEventInfoMailFields =
    std::make_tuple(&EventInfoMail::textId, &EventInfoMail::bitmapId, &EventInfoMail::itemId);

}  // namespace

void KeyMail::write(ZelMail& mail) const { writeFields(*this, mail, kKeyMailFields); }
void KeyMail::read(ZelMail& mail) { readFields(*this, mail, kKeyMailFields); }
void MenuMail::write(ZelMail& mail) const { writeFields(*this, mail, kMenuMailFields); }
void MenuMail::read(ZelMail& mail) { readFields(*this, mail, kMenuMailFields); }
void MenuTreeMail::write(ZelMail& mail) const { writeFields(*this, mail, kMenuTreeMailFields); }
void MenuTreeMail::read(ZelMail& mail) { readFields(*this, mail, kMenuTreeMailFields); }
void MenuCaptureMail::write(ZelMail& mail) const { writeFields(*this, mail, kMenuCaptureMailFields); }
void MenuCaptureMail::read(ZelMail& mail) { readFields(*this, mail, kMenuCaptureMailFields); }
void MouseActionMail::write(ZelMail& mail) const { writeFields(*this, mail, kMouseActionMailFields); }
void MouseActionMail::read(ZelMail& mail) { readFields(*this, mail, kMouseActionMailFields); }
void GuiCustomMail::write(ZelMail& mail) const { writeFields(*this, mail, kGuiCustomMailFields); }
void GuiCustomMail::read(ZelMail& mail) { readFields(*this, mail, kGuiCustomMailFields); }
void ScreenKeyboardMail::write(ZelMail& mail) const { writeFields(*this, mail, kScreenKeyboardMailFields); }
void ScreenKeyboardMail::read(ZelMail& mail) { readFields(*this, mail, kScreenKeyboardMailFields); }
void TextMail::write(ZelMail& mail) const { writeFields(*this, mail, kTextMailFields); }
void TextMail::read(ZelMail& mail) { readFields(*this, mail, kTextMailFields); }
void EventInfoMail::write(ZelMail& mail) const { writeFields(*this, mail, kEventInfoMailFields); }
void EventInfoMail::read(ZelMail& mail) { readFields(*this, mail, kEventInfoMailFields); }

std::int32_t EventInfoMail::getItemKind() const
{
    constexpr std::int32_t kInformationOnly = -31;
    const std::int32_t kind = gui::itemIdPopupKind(itemId);
    return kind != 0 ? kind : kInformationOnly;
}
