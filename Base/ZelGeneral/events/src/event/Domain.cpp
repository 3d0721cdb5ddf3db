/*
 * Defines a named domain with a hash computed from its name. A domain built from a name or loaded
 * from an archive is refused if the name is empty; only the default constructor leaves it so.
 */
#include "ZelGeneral/event/Domain.h"

#include <boost/archive/archive_exception.hpp>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/ByteHash.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::events::Domain)

namespace zel::events {

namespace {

std::uint32_t hashOfDomain(const std::string& name)
{
    return zel::bytes::hashBytes(name.data(), static_cast<std::int32_t>(name.size()), 0);
}

// Passes the name through so that the check can sit in the initializer list and fail before any
// member is set.
const std::string& checkedName(const std::string& name)
{
    if (name.empty()) {
        throw zel::assert::AssertNotEqualFailure<std::size_t>("Domain", 42, "name", name.size(), 0);
    }
    return name;
}

} // namespace

// The hash is made from m_name, which therefore has to be declared before m_hash.
Domain::Domain(const std::string& name) : m_name(checkedName(name)), m_hash(hashOfDomain(m_name)) {}

Domain::Domain() : m_hash(0) {}

Domain::~Domain() = default;

void Domain::save(zel::serialization::IOutputArchive& ar, const unsigned int /*version*/) const
{
    const unsigned int hash = m_hash;
    ar << m_name;
    ar << hash;
}

void Domain::load(zel::serialization::IInputArchive& ar, const unsigned int /*version*/)
{
    unsigned int storedHash = 0;
    ar >> m_name;
    // Read only to move past it in the archive. The hash is computed again from the name, so the
    // two agree whatever was stored.
    ar >> storedHash;
    if (m_name.empty()) {
        throw boost::archive::archive_exception(boost::archive::archive_exception::other_exception,
                                                "domain without a name");
    }
    m_hash = hashOfDomain(m_name);
}

const boost::intrusive_ptr<Domain>& nullDomain()
{
    // Kept to the very end: held contexts still make events in it while the
    // program's statics are destroyed.
    static const boost::intrusive_ptr<Domain>* const domain = new boost::intrusive_ptr<Domain>(new Domain("Null"));
    return *domain;
}

} // namespace zel::events
