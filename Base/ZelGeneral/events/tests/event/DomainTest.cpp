// Domains: equality by value, the empty-name check, the default domain and
// the serialized form.
#include <gtest/gtest.h>

#include <boost/archive/archive_exception.hpp>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/ByteHash.h"
#include "ZelGeneral/event/Domain.h"
#include "event/ArchiveBytes.h"

using namespace eventtest;
using zel::events::Domain;
using zel::serialization::IOutputArchive;

namespace {

using DomainPtr = boost::intrusive_ptr<Domain>;

// A Domain written through a pointer of its own type: class id 0, tracked,
// version 0, object id 0; name and hash.
std::string domainBytes(const std::string& name, std::uint32_t hash)
{
    return bytes({0, 0, 1}) + word(0) + word(0) + text(name) + word(hash);
}

} // namespace

TEST(Domain, EqualByNameAndHash)
{
    const Domain local1("Local");
    const Domain local2("Local");
    const Domain global("Global");
    EXPECT_TRUE(local1 == local2);
    EXPECT_FALSE(local1 != local2);
    EXPECT_TRUE(local1 != global);
    EXPECT_EQ(zel::bytes::hashBytes("Local", 5, 0), local1.getHash());
    EXPECT_EQ("Local", local1.getName());
}

TEST(Domain, EmptyNameIsRefused)
{
    try {
        Domain domain("");
        FAIL() << "no exception";
    } catch (const zel::assert::AssertNotEqualFailure<std::size_t>& e) {
        EXPECT_EQ("name", e.getVariableName());
        EXPECT_EQ("Assert not equal failure.", e.getMessage());
        EXPECT_EQ(42, e.getLine());
    }
}

TEST(Domain, DefaultDomainIsOneObjectNamedNull)
{
    EXPECT_EQ(zel::events::nullDomain().get(), zel::events::nullDomain().get());
    EXPECT_EQ("Null", zel::events::nullDomain()->getName());
}

TEST(Domain, WrittenAsNameAndHash)
{
    boost::intrusive_ptr<Domain> machine(new Domain("Machine"));
    Domain* raw = machine.get();
    const std::string data = write([&](IOutputArchive& ar) { ar << raw; });
    EXPECT_EQ(hex(domainBytes("Machine", machine->getHash())), hex(data));
    const boost::intrusive_ptr<Domain> back = loadedThrough<DomainPtr>(data);
    EXPECT_EQ(*machine, *back);
}

TEST(Domain, HashIsTakenFromTheNameRead)
{
    // A node whose stored hash disagrees with its name still names the
    // same domain.
    const Domain local("Local");
    const DomainPtr back = loadedThrough<DomainPtr>(domainBytes("Local", local.getHash() ^ 0x5A5A5A5A));
    EXPECT_EQ(local.getHash(), back->getHash());
    EXPECT_EQ(local, *back);
}

TEST(Domain, ReadingADomainWithoutNameIsRefused)
{
    EXPECT_THROW(loadedThrough<DomainPtr>(domainBytes("", 0)), boost::archive::archive_exception);
}
