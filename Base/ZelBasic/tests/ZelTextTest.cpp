#include "ZelBasic/ZelText.h"

#include <gtest/gtest.h>

#include "MemoryText.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/ThrownFailure.h"

#include "ZelBasic/Exceptions.h"
#include "ZelBasic/ZelString.h"

using texttest::MinimalText;

TEST(ZelText, DataAndWideLineDefaultsReportAndAnswerZero)
{
    MinimalText text;
    FailedChecks capture;
    char buffer[4] = {};
    char16_t wide[4] = {};
    EXPECT_EQ(text.rawWrite(buffer, 4), 0);
    EXPECT_EQ(text.rawRead(buffer, 4), 0);
    EXPECT_EQ(text.write(buffer, 1, 4), 0);
    EXPECT_EQ(text.read(buffer, 1, 4), 0);
    EXPECT_FALSE(text.readLine(wide, 4, false));
    EXPECT_FALSE(text.writeLine(u"x", true));
    text.flush();
    text.setOption(1);
    text.setPauseInterval(3);
    text.setCopyPauseInterval(3);
    ASSERT_EQ(capture.reports().size(), 6u);
    const std::int32_t lines[] = {86, 92, 37, 54, 98, 110};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(capture.reports()[i].file, "ZelText.cpp");
        EXPECT_EQ(capture.reports()[i].line, lines[i]);
    }
}

TEST(ZelText, OpenAndCloseThrowUntilImplemented)
{
    MinimalText text;
    int result = 0;
    EXPECT_EQ("ZelText.cpp(124): Implement in the inherit class.",
              failuretest::thrownText<zel::exception::NotSupportedOperationException>(
                  [&] { text.open(ZelText::TextRead); }));
    EXPECT_THROW(text.close(), zel::exception::NotSupportedOperationException);
    EXPECT_THROW(text.close(result), zel::exception::NotSupportedOperationException);
}
