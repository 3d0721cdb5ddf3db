/*
 * Tests that the service cannot be had without its process ident and that the ident can be set
 * only once. The ident is global and never cleared, so within one process the first test must run
 * before the second.
 */
#include <gtest/gtest.h>

#include "IoFbd/service/GlobalFunctionBlockDiagramService.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/mail/ProcessIdent.h"

using zel::iofbd::GlobalFunctionBlockDiagramService;

TEST(FbdServiceIdentTest, TheServiceNeedsItsIdentFirst)
{
    EXPECT_THROW(GlobalFunctionBlockDiagramService::instance(), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(GlobalFunctionBlockDiagramService::instance(), zel::assert::AssertNotNullFailure)
        << "a later call tries again";
}

TEST(FbdServiceIdentTest, TheIdentIsSetOnce)
{
    GlobalFunctionBlockDiagramService::setProcessIdent(ProcessIdent(-119, 0, 0));
    // The failure comes from the stored pointer being non-null, even though this ident is a
    // different one.
    EXPECT_THROW(GlobalFunctionBlockDiagramService::setProcessIdent(ProcessIdent(-120, 0, 0)),
                 zel::assert::AssertNullFailure);
}
