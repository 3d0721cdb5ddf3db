#include "Base/io/IoFsmControlMail.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/MailFields.h"
#include "ZelGeneral/mail/ZelMail.h"

IoFsmControlMail::IoFsmControlMail()
    : Message(kMessageId), m_command(0), m_interval(0), m_shareA(0), m_shareB(0), m_alive(0), m_supervision(0)
{
}

void IoFsmControlMail::setInterval(std::int32_t milliseconds)
{
    m_command = kSetInterval;
    m_interval = milliseconds;
}

void IoFsmControlMail::setShares(std::int32_t readShare, std::int32_t calculationShare)
{
    m_command = kSetShares;
    m_shareA = readShare;
    m_shareB = calculationShare;
}

void IoFsmControlMail::setAlive(bool alive)
{
    m_command = kSetAlive;
    m_alive = alive ? 1 : 0;
}

void IoFsmControlMail::setOutputSupervision(bool on)
{
    m_command = kSetOutputSupervision;
    m_supervision = on ? 1 : 0;
}

std::int32_t IoFsmControlMail::getInterval() const
{
    if (m_command != kSetInterval) {
        DebugInfo::reportAssertValue("IoFsmControlMail", 74, m_command);
    }
    return m_interval;
}

std::int32_t IoFsmControlMail::getShareA() const
{
    if (m_command != kSetShares) {
        DebugInfo::reportAssertValue("IoFsmControlMail", 83, m_command);
    }
    return m_shareA;
}

std::int32_t IoFsmControlMail::getShareB() const
{
    if (m_command != kSetShares) {
        DebugInfo::reportAssertValue("IoFsmControlMail", 83, m_command);
    }
    return m_shareB;
}

bool IoFsmControlMail::getAlive() const
{
    if (m_command != kSetAlive) {
        DebugInfo::reportAssertValue("IoFsmControlMail", 99, m_command);
    }
    return m_alive != 0;
}

template <class Self, class Fields>
void IoFsmControlMail::mailFields(Self& self, Fields&& fields)
{
    fields(self.m_command, self.m_interval, self.m_shareA, self.m_shareB, self.m_alive, self.m_supervision);
}

void IoFsmControlMail::write(ZelMail& mail) const { mailFields(*this, zel::mail::MailFieldWriter(mail)); }

void IoFsmControlMail::read(ZelMail& mail) { mailFields(*this, zel::mail::MailFieldReader(mail)); }
