#include "HelvikBase/CustomIoEncoder.h"

#include <cstdio>
#include <cstring>
#include <mutex>

#include "Hw/os_shell_tasks.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/exception/SafetyActuationSettings.h"

namespace {

const char kCustomIoEncoderSource[] = "HelvikBase/Source/CustomIoEncoder";
constexpr std::uint32_t kCustomIoEncoderWaitMs = 1000;
const std::uint8_t kEncoderConfigure[6] = {0x22, 0x00, 0x62, 0x00, 0x00, 0x00};
const std::uint8_t kEncoderReset[8] = {0x22, 0x03, 0x60, 0x00, 0x00, 0x00, 0x00, 0x00};

bool encoderRequestIs(const CanMail& mail, const std::uint8_t* bytes, std::uint16_t length)
{
    return mail.length == length && std::memcmp(mail.data, bytes, length) == 0;
}

} // namespace

CustomIoEncoder::CustomIoEncoder()
    : Task(nullptr, SafetyActuationSettings::getConfiguration()),
      m_reply(),
      m_lock("CustomIoEncoder"),
      m_value(0),
      m_node(-1),
      m_started(false),
      m_configured(false)
{
    CanMailbox mailbox(kSetup.mailboxSize, MailboxName{"CustomIoEncoder"});
    setMailbox(mailbox.getHandle());
}

void CustomIoEncoder::start(std::uint16_t net, std::int32_t moduleNumber)
{
    char name[64];
    std::snprintf(name, sizeof name, "Net%1ld_CustomIoEncoder_process_%1ld", static_cast<long>(net),
                  static_cast<long>(moduleNumber));
    m_reply = CanMail(CanMailHeader(net, 5, false, moduleNumber));
    m_reply.length = 4;
    m_node = getModuleNodeNumber(moduleNumber, net);
    m_value = 0;
    registerTask(OSH_createTask(name, &Task::taskEntry, kSetup.priority, kSetup.stackSize, this));
}

void CustomIoEncoder::post(const CanMail& mail)
{
    if (!CanMailbox::trySend(getMailbox(), mail)) {
        DebugInfo::reportAssertValue(kCustomIoEncoderSource, __LINE__, kModuleNumber);
    }
}

void CustomIoEncoder::setValue(std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(m_lock);
    m_value = value;
}

void CustomIoEncoder::run()
{
    canRegisterReceiver(getMailbox(), CanMailHeader(m_reply.net, canopen::kSdoRequestFunction, false, m_reply.module));
    CanMail mail;
    for (;;) {
        if (CanMailbox::receiveTimeout(getMailbox(), mail, kCustomIoEncoderWaitMs)) {
            std::lock_guard<ZelMutex> guard(m_lock);
            handle(mail);
        }
    }
}

void CustomIoEncoder::handle(const CanMail& mail)
{
    if (mail.functionCode == canopen::kNmtFunction && mail.length == 2) {
        const std::int32_t node = mail.data[1];
        if (mail.data[0] == canopen::kNmtStart && (node == 0 || node == m_node)) {
            m_started = true;
        } else if (mail.data[0] == canopen::kNmtEnterPreOperational && node == m_node) {
            m_started = false;
        }
    } else if (mail.functionCode == canopen::kSyncFunction) {
        if (m_started && m_configured) {
            for (int at = 0; at < 4; ++at) {
                m_reply.data[at] = static_cast<std::uint8_t>((static_cast<std::uint32_t>(m_value) >> (8 * at)) & 0xFF);
            }
            canSend(m_reply, false);
        }
    } else if (mail.functionCode == canopen::kSdoRequestFunction) {
        CanMail answer(CanMailHeader(m_reply.net, canopen::kSdoAnswerFunction, false, m_reply.module));
        answer.length = 8;
        answer.data[0] = 0x60;
        if (encoderRequestIs(mail, kEncoderConfigure, sizeof kEncoderConfigure)) {
            m_configured = true;
            answer.data[2] = 0x62;
            canSend(answer, false);
        } else if (encoderRequestIs(mail, kEncoderReset, sizeof kEncoderReset)) {
            m_value = 0;
            answer.data[1] = 0x03;
            answer.data[2] = 0x60;
            canSend(answer, false);
        }
    }
}
