#include "HelvikBase/Net.h"

#include <cstdio>

#include "HelvikBase/CustomIO.h"
#include "Hw/PrintList.h"
#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanMailHeader.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/exception/SafetyActuationSettings.h"

namespace {

constexpr std::uint16_t kNmt = 0;
constexpr std::uint16_t kSync = 1;
constexpr long kCounterEvery = 10;

} // namespace

Net::Net(std::uint16_t netNumber)
    : Task(nullptr, SafetyActuationSettings::getConfiguration()),
      m_netNumber(netNumber),
      m_inputs(),
      m_outputs(),
      m_customIOs(),
      m_scomItems(),
      m_frames(0)
{
    char name[32];
    std::snprintf(name, sizeof name, "Net%1ld_process", static_cast<long>(netNumber));
    registerTask(OSH_createTask(name, &Task::taskEntry, kPriority, kStackSize, this));
    CanMailbox mailbox(kMailboxSize, name);
    setMailbox(mailbox.getHandle());
    // NMT frames that come before the task runs wait in the mailbox.
    if (!canIs29Bit(m_netNumber)) {
        canRegisterReceiver(getMailbox(), CanMailHeader(m_netNumber, kNmt, true, CanMailHeader::kNoModule));
    }
}

void Net::run()
{
    if (canIs29Bit(m_netNumber)) {
        for (;;) {
            OSH_sleep(kExtendedSleepMs);
        }
    }
    CanMail mail;
    CanMailbox::receive(getMailbox(), mail);
    // From the first NMT frame on, SYNC frames too; those that come while
    // the custom I/Os handle it wait in the mailbox.
    canRegisterReceiver(getMailbox(), CanMailHeader(m_netNumber, kSync, true, CanMailHeader::kNoModule));
    ZelList<CustomIO*> customIOs;
    m_customIOs.getAll(customIOs);
    for (CustomIO* customIo : customIOs) {
        customIo->onNmt(mail);
    }
    for (;;) {
        CanMailbox::receive(getMailbox(), mail);
        if (++m_frames % kCounterEvery == 0) {
            printTextXY(1, 1, "%ld", m_frames);
        }
        forward(mail, customIOs);
        varyInputs();
    }
}

void Net::forward(const CanMail& mail, const ZelList<CustomIO*>& customIOs)
{
    for (CustomIO* customIo : customIOs) {
        if (mail.functionCode == kSync) {
            customIo->onSync();
        } else if (mail.functionCode == kNmt) {
            customIo->onNmt(mail);
        }
    }
}

void Net::varyInputs()
{
    m_inputs.tickAll();
}

std::int32_t netNameIndex(std::int32_t net)
{
    if (net >= 1 && net <= 4) {
        return net - 1;
    }
    if (net == 5) {
        return 7;
    }
    if (net >= 6 && net <= 8) {
        return net + 4;
    }
    return -1;
}
