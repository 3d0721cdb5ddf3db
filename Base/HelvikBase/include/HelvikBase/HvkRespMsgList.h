// RespMsgList: the signal entries that the HVK server and the HVK process
// hand each other, one list under the lock "RespMsgList", which the
// request server's start-up (HvkServices) makes and gives to the two.
// For the lock, set, diagnostic and connect requests the server adds one
// entry per argument group before it mails the request and the process
// takes them; for the list, information and value requests the process
// adds one entry per signal before it answers and the server takes them.
// The server empties the list before each request and when its client is
// lost, so no stale entry is ever handled or sent.
//
// RespDataBlock is one entry; a new one has every number 0, every mask
// clear and every text empty. Which fields a request fills is told where
// the requests are built (HvkRequests) and served (HvkProcess).
//
// The list also keeps the configuration text of request 39 (the observer
// text, written by the process before it answers, read by the server
// after the answer: the mail orders the two, no lock). The two name tables
// of the entries, the IoType names (0..64) and the boom names (ALL,
// B1M..B4M), are below it.
#ifndef HELVIKBASE_HVKRESPMSGLIST_H
#define HELVIKBASE_HVKRESPMSGLIST_H

#include <cstdint>

#include "Hw/ZelMutex.h"
#include "ZelBasic/BitMask128.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"

struct RespDataBlock {
    std::int32_t ioType = 0;
    std::uint8_t net = 0;
    std::uint8_t node = 0;
    char valueType = 0;
    BitMask128 boomMask;
    BitMask128 mask1;
    BitMask128 mask3;
    ZelString name;
    ZelString ioText;
    ZelString tag;
    ZelString itemName;
    ZelString moduleText;
    ZelString marking;
    std::int16_t lockState = 0;
    std::int16_t flag = 0;
    double value = 0.0;
    double min = 0.0;
    double max = 0.0;
};

// The receiver of RespMsgList::takeAll.
struct RespDataBlockList {
    ZelList<RespDataBlock> entries;
    std::uint16_t count = 0;
};

class RespMsgList {
public:
    RespMsgList();

    std::uint16_t getCount();
    void add(const RespDataBlock& entry);
    // Empties the receiver, then moves every entry into it in order; false
    // when there was none.
    bool takeAll(RespDataBlockList& list);
    // Drops every entry.
    void clear();

    // An empty text marks it invalid.
    void setObserverText(const ZelString& text);
    void setObserverTextValid(bool valid);
    // The text when valid (else empty) and whether it is.
    bool getObserverText(ZelString& text) const;

    RespMsgList(const RespMsgList&) = delete;
    RespMsgList& operator=(const RespMsgList&) = delete;

private:
    ZelMutex m_mutex;
    std::uint16_t m_count;
    ZelList<RespDataBlock> m_entries;
    ZelString m_observerText;
    bool m_observerTextValid;
};

namespace hvk {

// The IoType name ("" and a failed check outside 0..64).
ZelString ioTypeName(std::int32_t ioType);
// "ALL", "B1M".."B4M"; "" for another mask.
ZelString boomName(const BitMask128& mask);

} // namespace hvk

#endif
