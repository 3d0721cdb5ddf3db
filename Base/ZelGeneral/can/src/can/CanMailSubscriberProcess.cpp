#include "ZelGeneral/can/CanMailSubscriberProcess.h"

#include <memory>

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanToProcessMapper.h"

namespace {

const char kCanMailSubscriberProcessSource[] = "CanMailSubscriberProcess";
constexpr std::int32_t kNoMapperCheck = 43;

} // namespace

CanMailSubscriberProcess::CanMailSubscriberProcess()
    : ZelProcess(kSetup, "CanMailSubscriberProcess", nullptr, false),
      m_canMailbox(kSetup.mailboxSize, MailboxName{"CanMailSubscriberMbx"})
{
    CanToProcessMapper::install(std::make_shared<CanToProcessMapper>(m_canMailbox.getHandle()));
}

void CanMailSubscriberProcess::run()
{
    CanMail mail;
    for (;;) {
        m_canMailbox.receive(mail);
        const std::shared_ptr<CanToProcessMapper> mapper = CanToProcessMapper::instance();
        if (mapper == nullptr) {
            DebugInfo::reportAssert(kCanMailSubscriberProcessSource, kNoMapperCheck);
            continue;
        }
        mapper->distribute(*this, mail);
    }
}
