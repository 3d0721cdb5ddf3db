// IMailDataExtract: writes one stored mail copy (StorageMail) into a
// dual-file log as text. Each entry is a heading, ended by CR LF:
//   (empty line)
//   hh:mm:ss <time stamp>
//   \tSender<process id> <instance> <module index>
//   \tReciever<process id> <instance> <module index>
// (the time of day "99:99:99" when it is negative), followed by the text of
// the copied mail: "\t<text>" for a StringMail (-2), "\t MessageId = <id>,
// Not implemented" for any other mail.
//
// The time of day travels in the copy's storage id (hhmmss), its time stamp
// in the copy's time.
#ifndef BASE_MAILDATAEXTRACT_H
#define BASE_MAILDATAEXTRACT_H

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/mail/ZelMail.h"

class DualFileTransmitter;
class StorageMail;

class IMailDataExtract {
public:
    IMailDataExtract();
    virtual ~IMailDataExtract();
    IMailDataExtract(const IMailDataExtract&) = delete;
    IMailDataExtract& operator=(const IMailDataExtract&) = delete;

    // The text of a rebuilt mail; fills and returns text.
    virtual ZelString& extractData(ZelMail& mail, ZelString& text);
    // Opens the transmitter for appending and writes the entry.
    void dumpMail(const StorageMail& entry, DualFileTransmitter& transmitter);

    // The heading lines of an entry, without the last line end.
    static ZelString makeHeading(const StorageMail& entry);

private:
    ZelString m_heading;
    ZelMail m_mail;
};

#endif
