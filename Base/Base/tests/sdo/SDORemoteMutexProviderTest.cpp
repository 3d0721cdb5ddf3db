/*
 * Checks which lock the provider hands out per net and node: on net 0 a node keeps its own
 * GlobalResource over repeated requests, while on net 1 nodes 5 and 6 share one mutex of another
 * kind.
 */
#include <gtest/gtest.h>

#include "Base/sdo/SDORemoteMutexProvider.h"
#include "ZelGeneral/globalres/GlobalResource.h"

namespace {

using zel::can_open::SDORemoteMutexProvider;

TEST(SDORemoteMutexProviderTest, OneSystemLockPerNodeOfTheMainNet)
{
    SDORemoteMutexProvider provider;
    ZelMutexBase* five = provider.getMutex(0, 5);
    EXPECT_EQ(five, provider.getMutex(0, 5));
    ZelMutexBase* six = provider.getMutex(0, 6);
    EXPECT_NE(five, six);
    auto* resource = dynamic_cast<GlobalResource*>(five);
    ASSERT_NE(nullptr, resource);
    // The id is minus (100 + node): node 5 gives -105, node 6 gives -106.
    EXPECT_EQ(-105, resource->getResourceId());
    EXPECT_EQ(-106, dynamic_cast<GlobalResource*>(six)->getResourceId());
}

TEST(SDORemoteMutexProviderTest, TheSecondNetKeepsToTheLocalMutex)
{
    SDORemoteMutexProvider provider;
    ZelMutexBase* local = provider.getMutex(1, 5);
    EXPECT_EQ(local, provider.getMutex(1, 6));
    EXPECT_EQ(nullptr, dynamic_cast<GlobalResource*>(local));
    EXPECT_NE(local, provider.getMutex(0, 5));
}

} // namespace
