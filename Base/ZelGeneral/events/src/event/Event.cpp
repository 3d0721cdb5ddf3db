/*
 * Implements the base event: priority, id, consumed flag, domain and metadata, with copying, type
 * queries, description and archiving. The domain is never null: construction sets the null domain,
 * and both setDomain and load refuse a null one. getTypeName and isExactType go by the dynamic
 * type, whereas clone and staticInheritanceDistance know Event alone.
 */
#include "ZelGeneral/event/Event.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/core/demangle.hpp>
#include <boost/serialization/nvp.hpp>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/StringBuilder.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::events::Event)

namespace zel::events {

Event::Event(std::int32_t priority, std::int32_t id)
    : m_priority(priority), m_id(id), m_consumed(false), m_domain(nullDomain())
{
}

Event::Event() : Event(kDefaultEventPriority, 0) {}

// The consumed flag is copied too, so the copy of a consumed event reaches no handlers in a
// HandlerList walk.
Event::Event(const Event& other)
    : SingleInheritanceRoot(other),
      Visitable(other),
      RefCountingObject(other),
      SmallObject(other),
      m_priority(other.m_priority),
      m_id(other.m_id),
      m_consumed(other.m_consumed),
      m_domain(other.m_domain),
      m_metaData(other.m_metaData)
{
}

Event::~Event() = default;

// Gives 0 for Event itself and -1 for any other type.
int Event::staticInheritanceDistance(const zel::util::TypeInfo& type)
{
    return type == zel::util::TypeInfo(typeid(Event)) ? 0 : -1;
}

bool Event::isExactType() const
{
    return typeid(*this) == typeid(Event);
}

int Event::inheritanceDistance(const zel::util::TypeInfo& type) const
{
    return staticInheritanceDistance(type);
}

// Copies just the Event part into memory from the pool; a derived class needs its own version to
// keep its fields.
boost::intrusive_ptr<Event> Event::clone(zel::memory::IMemoryPool* pool) const
{
    return boost::intrusive_ptr<Event>(new (pool) Event(*this));
}

void Event::acceptConst(zel::behavior::IVisitor& visitor) const
{
    acceptImpl(*this, visitor);
}

void Event::accept(zel::behavior::IVisitor& visitor)
{
    acceptImpl(*this, visitor);
}

std::string Event::getTypeName() const
{
    return boost::core::demangle(typeid(*this).name());
}

std::string Event::getDescription() const
{
    StringBuilder text(100);
    try {
        describe(text);
    } catch (...) {
        // A description is best effort: what was written stays.
    }
    return text.toString();
}

// Writes nothing, so the description of a plain Event is empty.
void Event::describe(StringBuilder& /*text*/) const {}

void Event::setDomain(const boost::intrusive_ptr<Domain>& domain)
{
    zel::assert::assertNotNull(domain.get(), "domain", __FILE__, __LINE__);
    m_domain = domain;
}

// The consumed flag is not archived, so load leaves the flag of the receiving object as it was.
void Event::save(zel::serialization::IOutputArchive& ar, const unsigned int /*version*/) const
{
    const std::int32_t id = m_id;
    const std::int32_t priority = m_priority;
    Domain* domain = m_domain.get();
    ar << id;
    ar << boost::serialization::make_nvp(nullptr, priority);
    ar << domain;
    ar << m_metaData;
}

void Event::load(zel::serialization::IInputArchive& ar, const unsigned int /*version*/)
{
    std::int32_t id = 0;
    std::int32_t priority = 0;
    Domain* domain = nullptr;
    ar >> id;
    ar >> boost::serialization::make_nvp(nullptr, priority);
    ar >> domain;
    // Checked before m_domain is assigned, so a bad archive leaves the old domain in place.
    if (domain == nullptr) {
        throw boost::archive::archive_exception(boost::archive::archive_exception::other_exception,
                                                "event without a domain");
    }
    m_domain = domain;
    ar >> m_metaData;
    // Id and priority are set only after the last read, so an archive that fails earlier leaves
    // both unchanged.
    m_id = id;
    m_priority = priority;
}

} // namespace zel::events
