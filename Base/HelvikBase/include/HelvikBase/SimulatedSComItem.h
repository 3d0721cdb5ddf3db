// SimulatedSComItem: a serial-communication channel of a simulated module (of
// its type's serialChannels). It keeps the data to send (written by a tool)
// and the data received (stored by the decoder simulator), each in a database
// item of 8 longs: element 0 the length, elements 1 to 7 one byte each, with
// ids from DbIdFactory (send first).
//
// setData takes 1 to 7 bytes (other lengths are a failed check, source
// "HelvikBase/Source/SimulatedSComItem", line 102, and change nothing) and
// tells the observers. getData reads the send item and copies its bytes;
// a capacity below its length is a failed check (line 76) answering 0.
#ifndef HELVIKBASE_SIMULATEDSCOMITEM_H
#define HELVIKBASE_SIMULATEDSCOMITEM_H

#include <cstdint>

#include "HelvikBase/SimulatedItem.h"
#include "Hw/ZelMutex.h"
#include "ZelBasic/ZelVector.h"

class SimulatedSComItem : public SimulatedItem {
public:
    static constexpr std::int32_t kElements = 8;
    static constexpr std::uint8_t kMaxData = 7;

    explicit SimulatedSComItem(const ItemDescriptor& descriptor);

    void setData(const std::uint8_t* data, std::uint8_t length);
    std::uint8_t getData(std::uint8_t* out, std::uint8_t capacity);

    const DataBaseIdent& getSendIdent() const { return m_sendIdent; }
    const DataBaseIdent& getReceiveIdent() const { return m_receiveIdent; }

private:
    DataBaseIdent m_sendIdent;
    ZelVector<std::int32_t> m_sendBuffer;
    DataBaseIdent m_receiveIdent;
    ZelVector<std::int32_t> m_receiveBuffer;
    ZelMutex m_mutex;
};

#endif
