#include "Base/Mail/AllocMail.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/MailFields.h"
#include "ZelGeneral/mail/ZelMail.h"

void AllocMail::setOperator(std::int32_t number)
{
    m_operatorNumber = number;
    if (number >= 0 && number <= 3) {
        m_operatorGroup = 0;
        m_operatorIndex = number;
    } else if (number >= 4 && number <= 7) {
        m_operatorGroup = 1;
        m_operatorIndex = number - 4;
    } else {
        m_operatorGroup = 0;
        m_operatorIndex = -1;
        DebugInfo::reportAssertValue(__FILE__, __LINE__, number);
    }
}

template <class Self, class Fields>
void AllocMail::mailFields(Self& self, Fields&& fields)
{
    fields(self.m_operatorIndex, self.m_unit, self.m_allocate, self.m_kind, self.m_operatorGroup, self.m_takeOver,
           self.m_spare, self.m_operatorNumber);
}

void AllocMail::write(ZelMail& mail) const { mailFields(*this, zel::mail::MailFieldWriter(mail)); }

void AllocMail::read(ZelMail& mail) { mailFields(*this, zel::mail::MailFieldReader(mail)); }
