// The slot of an installed service: the defaults until an object is
// installed, that object until it is replaced or null goes back.
#include "Base/InstalledOrDefault.h"

#include <gtest/gtest.h>

namespace {

struct Named {
    const char* name;
};

TEST(InstalledOrDefaultTest, TheInstalledObjectOrElseTheDefaults)
{
    Named defaults{"defaults"};
    Named first{"first"};
    Named second{"second"};
    InstalledOrDefault<Named> slot{defaults};
    EXPECT_EQ(&slot.get(), &defaults);
    slot.install(&first);
    EXPECT_EQ(&slot.get(), &first);
    slot.install(&second);
    EXPECT_EQ(&slot.get(), &second) << "a later object replaces the first";
    slot.install(nullptr);
    EXPECT_EQ(&slot.get(), &defaults);
}

} // namespace
