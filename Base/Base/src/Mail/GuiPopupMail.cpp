#include "Base/Mail/GuiPopupMail.h"

#include <atomic>

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"

namespace {
std::atomic<std::int32_t> g_popupReceiver{GuiPopupMail::kDisplayProcess};
} // namespace

GuiPopupMail::GuiPopupMail() : Message(kMessageId), m_words{0, 0, 0, -1, -1, 0, -1, 0} {}

std::int32_t GuiPopupMail::getWord(std::int32_t number) const
{
    if (number < 1 || number > kWords) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, number);
        return 0;
    }
    return m_words[number - 1];
}

void GuiPopupMail::setWord(std::int32_t number, std::int32_t value)
{
    if (number < 1 || number > kWords) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, number);
        return;
    }
    m_words[number - 1] = value;
}

void GuiPopupMail::write(ZelMail& mail) const
{
    for (std::int32_t word : m_words) {
        mail.putLong(word);
    }
    mail.putObject(m_text);
}

void GuiPopupMail::read(ZelMail& mail)
{
    for (std::int32_t& word : m_words) {
        word = mail.getLong();
    }
    mail.getObject(m_text);
}

void GuiPopupMail::setReceiver(std::int32_t processId) { g_popupReceiver = processId; }

std::int32_t GuiPopupMail::getReceiver() { return g_popupReceiver; }

void sendGuiPopup(const GuiPopupMail& popup, IMailServer* server)
{
    IMailServer& target = server != nullptr ? *server : *MailServer::instance();
    ZelMail mail;
    popup.toMail(mail);
    target.send(ProcessIdent(GuiPopupMail::kDisplayProcess), mail);
}

void sendGuiPopupValues(std::int32_t a, std::int32_t b, IMailServer* server)
{
    GuiPopupMail popup;
    popup.setWord(1, -4);
    popup.setWord(4, a);
    popup.setWord(5, b);
    sendGuiPopup(popup, server);
}

void sendGuiPopupChoice(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t mode, std::int32_t d,
                        IMailServer* server)
{
    GuiPopupMail popup;
    std::int32_t kind = 216;
    if (mode == 1) {
        kind = 215;
    } else if (mode != 0) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, mode);
    }
    popup.setWord(1, kind);
    popup.setWord(3, a);
    popup.setWord(4, b);
    popup.setWord(5, c);
    popup.setWord(6, d);
    sendGuiPopup(popup, server);
}

void sendGuiPopupKind(std::int32_t kind, IMailServer* server)
{
    GuiPopupMail popup;
    popup.setWord(1, kind);
    sendGuiPopup(popup, server);
}
