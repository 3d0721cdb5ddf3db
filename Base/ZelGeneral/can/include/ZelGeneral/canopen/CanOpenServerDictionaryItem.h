// zel::can_open::CanOpenServerDictionaryItem: an object this unit serves as
// SDO server, either through its database items or through an actor. The
// observers, the preparator and the actor are not owned; they must outlive
// the dictionary.
#ifndef ZELGENERAL_CANOPEN_CANOPENSERVERDICTIONARYITEM_H
#define ZELGENERAL_CANOPEN_CANOPENSERVERDICTIONARYITEM_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelGeneral/canopen/CanOpenDictionaryItem.h"

namespace zel::can_open {

class CanOpenServerObserver;
class ICanOpenServerActor;
class ICanOpenServerPreparator;

class CanOpenServerDictionaryItem : public CanOpenDictionaryItem {
public:
    CanOpenServerDictionaryItem();
    // No preparator, no actor.
    CanOpenServerDictionaryItem(std::uint32_t transferType, std::uint16_t net, std::uint16_t index,
                                std::uint8_t subIndex, const ZelString& name, std::int32_t dataItemId,
                                std::int32_t controlItemId);
    // Served by the actor: empty name, item ids -1.
    CanOpenServerDictionaryItem(std::uint32_t transferType, std::uint16_t net, std::uint16_t index,
                                std::uint8_t subIndex, ICanOpenServerActor* actor);

    // A null observer is a failed check and not added.
    void addObserver(CanOpenServerObserver* observer);
    void setPreparator(ICanOpenServerPreparator* preparator) { m_preparator = preparator; }

    // transferDone / transferFailed of every observer, in the order added.
    void notifyDone() const;
    void notifyFailed() const;
    // The preparator's prepare, when one is set.
    void prepare() const;

    bool hasActor() const { return m_actor != nullptr; }
    ICanOpenServerActor* getActor() const { return m_actor; }

    // The dictionary key of an object: (index << 8) | subindex.
    std::uint32_t getKey() const { return makeKey(getIndex(), getSubIndex()); }
    static std::uint32_t makeKey(std::uint16_t index, std::uint8_t subIndex)
    {
        return (static_cast<std::uint32_t>(index) << 8) | subIndex;
    }

private:
    ZelList<CanOpenServerObserver*> m_observers;
    ICanOpenServerPreparator* m_preparator;
    ICanOpenServerActor* m_actor;
};

} // namespace zel::can_open

#endif
