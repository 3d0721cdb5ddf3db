#include "ZelGeneral/exception/IExceptionHandler.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "ZelBasicTest/FailedChecks.h"

// The core library's programs have no default handler (the data library
// lends it at start-up): a thread that catches exceptions says so when one
// escapes, which then goes on.
TEST(ThreadBodyTest, CatchingWithoutAnInstalledHandlerIsAFailedCheckAndTheExceptionGoesOn)
{
    FailedChecks checks;
    ASSERT_EQ(nullptr, zel::exception::defaultExceptionHandler());
    zel::exception::IExceptionHandler* handler = nullptr;
    EXPECT_THROW(zel::exception::runThreadBody(true, handler, zel::exception::ThreadInfo("Bare", ProcessIdent()),
                                               [] { throw std::runtime_error("work failed"); }),
                 std::runtime_error);
    EXPECT_EQ(1u, checks.count("IExceptionHandler.cpp(No exception handler installed)@"));
}
