#include "HelvikBase/DatabaseUpSender.h"

#include "Hw/OsShell.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/ICanAccess.h"
#include "ZelGeneral/database/DbMessage.h"
#include "ZelGeneral/exception/SafetyActuationSettings.h"

namespace {

constexpr MailboxSize kDatabaseUpMails{20};

zel::hw::IOsShell& databaseUpShell(zel::hw::IOsShell* shell)
{
    return shell != nullptr ? *shell : *zel::hw::OsShell::instance();
}

} // namespace

DatabaseUpSender::DatabaseUpSender(std::int32_t module, ICanAccess& can, zel::hw::IOsShell* shell)
    : Task(nullptr, SafetyActuationSettings::getConfiguration()),
      m_module(module),
      m_can(can),
      m_shell(databaseUpShell(shell))
{
    m_shell.OSH_createMailbox(&m_mailbox, MessageSize{CanMailbox::kSlotSize}, kDatabaseUpMails,
                              MailboxName{"DatabaseUpMbx"});
    m_can.canRegisterReceiver(m_mailbox, CanMailHeader(0, canopen::kDatabaseFunction, false, kMasterModule));
    registerTask(m_shell.OSH_createTask("DatabaseUpSender", &Task::taskEntry, kSetup.priority, kSetup.stackSize, this));
}

void DatabaseUpSender::sendUp()
{
    DbMessage message;
    message.type = DbMessage::DATABASE_UP;
    message.length = 0;
    CanMail mail(CanMailHeader(0, canopen::kDatabaseFunction, false, m_module));
    mail.length = static_cast<std::uint16_t>(message.serialize(mail.data, CanMail::kMaxData, true));
    m_can.canSend(mail);
}

void DatabaseUpSender::run()
{
    std::uint32_t sent = m_shell.OSH_getTickCount();
    sendUp();
    while (!m_done.load()) {
        unsigned char slot[CanMailbox::kSlotSize];
        if (m_shell.OSH_receiveMailTimeout(m_mailbox, slot, kUpInterval)) {
            CanMail mail;
            mail.serialize(slot, CanMailbox::kSlotSize, false);
            DbMessage message;
            if (mail.length >= 1) {
                message.serialize(mail.data, mail.length, false);
                if (message.type == DbMessage::DATABASE_STARTED) {
                    m_done = true;
                    break;
                }
            }
        }
        if (static_cast<std::int32_t>(m_shell.OSH_getTickCount() - sent - kUpInterval) >= 0) {
            sent = m_shell.OSH_getTickCount();
            sendUp();
        }
    }
    m_can.canUnregisterReceiver(CanMailHeader(0, canopen::kDatabaseFunction, false, kMasterModule));
}
