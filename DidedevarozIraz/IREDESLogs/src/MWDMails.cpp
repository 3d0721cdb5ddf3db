/*
 * Writes and reads the payloads of the three mails. Fields carry no tags, so each read has to take
 * them in the order and types of its write.
 */
#include "IREDESLogs/MWDMails.h"

#include "ZelGeneral/mail/ZelMail.h"

namespace rb {

void MWDMail::write(ZelMail& mail) const
{
    mail.putLong(time);
    mail.putBool(lastSample);
    // Doubles travel as floats, so a value may come back rounded; 4 + 1 + 9 * 4 bytes give the
    // payload size of 41.
    mail.putFloat(static_cast<float>(holeLengthMm));
    for (double value : values) {
        mail.putFloat(static_cast<float>(value));
    }
}

void MWDMail::read(ZelMail& mail)
{
    time = mail.getLong();
    lastSample = mail.getBool();
    holeLengthMm = mail.getFloat();
    for (double& value : values) {
        value = mail.getFloat();
    }
}

void MakeProgressMail::write(ZelMail& mail) const
{
    mail.putLong(progress);
}

void MakeProgressMail::read(ZelMail& mail)
{
    progress = mail.getLong();
}

void BreakInProgressMail::write(ZelMail& mail) const
{
    mail.putBool(inProgress);
}

void BreakInProgressMail::read(ZelMail& mail)
{
    inProgress = mail.getBool();
}

} // namespace rb
