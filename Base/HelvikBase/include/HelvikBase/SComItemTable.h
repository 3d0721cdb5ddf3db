// SComItemTable: a net's serial-communication channels (SimulatedSComItem),
// those of its modules of a type with serial channels (serialChannels of its
// hooks, Net.h): per unit index 0 to 7 a map from channel number to item (10
// each), and two maps from the id of the item's send and receive database
// items (80 each). The decoder simulator delivers received bytes through
// findByModule, the database change dispatcher finds written send data through
// findByDbItem.
#ifndef HELVIKBASE_SCOMITEMTABLE_H
#define HELVIKBASE_SCOMITEMTABLE_H

#include <cstdint>

#include "HelvikBase/SimulatedSComItem.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelString.h"

class SComItemTable {
public:
    static constexpr std::int32_t kDecoders = 8;
    static constexpr long kChannels = 10;
    static constexpr long kIdCapacity = 80;

    SComItemTable();
    SComItemTable(const SComItemTable&) = delete;
    SComItemTable& operator=(const SComItemTable&) = delete;

    // Under the unit index of its module and its connector code, and under
    // the ids of its two database items. A module without a unit index 0 to
    // 7 is a failed check (source "SComItemTable").
    void add(SimulatedSComItem* item);

    bool findByModule(std::int32_t moduleNumber, std::int32_t channel, SimulatedSComItem*& item) const;
    // The send map first, then the receive map.
    bool findByDbItem(std::int32_t id, SimulatedSComItem*& item) const;
    // Replaces the list's contents: decoder by decoder, in channel order.
    bool collectAll(ZelList<SimulatedSComItem*>& list) const;
    // Appends the items of the module text; true when the list is not empty.
    bool collectByModuleText(const ZelString& text, ZelList<SimulatedSComItem*>& list) const;
    bool hasModuleText(const ZelString& text) const;

private:
    ZelMap<std::int32_t, SimulatedSComItem*> m_byChannel[kDecoders];
    ZelMap<std::int32_t, SimulatedSComItem*> m_bySendId;
    ZelMap<std::int32_t, SimulatedSComItem*> m_byReceiveId;
};

#endif
