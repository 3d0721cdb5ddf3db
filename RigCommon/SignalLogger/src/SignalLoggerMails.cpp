/*
 * Carries logger samples and signal registrations as ZelMail words. A sample travels as signal id,
 * value type and then one value, where type 0 stands for a long and type 1 for a float; a
 * registration travels as a number and a text. Each read takes the fields in the order in which
 * its write put them, so the two must change together.
 */
#include "SignalLogger/SignalLoggerMails.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace siglog {

void SignalLoggerDataMail::setLong(std::int32_t value)
{
    m_valueType = 0;
    m_long = value;
}

void SignalLoggerDataMail::setFloat(double value)
{
    m_valueType = 1;
    m_double = value;
}

std::int32_t SignalLoggerDataMail::getLong() const
{
    if (m_valueType != 0) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_valueType);
        return 0;
    }
    return m_long;
}

double SignalLoggerDataMail::getFloat() const
{
    if (m_valueType != 1) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_valueType);
        return 0.0;
    }
    return m_double;
}

void SignalLoggerDataMail::write(ZelMail& mail) const
{
    mail.putLong(m_signalId);
    mail.putLong(m_valueType);
    if (m_valueType == 0) {
        mail.putLong(m_long);
    } else if (m_valueType == 1) {
        // The double is narrowed to 32 bits here, so 0.1 comes out of read() as the double value
        // of 0.1f.
        mail.putFloat(static_cast<float>(m_double));
    } else {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_valueType);
    }
}

void SignalLoggerDataMail::read(ZelMail& mail)
{
    m_signalId = mail.getLong();
    m_valueType = mail.getLong();
    if (m_valueType == 0) {
        m_long = mail.getLong();
    } else if (m_valueType == 1) {
        m_double = mail.getFloat();
    } else {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_valueType);
    }
}

void ConsolePrintMail::write(ZelMail& mail) const
{
    mail.putLong(m_number);
    mail.putObject(m_text);
}

void ConsolePrintMail::read(ZelMail& mail)
{
    m_number = mail.getLong();
    mail.getObject(m_text);
}

} // namespace siglog
