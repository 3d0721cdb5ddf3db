#include "ZelGeneral/devlog/DeveloperLogStore.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"
#include "ZelBasic/ZelDateTimeProvider.h"
#include "ZelBasic/ZelMemoryPool.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/devlog/DeveloperLogItem.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/mail/ZelMemoryPoolHandleMail.h"
#include "ZelGeneral/process/InstalledProcessIdent.h"
#include "ZelGeneral/process/MailServer.h"

namespace zel::devlog {

namespace {

InstalledProcessIdent& devLogProgramTarget()
{
    static InstalledProcessIdent target;
    return target;
}

// Copies at most size - 1 characters of the text and a NUL.
void copyText(char* field, std::size_t size, const ZelString& text)
{
    const std::size_t length = std::min(static_cast<std::size_t>(text.getLength()), size - 1);
    std::memcpy(field, text.c_str(), length);
    field[length] = '\0';
}

} // namespace

IDeveloperLogStore::IDeveloperLogStore()
    : IDeveloperLogStore(devLogProgramTarget(), *MailServer::instance(), nullptr, &OSH_getTickCount)
{
}

IDeveloperLogStore::IDeveloperLogStore(const InstalledProcessIdent& target, IMailServer& mailServer,
                                       zel::time::ILocalClock* clock, TickSource ticks)
    : m_target(target), m_mailServer(mailServer), m_clock(clock), m_ticks(ticks)
{
}

void IDeveloperLogStore::storeKind2(const ZelString& text, std::int32_t number)
{
    store(text, number);
}

void IDeveloperLogStore::storeKind1(const ZelString& text, std::int32_t number)
{
    store(text, number);
}

void IDeveloperLogStore::store(const ZelString& text, std::int32_t number)
{
    ProcessIdent receiver;
    if (!m_target.get(receiver) || receiver.getProcessId() == ProcessIdent::kNoProcess) {
        return;
    }
    ZelMemoryPoolAccess pool;
    ZelMemoryPoolHandle handle;
    if (!pool.allocate(handle, sizeof(DeveloperLogItem))) {
        return;
    }
    DeveloperLogItem* item = new (handle.getBuffer()) DeveloperLogItem();
    if (text.getLength() >= DeveloperLogItem::kMaxTextLength) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
    copyText(item->text, sizeof item->text, text);
    item->number = number;
    item->tickCount = m_ticks();
    ZelString dateTime;
    copyText(item->dateTime, sizeof item->dateTime, ZelDateTimeProvider(m_clock).getDateTimeString(dateTime));

    ZelMail mail;
    zel::mail::ZelMemoryPoolHandleMail(handle).toMail(mail);
    if (!m_mailServer.sendTimeout(receiver, mail, kSendTimeoutMs)) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, receiver.getProcessId());
        pool.free(handle);
    }
}

void installDeveloperLogStore(const ProcessIdent& developerLogProcess)
{
    if (!devLogProgramTarget().install(developerLogProcess)) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    setDeveloperLogStore(Singleton<IDeveloperLogStore>::getInstance());
}

} // namespace zel::devlog
