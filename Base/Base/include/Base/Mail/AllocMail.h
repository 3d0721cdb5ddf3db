// AllocMail (-112): an operator's request to take or give up the allocation
// of a boom unit (kind 0) or of its option 1 or 2 (kinds 1 and 2), possibly
// taking it over from another operator.
//
//     offset  width  field
//     0       4      operator index in group (default -1)
//     4       4      unit (default -1)
//     8       1      allocate (default true)
//     9       4      kind (default 0)
//     13      4      operator group (default 0)
//     17      1      take-over (default false)
//     18      1      spare flag (default false)
//     19      4      operator number (default -2)
//
// 23 payload bytes.
#ifndef BASE_MAIL_ALLOCMAIL_H
#define BASE_MAIL_ALLOCMAIL_H

#include <cstdint>

#include "ZelGeneral/mail/Message.h"

class AllocMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -112;

    AllocMail() : Message(kMessageId) {}

    // Operator 0..3: group 0, index n; 4..7: group 1, index n - 4; any other
    // number: group 0, index -1 and a failed check. The number is kept.
    void setOperator(std::int32_t number);
    void setAllocate(bool allocate) { m_allocate = allocate; }
    void setUnit(std::int32_t unit) { m_unit = unit; }
    void setKind(std::int32_t kind) { m_kind = kind; }
    void setTakeOver(bool takeOver) { m_takeOver = takeOver; }
    void setSpare(bool spare) { m_spare = spare; }

    bool getSpare() const { return m_spare; }
    std::int32_t getOperatorIndexInGroup() const { return m_operatorIndex; }
    std::int32_t getUnit() const { return m_unit; }
    bool getAllocate() const { return m_allocate; }
    std::int32_t getKind() const { return m_kind; }
    std::int32_t getOperatorGroup() const { return m_operatorGroup; }
    bool getTakeOver() const { return m_takeOver; }
    std::int32_t getOperator() const { return m_operatorNumber; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    // The fields in their payload order, for a MailFieldWriter or a
    // MailFieldReader.
    template <class Self, class Fields>
    static void mailFields(Self& self, Fields&& fields);

    bool m_spare = false;
    std::int32_t m_operatorIndex = -1;
    std::int32_t m_unit = -1;
    bool m_allocate = true;
    std::int32_t m_kind = 0;
    std::int32_t m_operatorGroup = 0;
    bool m_takeOver = false;
    std::int32_t m_operatorNumber = -2;
};

#endif
