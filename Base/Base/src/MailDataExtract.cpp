#include "Base/MailDataExtract.h"

#include <cstdio>

#include "Base/DualFileHandler.h"
#include "ZelBasic/ZelTimeProvider.h"
#include "ZelGeneral/mail/StorageMail.h"
#include "ZelGeneral/mail/StringMail.h"

IMailDataExtract::IMailDataExtract() : m_heading(), m_mail() {}

IMailDataExtract::~IMailDataExtract() = default;

ZelString& IMailDataExtract::extractData(ZelMail& mail, ZelString& text)
{
    if (mail.getMsgId() == StringMail::kMessageId) {
        StringMail message;
        message.fromMail(mail);
        message.toText(text);
        return text;
    }
    char line[64];
    std::snprintf(line, sizeof line, "\t MessageId = %d, Not implemented", static_cast<int>(mail.getMsgId()));
    text = ZelString(line);
    return text;
}

ZelString IMailDataExtract::makeHeading(const StorageMail& entry)
{
    ZelString time;
    ZelTimeProvider::formatTime(entry.getStorageId(), time);
    const ProcessIdent& sender = entry.getSender();
    const ProcessIdent& receiver = entry.getReceiver();
    char heading[256];
    std::snprintf(heading, sizeof heading, "\n%s %d\n\tSender%d %d %d\n\tReciever%d %d %d", time.c_str(),
                  static_cast<int>(entry.getTime()), static_cast<int>(sender.getProcessId()),
                  static_cast<int>(sender.getInstance()), static_cast<int>(sender.getModuleIndex()),
                  static_cast<int>(receiver.getProcessId()), static_cast<int>(receiver.getInstance()),
                  static_cast<int>(receiver.getModuleIndex()));
    return ZelString(heading);
}

void IMailDataExtract::dumpMail(const StorageMail& entry, DualFileTransmitter& transmitter)
{
    m_heading = makeHeading(entry);
    transmitter.openForAppend();
    transmitter.write(m_heading, false);

    const std::int32_t length = entry.getData().getLength();
    m_mail = ZelMail();
    m_mail.setHeader(length, entry.getSender().getProcessId(), entry.getReceiver().getProcessId(),
                     entry.getSender().getInstance(), entry.getReceiver().getInstance(),
                     entry.getSender().getModuleIndex(), entry.getReceiver().getModuleIndex(),
                     entry.getCarriedMessageId());
    m_mail.putBytes(length, entry.getData().getData(), 0);
    m_mail.rewind();
    ZelString text;
    extractData(m_mail, text);
    transmitter.write(text, false);
}
