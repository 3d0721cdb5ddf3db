// ProcessIdentRecord: a process identity with two words, embedded in the
// load/save and CAN file-transfer mails. Written as the identity (process
// id, instance, module index) and the two words, 20 bytes in all.
#ifndef ZELGENERAL_MAIL_PROCESSIDENTRECORD_H
#define ZELGENERAL_MAIL_PROCESSIDENTRECORD_H

#include <cstdint>

#include "ZelGeneral/mail/ProcessIdent.h"

class ZelMail;

class ProcessIdentRecord {
public:
    ProcessIdentRecord() : m_ident(), m_first(-1), m_second(0) {}
    explicit ProcessIdentRecord(const ProcessIdent& ident) : m_ident(ident), m_first(-1), m_second(0) {}

    const ProcessIdent& getIdent() const { return m_ident; }
    void setIdent(const ProcessIdent& ident) { m_ident = ident; }
    std::int32_t getFirst() const { return m_first; }
    std::int32_t getSecond() const { return m_second; }
    void setWords(std::int32_t first, std::int32_t second)
    {
        m_first = first;
        m_second = second;
    }

    void writeToMail(ZelMail& mail) const;
    void readFromMail(ZelMail& mail);

private:
    // The fields in their payload order, for a MailFieldWriter or a
    // MailFieldReader.
    template <class Self, class Fields>
    static void mailFields(Self& self, Fields&& fields);

    ProcessIdent m_ident;
    std::int32_t m_first;
    std::int32_t m_second;
};

#endif
