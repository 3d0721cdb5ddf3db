/*
 * Forwards LED requests as mails to a display process and switches nothing itself. On, off and
 * flash all go through post; the other interface methods do nothing or give a fixed answer.
 */
#include "Base/keyled/KeyLedMuSlave.h"

#include "Base/keyled/KeyLedMail.h"
#include "Base/module/CurrentModule.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/process/MailServer.h"

KeyLedMuSlave::KeyLedMuSlave(IMailServer* mailServer) : m_mailServer(mailServer) {}

void KeyLedMuSlave::post(std::int32_t code, std::int32_t command, std::int32_t panel)
{
    // The server given to the constructor wins; without one the shared instance is fetched at call
    // time.
    IMailServer& server = m_mailServer != nullptr ? *m_mailServer : *MailServer::instance();
    // The casts keep the low 8 bits of command and the low 16 of panel.
    KeyLedMail::send(server, ProcessIdent(kDisplayProcess, 0, getModuleIndex(controlunit::kFirstDisplayModule)), code,
                     static_cast<std::uint8_t>(command), static_cast<std::int16_t>(panel));
}

bool KeyLedMuSlave::setText(const ZelStringUC&, std::int32_t, std::int32_t, std::int32_t, std::int32_t)
{
    return false;
}

void KeyLedMuSlave::panelsOf(std::int32_t, ZelList<std::int32_t>& panels) const
{
    panels.addTail(KeyLedMail::kAllPanels);
}

void KeyLedMuSlave::bindLedItem(std::int32_t, std::int32_t, std::int32_t) {}

void KeyLedMuSlave::setKeyMap(IKeyMapBase*) {}

void KeyLedMuSlave::panelLedOn(std::int32_t code, std::int32_t panel) { post(code, KeyLedMail::kOn, panel); }

void KeyLedMuSlave::panelLedOff(std::int32_t code, std::int32_t panel) { post(code, KeyLedMail::kOff, panel); }

void KeyLedMuSlave::panelLedFlash(std::int32_t code, std::int32_t speed, std::int32_t panel)
{
    // The speed travels in the same field that otherwise carries kOn or kOff.
    post(code, speed, panel);
}
