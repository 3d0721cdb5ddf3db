// The shared named domains and the provider that makes domains by name.
#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/event/SystemDomainProvider.h"

using zel::events::Domain;
using zel::events::SystemDomainProvider;

TEST(SystemDomainProvider, NamedDomainsAreOneObjectEach)
{
    struct Case {
        const boost::intrusive_ptr<Domain>& (*accessor)();
        const char* name;
    };
    const Case cases[] = {
        {&zel::events::localDomain, "Local"},
        {&zel::events::machineDomain, "Machine"},
        {&zel::events::globalDomain, "Global"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.accessor()) << c.name;
        EXPECT_EQ(c.accessor().get(), c.accessor().get()) << c.name;
        EXPECT_EQ(c.name, c.accessor()->getName());
    }
    EXPECT_NE(zel::events::localDomain().get(), zel::events::machineDomain().get());
}

TEST(SystemDomainProvider, EachCreatedDomainIsANewObject)
{
    SystemDomainProvider* provider = SystemDomainProvider::instance();
    ASSERT_NE(nullptr, provider);
    EXPECT_EQ(provider, SystemDomainProvider::instance());

    const boost::intrusive_ptr<Domain> first = provider->createDomain("Local");
    const boost::intrusive_ptr<Domain> second = provider->createDomain("Local");
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(zel::events::localDomain().get(), first.get());
    EXPECT_TRUE(*first == *second);
    EXPECT_TRUE(*zel::events::localDomain() == *first);

    EXPECT_THROW(provider->createDomain(""), zel::assert::AssertNotEqualFailure<std::size_t>);
}
