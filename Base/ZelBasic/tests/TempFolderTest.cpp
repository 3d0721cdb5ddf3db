// The tests' temporary folder: whole files written and read at a path, and
// the folder gone with everything in it, files without rights included.
#include "ZelBasicTest/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

TEST(TempFolderTest, WritesMakeTheirFoldersAndTheFolderGoesWithAllItHolds)
{
    std::string path;
    {
        TempFolder folder;
        path = folder.path();
        ASSERT_TRUE(std::filesystem::is_directory(path));
        const std::string file = folder.file("a/b/data.bin");
        TempFolder::writeFile(file, std::string("x\0y", 3));
        EXPECT_EQ(std::string("x\0y", 3), TempFolder::readFile(file));
        TempFolder::writeFile(file, "z");
        EXPECT_EQ("z", TempFolder::readFile(file));
        EXPECT_EQ("", TempFolder::readFile(folder.file("missing")));

        std::filesystem::permissions(file, std::filesystem::perms::none);
        std::filesystem::permissions(folder.file("a/b"), std::filesystem::perms::owner_read);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}
