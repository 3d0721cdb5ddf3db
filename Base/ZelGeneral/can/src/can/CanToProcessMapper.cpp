#include "ZelGeneral/can/CanToProcessMapper.h"

#include <mutex>

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/can/ZelCanMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ZelProcessBase.h"

namespace {

const char kCanToProcessMapperSource[] = "CanToProcessMapper";
constexpr std::int32_t kRefusedSendCheck = 74;

// The installed mapper and the lock of the slot; never destroyed.
std::mutex& installMutex()
{
    static std::mutex* const mutex = new std::mutex();
    return *mutex;
}

std::shared_ptr<CanToProcessMapper>& installedMapper()
{
    static std::shared_ptr<CanToProcessMapper>* const mapper = new std::shared_ptr<CanToProcessMapper>();
    return *mapper;
}

} // namespace

CanToProcessMapper::CanToProcessMapper(OSH_Mailbox mailbox)
    : m_mailbox(mailbox), m_subscribers(kHeaders), m_mutex("CanToProcessMapper")
{
}

std::shared_ptr<CanToProcessMapper> CanToProcessMapper::instance()
{
    std::lock_guard<std::mutex> lock(installMutex());
    return installedMapper();
}

std::shared_ptr<CanToProcessMapper> CanToProcessMapper::install(std::shared_ptr<CanToProcessMapper> mapper)
{
    std::lock_guard<std::mutex> lock(installMutex());
    installedMapper().swap(mapper);
    return mapper;
}

void CanToProcessMapper::subscribe(std::int32_t processNumber, const CanMailHeader& header)
{
    MutexLock lock(m_mutex);
    ZelList<std::int32_t>& processes = m_subscribers[header];
    if (&processes == &m_subscribers.getDummyValue()) {
        return;
    }
    if (processes.isEmpty()) {
        canRegisterReceiver(m_mailbox, header);
    }
    processes.addHead(processNumber);
}

void CanToProcessMapper::distribute(ZelProcessBase& sender, const CanMail& mail)
{
    const ZelCanMail message(mail);
    MutexLock lock(m_mutex);
    const ZelList<std::int32_t>* processes = m_subscribers.findValue(mail.getHeader());
    if (processes == nullptr) {
        return;
    }
    for (const std::int32_t processNumber : *processes) {
        if (!sender.sendTimeout(ProcessIdent(processNumber), message, MailServer::kSendTimeout)) {
            DebugInfo::reportAssertValue(kCanToProcessMapperSource, kRefusedSendCheck, processNumber);
        }
    }
}
