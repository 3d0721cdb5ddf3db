// zel::events::Event: the root of every event. An event is a small object
// from the 4096-byte block pool, shared by an interlocked intrusive count
// (always held through boost::intrusive_ptr; the last release deletes it),
// and carries a priority, an id, a consumed flag, a Domain and a metadata
// map (EventMetaData.h).
//
// Deriving an event class: derive from the parent event, pass priority and
// id to the parent's constructor, join the chain with the macro, and give
// the class a default constructor for reading from archives:
//
//     class EvDrillStarted : public zel::events::Event {
//         IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvDrillStarted, zel::events::Event)
//     public:
//         EvDrillStarted() : Event(2, 0) {}
//         template <class Archive> void serialize(Archive& ar, const unsigned int) {
//             ar & boost::serialization::base_object<zel::events::Event>(*this);
//             ar & m_depth;
//         }
//     };
//
// A class that travels (and every class between it and Event) writes its
// parent as its base object, which also registers the relation to it; it
// is exported under its own key with BOOST_CLASS_EXPORT_KEY2 and
// BOOST_CLASS_EXPORT_IMPLEMENT.
//
// The macro (SingleInheritanceChain.h) gives the class its isExactType,
// inheritanceDistance, clone and the two accept operations. A class without
// data members uses IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED instead and
// is then raised and cloned as one shared instance (SharedEventPrototype.h).
//
// Serialized form (class version 0, export key
// "{BCDE7B44-E50C-4899-8D79-28626ADFCA93}"): the id (int), the priority
// (int), the domain as a tracked polymorphic pointer, the metadata map. The
// consumed flag and the count do not travel. A read event gets the domain
// read with it; an archive without one (a null pointer) is refused.
#ifndef ZELGENERAL_EVENT_EVENT_H
#define ZELGENERAL_EVENT_EVENT_H

#include <cstdint>
#include <string>

#include <boost/intrusive_ptr.hpp>
#include <boost/serialization/access.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/split_member.hpp>

#include "ZelBasic/IMemoryPool.h"
#include "ZelBasic/RefCountingObject.h"
#include "ZelBasic/SmallObject.h"
#include "ZelBasic/TypeInfo.h"
#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"
#include "ZelBasic/util/AnyMap.h"
#include "ZelGeneral/event/Domain.h"
#include "ZelGeneral/event/SingleInheritanceChain.h"
#include "ZelGeneral/event/SingleInheritanceRoot.h"
#include "ZelGeneral/event/Visitable.h"

class StringBuilder;

namespace zel::events {

// The priority of ordinary events; queues serve higher priorities first.
constexpr std::int32_t kDefaultEventPriority = 2;

class Event : public SingleInheritanceRoot,
              public zel::behavior::Visitable<void, zel::behavior::DefaultUnknownPolicy>,
              public zel::util::RefCountingObject<zel::util::MultiThread>,
              public zel::memory::SmallObject<4096> {
public:
    // The default domain, empty metadata, not consumed, count 0.
    Event(std::int32_t priority, std::int32_t id);
    // Copies priority, id and consumed flag, shares the domain, clones the
    // metadata entries; the copy starts with count 0.
    Event(const Event& other);
    Event& operator=(const Event& other) = delete;
    ~Event() override;

    static int staticInheritanceDistance(const zel::util::TypeInfo& type);
    bool isExactType() const override;
    int inheritanceDistance(const zel::util::TypeInfo& type) const override;
    // A copy of the dynamic class from the pool (the default pool of the
    // size class for null), with count 1.
    virtual boost::intrusive_ptr<Event> clone(zel::memory::IMemoryPool* pool = nullptr) const;
    // True only for the one shared instance of a class without data members
    // (SharedEventPrototype.h): it may be dispatched in several places at
    // once, so nobody writes to it.
    virtual bool isSharedInstance() const { return false; }
    // Visits through a Visitor<const Event, void> / Visitor<Event, void>;
    // any other visitor is ignored.
    void acceptConst(zel::behavior::IVisitor& visitor) const override;
    void accept(zel::behavior::IVisitor& visitor) override;

    // The demangled name of the dynamic class.
    std::string getTypeName() const;
    // What describe writes; an exception thrown by describe is dropped and
    // the text written up to it returned.
    std::string getDescription() const;

    std::int32_t getPriority() const { return m_priority; }
    std::int32_t getId() const { return m_id; }
    bool isConsumed() const { return m_consumed; }
    void setConsumed(bool consumed) { m_consumed = consumed; }
    const boost::intrusive_ptr<Domain>& getDomain() const { return m_domain; }
    // A null domain throws zel::assert::AssertNotNullFailure ("domain").
    void setDomain(const boost::intrusive_ptr<Domain>& domain);
    zel::util::AnyMap& getMetaData() { return m_metaData; }
    const zel::util::AnyMap& getMetaData() const { return m_metaData; }

    void save(zel::serialization::IOutputArchive& ar, const unsigned int version) const;
    void load(zel::serialization::IInputArchive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

protected:
    // Priority 2, id 0: the state of an event about to be read.
    Event();

    // Appends a readable description; nothing by default.
    virtual void describe(StringBuilder& text) const;

private:
    friend class boost::serialization::access;

    std::int32_t m_priority;
    std::int32_t m_id;
    bool m_consumed;
    boost::intrusive_ptr<Domain> m_domain;
    zel::util::AnyMap m_metaData;
};

// Intrusive-pointer hooks for events: the count sits in a base that is not
// the first one, so an event is deleted through its own type.
inline void intrusive_ptr_add_ref(const Event* event)
{
    if (event != nullptr) {
        event->addRef();
    }
}

inline void intrusive_ptr_release(const Event* event)
{
    if (event != nullptr && event->dropRef() == 0) {
        delete event;
    }
}

} // namespace zel::events

BOOST_CLASS_EXPORT_KEY2(zel::events::Event, "{BCDE7B44-E50C-4899-8D79-28626ADFCA93}")

#endif
