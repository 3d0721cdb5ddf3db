// EvrText: a text of the event recorder's mails, 8-bit or 16-bit. Setting
// the 8-bit text clears the 16-bit flag, the 16-bit text sets it. In a mail
// the flag goes as any flag of these mails (putMailFlag), and the text in
// the width the flag names.
#ifndef EVRHANDLER_EVRTEXT_H
#define EVRHANDLER_EVRTEXT_H

#include <string>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace evr {

// A flag of the event recorder's mails: a short, 1 or 0; read, above 0 is
// set.
inline void putMailFlag(ZelMail& mail, bool flag) { mail.putShort(flag ? 1 : 0); }
inline bool getMailFlag(ZelMail& mail) { return mail.getShort() > 0; }

// A 16-bit text as UTF-8, as the recorder's frames carry it.
inline std::string utf8Of(const ZelStringUC& text)
{
    ZelString out;
    text.toUtf8(out);
    return out.c_str();
}

class EvrText {
public:
    void set(const ZelString& text)
    {
        m_narrow = text;
        m_isWide = false;
    }
    void set(const ZelStringUC& text)
    {
        m_wide = text;
        m_isWide = true;
    }
    const ZelString& narrow() const { return m_narrow; }
    const ZelStringUC& wide() const { return m_wide; }
    bool isWide() const { return m_isWide; }
    // The text in use as UTF-8; the 8-bit text as it is.
    std::string utf8() const { return m_isWide ? utf8Of(m_wide) : m_narrow.c_str(); }

    void writeFlag(ZelMail& mail) const { putMailFlag(mail, m_isWide); }
    void readFlag(ZelMail& mail) { m_isWide = getMailFlag(mail); }
    void write(ZelMail& mail) const
    {
        if (m_isWide) {
            mail.putObject(m_wide);
        } else {
            mail.putObject(m_narrow);
        }
    }
    void read(ZelMail& mail)
    {
        if (m_isWide) {
            mail.getObject(m_wide);
        } else {
            mail.getObject(m_narrow);
        }
    }
    // Both texts, the 8-bit one first, whatever the flag.
    void writeBoth(ZelMail& mail) const
    {
        mail.putObject(m_narrow);
        mail.putObject(m_wide);
    }
    void readBoth(ZelMail& mail)
    {
        mail.getObject(m_narrow);
        mail.getObject(m_wide);
    }

private:
    ZelString m_narrow;
    ZelStringUC m_wide;
    bool m_isWide = false;
};

} // namespace evr

#endif
