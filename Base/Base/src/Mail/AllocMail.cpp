#include "Base/Mail/AllocMail.h"

#include "ZelBasic/DebugInfo.h"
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
        ZEL_REPORT_ASSERT_VALUE(number);
    }
}

void AllocMail::write(ZelMail& mail) const
{
    mail.putLong(m_operatorIndex);
    mail.putLong(m_unit);
    mail.putBool(m_allocate);
    mail.putLong(m_kind);
    mail.putLong(m_operatorGroup);
    mail.putBool(m_takeOver);
    mail.putBool(m_spare);
    mail.putLong(m_operatorNumber);
}

void AllocMail::read(ZelMail& mail)
{
    m_operatorIndex = mail.getLong();
    m_unit = mail.getLong();
    m_allocate = mail.getBool();
    m_kind = mail.getLong();
    m_operatorGroup = mail.getLong();
    m_takeOver = mail.getBool();
    m_spare = mail.getBool();
    m_operatorNumber = mail.getLong();
}
