/*
 * Moves a block of data with its sender, receiver, time and IDs into and out of a ZelMail. write
 * and read must go through the fields in the same order, since the mail holds no field names.
 * merge adds the data of a second mail to this one.
 */
#include "ZelGeneral/mail/StorageMail.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

// Instance and module index travel as one byte each, so only 0 to 255 come back unchanged.
void writeIdent(ZelMail& mail, const ProcessIdent& ident)
{
    mail.putLong(ident.getProcessId());
    mail.putByte(static_cast<std::uint8_t>(ident.getInstance()));
    mail.putByte(static_cast<std::uint8_t>(ident.getModuleIndex()));
}

ProcessIdent readIdent(ZelMail& mail)
{
    const std::int32_t processId = mail.getLong();
    const std::int32_t instance = mail.getByte();
    const std::int32_t moduleIndex = mail.getByte();
    return ProcessIdent(processId, instance, moduleIndex);
}

} // namespace

StorageMail::StorageMail()
    : Message(kMessageId),
      m_storageId(0),
      m_carriedMessageId(0),
      m_sender(-3),
      m_receiver(-3),
      m_time(0),
      m_part(3),
      m_data()
{
}

// Mails that differ only in IDs, part or data still count as equal.
bool StorageMail::operator==(const StorageMail& other) const
{
    return m_time == other.m_time && m_receiver == other.m_receiver && m_sender == other.m_sender;
}

void StorageMail::merge(const StorageMail& other)
{
    std::int32_t count = other.m_data.getLength();
    if (count > kMaxMerge) {
        DebugInfo::reportAssertValue("StorageMail", 55, count);
        count = kMaxMerge;
    }
    // The copy starts at kMaxData whatever length the data here has.
    m_data.set(kMaxData, other.m_data.getData(), count);
    m_part = 0;
}

// The fields before the data take 25 bytes: 6 for each ident, 12 for the three longs and 1 for the
// part.
void StorageMail::write(ZelMail& mail) const
{
    writeIdent(mail, m_sender);
    writeIdent(mail, m_receiver);
    mail.putLong(m_time);
    mail.putLong(m_storageId);
    mail.putLong(m_carriedMessageId);
    mail.putByte(m_part);
    mail.putObject(m_data);
}

void StorageMail::read(ZelMail& mail)
{
    m_sender = readIdent(mail);
    m_receiver = readIdent(mail);
    m_time = mail.getLong();
    m_storageId = mail.getLong();
    m_carriedMessageId = mail.getLong();
    m_part = mail.getByte();
    mail.getObject(m_data);
}
