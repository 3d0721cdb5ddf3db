// DbMessage: the database message that item instances and databases of
// different modules exchange. One message is the data field of one CAN frame
// (net 0, CANopen function code 7, the sender's module number as node id):
//
//     byte 0     type in the high 4 bits, unit in the low 4 bits
//     byte 1, 2  item id, high byte first (decoded as a signed 16-bit value)
//     byte 3     element index (low 8 bits; bit 7 marks the first half of a
//                double)
//     byte 4..   length data bytes, the element as stored (little-endian)
//
// Frame length: types 0 and 2 to 6 take 4 + length bytes, type 1 four, the
// start-up types 7 and 8 one byte.
#ifndef ZELGENERAL_DATABASE_DBMESSAGE_H
#define ZELGENERAL_DATABASE_DBMESSAGE_H

#include <cstdint>

#include "ZelBasic/ZelObject.h"

class DbMessage : public ZelObject {
public:
    enum Type : std::int32_t {
        WRITE = 0,        // a remote instance forwards a written element to the owner
        READ_REQUEST = 1, // a remote instance asks the owner for an element
        READ_REPLY = 2,   // the owner answers a read request
        VALUE_UPDATE = 3, // the owner offers an element to subscribed or mirroring modules
        SUBSCRIBE = 4,    // data: 1 byte, the subscription wants every write
        UNSUBSCRIBE = 5,  // data: 1 byte, the instance still had such subscriptions
        ALWAYS = 6,       // data: 1 byte, such subscriptions appear (1) or disappear (0)
        DATABASE_STARTED = 7,
        DATABASE_UP = 8
    };

    static constexpr std::int32_t kMaxData = 4;
    static constexpr std::int32_t kFirstHalfBit = 0x80;

    // length 0, type 255 (none), unit 0, id -1, index 0.
    DbMessage();

    // Storing writes the frame into bytes (at least 8) and answers its
    // length. Loading reads a frame of byteCount bytes and answers
    // byteCount. A type above 8, a length outside 0..4 and a frame too short
    // or too long for its type are failed checks: storing then answers 4
    // with the header alone, loading takes nothing.
    long serialize(unsigned char* bytes, long byteCount, bool store) override;
    using ZelObject::serialize;

    std::int32_t length;
    std::int32_t type;
    std::int32_t unit;
    std::int32_t id;
    std::int32_t index;
    unsigned char data[kMaxData];
};

#endif
