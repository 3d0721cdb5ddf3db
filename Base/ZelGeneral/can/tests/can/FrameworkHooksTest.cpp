#include "ZelGeneral/can/FrameworkHooks.h"

#include <gtest/gtest.h>

#include "ZelGeneral/can/CanAccess.h"
#include "ZelGeneral/database/DbCanLink.h"
#include "ZelGeneral/database/DefaultExceptionHandler.h"

// The test program's main installed the hooks, as App's main does; a second
// install changes nothing.
TEST(FrameworkHooksTest, TheMainInstalledTheFrameworksHooks)
{
    EXPECT_EQ(&zel::exception::DefaultExceptionHandler::instance(), zel::exception::defaultExceptionHandler());
    const DbCanLink installed = dbCanLink();
    EXPECT_NE(nullptr, dynamic_cast<CanAccess*>(installed.bus));
    EXPECT_NE(nullptr, installed.makeService);

    installFrameworkHooks();
    EXPECT_EQ(installed.bus, dbCanLink().bus);
    EXPECT_EQ(installed.makeService, dbCanLink().makeService);
}
