#include "Base/assertlog/DebugAssertSender.h"

#include "Base/module/CurrentModule.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/ReportWaiting.h"
#include "ZelGeneral/mail/StringMail.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"

namespace zel::assertlog {

namespace {

thread_local bool t_assertDelivering = false;

class AssertDelivery {
public:
    AssertDelivery() { t_assertDelivering = true; }
    ~AssertDelivery() { t_assertDelivering = false; }
    AssertDelivery(const AssertDelivery&) = delete;
    AssertDelivery& operator=(const AssertDelivery&) = delete;
};

} // namespace

std::int32_t DebugAssertSender::processIdForModule()
{
    return valueForModuleType(currentModuleType(), {-34, -35, -52}, -2);
}

DebugAssertSender::DebugAssertSender() : DebugAssertSender(ProcessIdent(processIdForModule()), *MailServer::instance())
{
}

DebugAssertSender::DebugAssertSender(const ProcessIdent& target, IMailServer& mailServer)
    : m_target(target), m_mailServer(mailServer), m_ownThread(0), m_dropped(0)
{
}

void DebugAssertSender::send(const char* file, std::int32_t line)
{
    if (t_assertDelivering) {
        ++m_dropped;
        return;
    }
    AssertDelivery delivering;
    StringMail message;
    message.set(ZelString(file != nullptr ? file : ""), line, false);
    ZelMail mail;
    message.toMail(mail);
    const std::uint32_t own = m_ownThread.load();
    const bool waitless = (own != 0 && own == OSH_getCurrentThreadId()) || !ReportWaiting::isAllowedOnThisThread();
    const bool delivered =
        waitless ? m_mailServer.trySend(m_target, mail) : m_mailServer.sendTimeout(m_target, mail, kSendTimeoutMs);
    if (!delivered) {
        ++m_dropped;
    }
}

} // namespace zel::assertlog
