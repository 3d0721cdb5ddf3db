#include "HelvikBase/SComItemTable.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfo.h"

namespace {

const char kSComItemTableSource[] = "SComItemTable";

} // namespace

SComItemTable::SComItemTable() : m_bySendId(kIdCapacity), m_byReceiveId(kIdCapacity)
{
    for (ZelMap<std::int32_t, SimulatedSComItem*>& map : m_byChannel) {
        map.reserve(kChannels);
    }
}

void SComItemTable::add(SimulatedSComItem* item)
{
    if (item == nullptr) {
        return;
    }
    const std::int32_t index = getModuleInfo()->getModuleIndexOf(item->getModuleNumber());
    if (index < 0 || index >= kDecoders) {
        DebugInfo::reportAssertValue(kSComItemTableSource, __LINE__, item->getModuleNumber());
        return;
    }
    m_byChannel[index].insert(item->getConnectorCode(), item);
    m_bySendId.insert(item->getSendIdent().id, item);
    m_byReceiveId.insert(item->getReceiveIdent().id, item);
}

bool SComItemTable::findByModule(std::int32_t moduleNumber, std::int32_t channel, SimulatedSComItem*& item) const
{
    const std::int32_t index = getModuleInfo()->getModuleIndexOf(moduleNumber);
    return index >= 0 && index < kDecoders && m_byChannel[index].find(channel, item);
}

bool SComItemTable::findByDbItem(std::int32_t id, SimulatedSComItem*& item) const
{
    return m_bySendId.find(id, item) || m_byReceiveId.find(id, item);
}

bool SComItemTable::collectAll(ZelList<SimulatedSComItem*>& list) const
{
    list.clear();
    for (const ZelMap<std::int32_t, SimulatedSComItem*>& map : m_byChannel) {
        for (long i = 0; i < map.getCount(); ++i) {
            list.addTail(map.getValueAt(i));
        }
    }
    return !list.isEmpty();
}

bool SComItemTable::collectByModuleText(const ZelString& text, ZelList<SimulatedSComItem*>& list) const
{
    for (const ZelMap<std::int32_t, SimulatedSComItem*>& map : m_byChannel) {
        for (long i = 0; i < map.getCount(); ++i) {
            if (map.getValueAt(i)->getModuleText() == text) {
                list.addTail(map.getValueAt(i));
            }
        }
    }
    return !list.isEmpty();
}

bool SComItemTable::hasModuleText(const ZelString& text) const
{
    for (const ZelMap<std::int32_t, SimulatedSComItem*>& map : m_byChannel) {
        for (long i = 0; i < map.getCount(); ++i) {
            if (map.getValueAt(i)->getModuleText() == text) {
                return true;
            }
        }
    }
    return false;
}
