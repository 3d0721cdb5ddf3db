#include "Gui/GuiMails.h"

#include "Gui/GuiMailSenders.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessIdent.h"

namespace gui {

void postToProcess(const ProcessIdent& receiver, const Message& message)
{
    ZelMail mail(ProcessIdent::kNoProcess, -1);
    message.toMail(mail);
    MailServer::instance()->send(receiver, mail);
}

}  // namespace gui

void KeyMail::write(ZelMail& mail) const
{
    mail.putLong(key);
    mail.putBool(up);
}

void KeyMail::read(ZelMail& mail)
{
    key = mail.getLong();
    up = mail.getBool();
}

void MenuMail::write(ZelMail& mail) const { mail.putLong(menuId); }
void MenuMail::read(ZelMail& mail) { menuId = mail.getLong(); }

void MenuTreeMail::write(ZelMail& mail) const
{
    mail.putLong(treeId);
    mail.putLong(mode);
}

void MenuTreeMail::read(ZelMail& mail)
{
    treeId = mail.getLong();
    mode = mail.getLong();
}

void MenuCaptureMail::write(ZelMail& mail) const
{
    mail.putLong(mode);
    mail.putLong(menuId);
}

void MenuCaptureMail::read(ZelMail& mail)
{
    mode = mail.getLong();
    menuId = mail.getLong();
}

void MouseActionMail::write(ZelMail& mail) const
{
    mail.putLong(x);
    mail.putLong(y);
    mail.putLong(action);
}

void MouseActionMail::read(ZelMail& mail)
{
    x = mail.getLong();
    y = mail.getLong();
    action = mail.getLong();
}

void GuiCustomMail::write(ZelMail& mail) const { mail.putLong(command); }
void GuiCustomMail::read(ZelMail& mail) { command = mail.getLong(); }

void ScreenKeyboardMail::write(ZelMail& mail) const
{
    mail.putLong(kind);
    mail.putLong(item);
    mail.putLong(limit);
    mail.putLong(prompt);
    mail.putLong(bitmap);
}

void ScreenKeyboardMail::read(ZelMail& mail)
{
    kind = mail.getLong();
    item = mail.getLong();
    limit = mail.getLong();
    prompt = mail.getLong();
    bitmap = mail.getLong();
}

void TextMail::write(ZelMail& mail) const
{
    mail.putLong(textId);
    mail.putLong(moduleNumber);
    mail.putObject(narrowText);
    mail.putObject(text);
}

void TextMail::read(ZelMail& mail)
{
    textId = mail.getLong();
    moduleNumber = mail.getLong();
    mail.getObject(narrowText);
    mail.getObject(text);
}

void EventInfoMail::write(ZelMail& mail) const
{
    mail.putLong(textId);
    mail.putLong(bitmapId);
    mail.putLong(itemId);
}

void EventInfoMail::read(ZelMail& mail)
{
    textId = mail.getLong();
    bitmapId = mail.getLong();
    itemId = mail.getLong();
}

std::int32_t EventInfoMail::getItemKind() const
{
    constexpr std::int32_t kInformationOnly = -31;
    const std::int32_t kind = gui::itemIdPopupKind(itemId);
    return kind != 0 ? kind : kInformationOnly;
}
