#include "ZelGeneral/canftp/CanFtpLocalFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "ZelGeneral/canftp/CanFtpResult.h"
#include "canftp/CanFtpTestSupport.h"

using canftptest::slotFile;
using canftptest::writeFile;

namespace {

TEST(CanFtpLocalFiles, AnswersTheCommandsOfOneFileOnly)
{
    const struct {
        std::int32_t command;
        bool answered;
    } cases[] = {
        {CanFtpCommand::kDiskCheck, true},       {CanFtpCommand::kCreateDirectory, true},
        {CanFtpCommand::kRemoveDirectory, true}, {CanFtpCommand::kDeleteFile, true},
        {CanFtpCommand::kSetReadOnly, true},     {CanFtpCommand::kClearReadOnly, true},
        {CanFtpCommand::kQueryReadOnly, true},   {CanFtpCommand::kList, false},
        {CanFtpCommand::kDownload, false},       {CanFtpCommand::kUpload, false},
        {CanFtpCommand::kRename, false},         {CanFtpCommand::kBroadcast, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.answered, CanFtpLocalFiles::answers(c.command)) << c.command;
    }
    canftptest::workFolder();
    CanFtpLocalFiles files;
    EXPECT_EQ(CanFtpResult::kFailed, files.answer(CanFtpCommand::kRename, slotFile("ANY.TXT")));
}

TEST(CanFtpLocalFiles, EachAnsweredCommandRunsOnTheFile)
{
    canftptest::workFolder();
    CanFtpLocalFiles files;
    const ZelFileInfo folder = slotFile("LOCALDIR");
    const ZelFileInfo file = slotFile("LOCAL.TXT");
    writeFile(file, "x");
    EXPECT_EQ(CanFtpResult::kDone, files.answer(CanFtpCommand::kDiskCheck, file));
    EXPECT_EQ(CanFtpResult::kDone, files.answer(CanFtpCommand::kCreateDirectory, folder));
    EXPECT_TRUE(std::filesystem::is_directory(canftptest::nativeOf(folder)));
    EXPECT_EQ(CanFtpResult::kDone, files.answer(CanFtpCommand::kRemoveDirectory, folder));
    EXPECT_FALSE(std::filesystem::exists(canftptest::nativeOf(folder)));

    EXPECT_EQ(5, files.answer(CanFtpCommand::kQueryReadOnly, file));
    EXPECT_EQ(CanFtpResult::kDone, files.answer(CanFtpCommand::kSetReadOnly, file));
    EXPECT_EQ(4, files.answer(CanFtpCommand::kQueryReadOnly, file));
    EXPECT_EQ(CanFtpResult::kDone, files.answer(CanFtpCommand::kClearReadOnly, file));
    EXPECT_EQ(5, files.answer(CanFtpCommand::kQueryReadOnly, file));
    EXPECT_EQ(CanFtpResult::kDone, files.answer(CanFtpCommand::kDeleteFile, file));
    EXPECT_EQ(CanFtpResult::kFailed, files.answer(CanFtpCommand::kDeleteFile, file));
}

} // namespace
