#include "Base/iotable/IoTable.h"

#include <gtest/gtest.h>

TEST(IoTableProviderTest, TheProviderAnswersTheProgramsTable)
{
    zel::io::GlobalIoTableProvider* provider = zel::io::GlobalIoTableProvider::instance();
    EXPECT_EQ(provider, zel::io::GlobalIoTableProvider::instance());
    zel::io::IIoTable* table = provider->getIoTable();
    EXPECT_EQ(static_cast<zel::io::IIoTable*>(IoTable::instance()), table);
    EXPECT_STREQ("X5a", table->getConnectorName(21));
    EXPECT_FALSE(table->isCommonInitFlag());
}
