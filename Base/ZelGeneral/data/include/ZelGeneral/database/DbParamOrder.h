// DbParamOrder (-20): the change mail of one database element, sent by the
// item instances to the processes subscribed to the element.
//
// Payload, in order: id (4 bytes), unit (its low byte), index (one byte),
// kind (one byte), then the value as its kind: long, float or dword (4
// bytes), bool (one byte 0/1), word (2 bytes), double (8 bytes); kinds 3
// and 4 (texts) carry no value, the receiver reads the text itself. The
// key's allUnits and pointers, and the connection flag, do not travel: a
// received order keeps those of the order it was read into.
//
// A typed getter of another kind than the order's, and a kind outside 0..7
// on writing or reading, are failed checks "ID: %d, Type: %d"; the getter
// answers 0 or false, the order is still written or read.
#ifndef ZELGENERAL_DATABASE_DBPARAMORDER_H
#define ZELGENERAL_DATABASE_DBPARAMORDER_H

#include <cstdint>

#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/mail/Message.h"

class DbParamOrder : public Message {
public:
    static constexpr std::int32_t kMessageId = -20;

    // Connected 0, kind -1, value 0, key (-1, -3, 0).
    DbParamOrder();

    // The value is given as the two 32-bit halves of its 8 bytes (low half
    // first in memory): a long, float bit pattern, bool, word or dword in
    // the low half; a double's bit pattern across both.
    void init(std::int32_t id, std::int32_t unit, std::int32_t index, bool allUnits,
              const zel::IModuleInfo* moduleInfo, IDataBaseTable* table, std::uint32_t valueLow,
              std::uint32_t valueHigh, std::int32_t kind, std::int32_t connected);
    // As init, keeping allUnits and the pointers of the key.
    void initShort(std::int32_t id, std::int32_t unit, std::uint32_t valueLow, std::uint32_t valueHigh,
                   std::int32_t kind, std::int32_t index, std::int32_t connected);

    DataBaseIdent getDataBaseIdent() const { return m_ident; }
    std::int32_t getType() const { return m_type; }

    bool getBool() const;
    std::int32_t getLong() const;
    float getFloat() const;
    std::uint16_t getWord() const;
    std::uint32_t getDWord() const;

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    // The failed check of a kind mismatch or unknown kind at the line.
    void reportKind(std::int32_t line) const;

    std::int32_t m_connected;
    std::int32_t m_type;
    unsigned char m_value[8];
    DataBaseIdent m_ident;
};

#endif
