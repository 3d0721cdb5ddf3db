// Domain: a named scope of events and subscriptions, shared by intrusive
// reference count (boost::intrusive_ptr) and immutable once built. Domains
// compare by value: the same hash (the framework's byte hash of the name,
// seed 0) and the same name.
//
// Serialized as the name (a string) and the hash (an unsigned int), class
// version 0, exported under the key "zel::events::Domain"; events write
// their domain as a tracked pointer, so one archive holds a shared domain
// once. On reading, the hash is taken from the name read, not from the
// stored word, so that a domain from a node whose stored hash disagrees
// still equals the local domain of that name; a domain read without a name
// is refused (boost::archive::archive_exception).
#ifndef ZELGENERAL_EVENT_DOMAIN_H
#define ZELGENERAL_EVENT_DOMAIN_H

#include <cstdint>
#include <string>

#include <boost/intrusive_ptr.hpp>
#include <boost/serialization/access.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/split_member.hpp>

#include "ZelBasic/RefCountingObject.h"
#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"

namespace zel::events {

class Domain : public zel::util::RefCountingObject<zel::util::MultiThread> {
public:
    // An empty name throws zel::assert::AssertNotEqualFailure ("name",
    // "Assert not equal failure.").
    explicit Domain(const std::string& name);
    ~Domain() override;

    const std::string& getName() const { return m_name; }
    std::uint32_t getHash() const { return m_hash; }

    bool operator==(const Domain& other) const { return m_hash == other.m_hash && m_name == other.m_name; }
    bool operator!=(const Domain& other) const { return !(*this == other); }

    void save(zel::serialization::IOutputArchive& ar, const unsigned int version) const;
    void load(zel::serialization::IInputArchive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

private:
    friend class boost::serialization::access;

    // For reading from an archive: empty name, hash 0.
    Domain();

    std::string m_name;
    std::uint32_t m_hash;
};

// The default domain "Null" of events and subscriptions: one object, made on
// first call and kept to the end of the process.
const boost::intrusive_ptr<Domain>& nullDomain();

} // namespace zel::events

BOOST_CLASS_EXPORT_KEY2(zel::events::Domain, "zel::events::Domain")

#endif
