#include "EvrHandler/EvrReplyMessages.h"

#include <cmath>

#include "ZelGeneral/mail/MailFields.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace evr {

namespace {

// The fields of the machine identity, and those of an event answer before
// its text, in their payload order, for writing and reading alike.
template <class Self, class Fields>
void machineIdFields(Self& reply, Fields&& fields)
{
    fields(reply.machineCode, reply.serialNumber, reply.eventCount, reply.itemCount, reply.versionText,
           reply.boomCount, reply.dateTime);
}

template <class Self, class Fields>
void eventHeadFields(Self& reply, Fields&& fields)
{
    fields(reply.eventId, reply.attribute1, reply.kind, reply.attribute2, reply.eventName);
}

} // namespace

void EvrMachineIdRespMsg::write(ZelMail& mail) const
{
    machineIdFields(*this, zel::mail::MailFieldWriter(mail));
}

void EvrMachineIdRespMsg::read(ZelMail& mail)
{
    machineIdFields(*this, zel::mail::MailFieldReader(mail));
}

void EvrDbRespMsg::write(ZelMail& mail) const
{
    mail.putLong(itemId);
    mail.putObject(itemName);
    mail.putLong(index);
    mail.putShort(typeLetter);
    m_textValue.writeFlag(mail);
    switch (typeLetter) {
    case 'b': putMailFlag(mail, boolValue); break;
    case 'f': mail.putDouble(realValue); break;
    case 'l': mail.putLong(longValue); break;
    case 's':
    case 't':
        m_textValue.write(mail);
        break;
    case 'w': mail.putWord(wordValue); break;
    case 'x': mail.putDWord(dwordValue); break;
    case 'y': mail.putDouble(realValue); break;
    default: break;
    }
    mail.putLong(spare);
    mail.putLong(storagePlace);
    mail.putShort(count);
    mail.putDouble(std::trunc(minValue));
    mail.putObject(textA);
    mail.putObject(textB);
    mail.putObject(textC);
    mail.putDouble(std::trunc(maxValue));
    mail.putLong(spare2);
    m_textValue.writeBoth(mail);
}

void EvrDbRespMsg::read(ZelMail& mail)
{
    itemId = mail.getLong();
    mail.getObject(itemName);
    index = mail.getLong();
    typeLetter = static_cast<std::uint8_t>(mail.getShort());
    m_textValue.readFlag(mail);
    switch (typeLetter) {
    case 'b': boolValue = getMailFlag(mail); break;
    case 'f': realValue = mail.getDouble(); break;
    case 'l': longValue = mail.getLong(); break;
    case 's':
    case 't':
        m_textValue.read(mail);
        break;
    case 'w': wordValue = mail.getWord(); break;
    case 'x': dwordValue = mail.getDWord(); break;
    case 'y': realValue = mail.getDouble(); break;
    default: break;
    }
    spare = mail.getLong();
    storagePlace = mail.getLong();
    count = mail.getShort();
    minValue = mail.getDouble();
    mail.getObject(textA);
    mail.getObject(textB);
    mail.getObject(textC);
    maxValue = mail.getDouble();
    spare2 = mail.getLong();
    m_textValue.readBoth(mail);
}

void EvrEventRespMsg::write(ZelMail& mail) const
{
    eventHeadFields(*this, zel::mail::MailFieldWriter(mail));
    // Two bytes a unit and a zero unit: only what still fits goes.
    const long room = (ZelMail::kPayloadSize - mail.getCursor()) / 2 - 1;
    if (room >= eventText.getLength()) {
        mail.putObject(eventText);
    } else {
        mail.putObject(eventText.left(room > 0 ? room : 0));
    }
}

void EvrEventRespMsg::read(ZelMail& mail)
{
    eventHeadFields(*this, zel::mail::MailFieldReader(mail));
    mail.getObject(eventText);
}

} // namespace evr
