/*
 * Packs the allocation protocol's messages into a mail's payload, unpacks them again and describes
 * some of them as text. A payload is bare values without tags, so each read has to take the fields
 * in the order and widths its write put them, and a change to one side needs the same change in
 * the other. MoveReport varies in length: its two lists each travel as a 16-bit count followed by
 * one byte per entry, and a received count is checked before it sizes a list.
 */
#include "Alloc/AllocationMails.h"

#include <algorithm>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/mail/ZelMail.h"

void DrillOrder::toText(ZelString& text) const
{
    text.format("\t DrillOrder type = %d", static_cast<int>(m_type));
}

void DrillOrder::write(ZelMail& mail) const
{
    mail.putShort(m_type);
    // The value is a double in memory but a float in the mail, so 0.1 comes back as 0.1f.
    mail.putFloat(static_cast<float>(m_value));
}

void DrillOrder::read(ZelMail& mail)
{
    m_type = mail.getShort();
    m_value = static_cast<double>(mail.getFloat());
}

void AbortOrder::toText(ZelString& text) const
{
    // The text folds every status other than 0 into 1, while write sends the value itself: 7 goes
    // out as 7.
    text.format("\t AbortOrder Status = %d", m_status != 0 ? 1 : 0);
}

void AbortOrder::write(ZelMail& mail) const
{
    mail.putByte(static_cast<std::uint8_t>(m_status));
}

void AbortOrder::read(ZelMail& mail)
{
    m_status = mail.getByte();
}

void AbortReport::toText(ZelString& text) const
{
    text.format("\t AbortReport Status = %s, EvId = %d", m_status != 0 ? "Recover" : "Abort",
                static_cast<int>(m_eventId));
}

void AbortReport::write(ZelMail& mail) const
{
    mail.putByte(static_cast<std::uint8_t>(m_status));
    mail.putShort(m_spare);
    mail.putLong(m_eventId);
}

void AbortReport::read(ZelMail& mail)
{
    m_status = mail.getByte();
    m_spare = mail.getShort();
    m_eventId = mail.getLong();
}

void PumpMessage::write(ZelMail& mail) const
{
    mail.putShort(m_code);
    mail.putLong(m_firstValue);
}

void PumpMessage::read(ZelMail& mail)
{
    m_code = mail.getShort();
    m_firstValue = mail.getLong();
}

void PumpReport::write(ZelMail& mail) const
{
    // The shared part goes first, so the first 6 bytes of a PumpReport are laid out like a
    // PumpMessage.
    PumpMessage::write(mail);
    mail.putLong(m_secondValue);
}

void PumpReport::read(ZelMail& mail)
{
    PumpMessage::read(mail);
    m_secondValue = mail.getLong();
}

void MoveReport::toText(ZelString& text) const
{
    ZelString links;
    for (long i = 0; i < m_failedLinks.getSize(); ++i) {
        if (m_failedLinks[i]) {
            // The text so far is an argument of the format, so the result is built in a second
            // string and then copied back.
            ZelString next;
            next.format("%s %d", links.c_str(), static_cast<int>(i));
            links = next;
        }
    }
    text.format("\t MoveReport Type %d, StepNo %d, EvId %d, FailuredLinks (%s)", static_cast<int>(m_type),
                static_cast<int>(m_stepNumber), static_cast<int>(m_eventId),
                links.isEmpty() ? "None" : links.c_str());
}

void MoveReport::write(ZelMail& mail) const
{
    mail.putShort(m_type);
    mail.putLong(m_stepNumber);
    mail.putLong(m_eventId);
    // The count precedes its entries so that read can size the list first; an empty list is just a
    // count of 0.
    mail.putShort(static_cast<std::int16_t>(m_failedLinks.getSize()));
    for (long i = 0; i < m_failedLinks.getSize(); ++i) {
        mail.putByte(m_failedLinks[i] ? 1 : 0);
    }
    mail.putShort(static_cast<std::int16_t>(m_cylinderStates.getSize()));
    for (long i = 0; i < m_cylinderStates.getSize(); ++i) {
        mail.putByte(static_cast<std::uint8_t>(m_cylinderStates[i]));
    }
}

namespace {

// The byte values a received count may take: what remains of the payload
// (its declared size when the mail has one, else the whole payload). A
// negative count, or one beyond that, is a failed check and cut.
long moveReportCount(const ZelMail& mail, std::int16_t count, int line)
{
    const std::int32_t declared = mail.getPayloadSize();
    const std::int32_t end = declared > 0 ? std::min(declared, ZelMail::kPayloadSize) : ZelMail::kPayloadSize;
    // The cursor already stands behind the count here. A count of 1000 with 2 bytes left is cut to
    // 2, and a cursor beyond the end leaves 0.
    const long remaining = std::max<long>(0, end - mail.getCursor());
    if (count < 0) {
        DebugInfo::reportAssertValue(__FILE__, line, count);
        return 0;
    }
    if (count > remaining) {
        DebugInfo::reportAssertValue(__FILE__, line, count);
        return remaining;
    }
    return count;
}

} // namespace

void MoveReport::read(ZelMail& mail)
{
    m_type = mail.getShort();
    m_stepNumber = mail.getLong();
    m_eventId = mail.getLong();
    // getShort runs before the function body, so the count itself is not measured as remaining
    // payload.
    const long links = moveReportCount(mail, mail.getShort(), __LINE__);
    m_failedLinks.setSize(links);
    for (long i = 0; i < links; ++i) {
        m_failedLinks[i] = mail.getByte() != 0;
    }
    const long states = moveReportCount(mail, mail.getShort(), __LINE__);
    m_cylinderStates.setSize(states);
    for (long i = 0; i < states; ++i) {
        m_cylinderStates[i] = static_cast<CylinderStatus>(mail.getByte());
    }
}

void MoveReport::clear()
{
    m_type = -16000;
    m_stepNumber = 0;
    m_eventId = -100000;
    m_failedLinks.setSize(0);
    m_cylinderStates.setSize(0);
}
