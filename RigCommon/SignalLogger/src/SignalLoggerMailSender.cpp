/*
 * Packs samples and registrations into mails for one destination fixed at construction, and on
 * request also sends each to the CCI server.
 */
#include "SignalLogger/SignalLoggerMailSender.h"

#include "Base/database/SystemConfigurationProvider.h"
#include "Base/module/CurrentModule.h"
#include "SignalLogger/SignalLoggerMails.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"

namespace siglog {

SignalLoggerMailSender::SignalLoggerMailSender(const ProcessIdent& own, bool localServer, bool cciConfigured)
    : m_own(own), m_copyToCci(false), m_cciConfigured(cciConfigured), m_destination(kDisplayServer, 0, 0),
      m_ownModuleNumber(currentModuleNumber())
{
    // With a local server the mails go to this module's own index, and the module type decides
    // which server process gets them.
    if (localServer) {
        m_destination = ProcessIdent(currentModuleType() == 0 ? kApplicationServer : kDisplayServer, 0,
                                     currentModuleIndex());
    }
}

bool SignalLoggerMailSender::isCciConfiguredInSystem()
{
    return SystemConfigurationProvider::instance()->getConfiguration().isCciConfigured();
}

void SignalLoggerMailSender::send(const Message& message)
{
    ZelMail mail;
    mail.reset(m_own.getProcessId(), m_own.getInstance(), m_own.getModuleIndex());
    message.toMail(mail);
    MailServer::instance()->send(m_destination, mail);
    // Both must hold: the CCI is configured and copying was switched on, which it is not at start.
    if (m_cciConfigured && m_copyToCci) {
        message.toMail(mail);
        MailServer::instance()->send(ProcessIdent(kCciServer), mail);
    }
}

void SignalLoggerMailSender::sendSample(const SignalLoggerDataMail& sample) { send(sample); }

void SignalLoggerMailSender::sendRegistration(std::int32_t signalId, const ZelString& alias)
{
    // Ids of several modules share one number range: id 5 of module 2 becomes 517. Ids must stay
    // below 256, or they run into the next module's.
    send(ConsolePrintMail(signalId + 256 * m_ownModuleNumber, alias));
}

} // namespace siglog
