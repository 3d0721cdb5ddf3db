// The tests' temporary folder: its name, whole files written and read at a
// path, and the folder gone with everything in it, files without rights
// included.
#include "ZelBasicTest/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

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

TEST(TempFolderTest, TheNameIsThePrefixAndSixCharacters)
{
    const TempFolder plain;
    const TempFolder named("kalder-fuzz-");
    for (const auto& [folder, prefix] : {std::pair<const TempFolder&, std::string>(plain, "zeltest-"),
                                         std::pair<const TempFolder&, std::string>(named, "kalder-fuzz-")}) {
        EXPECT_TRUE(std::filesystem::is_directory(folder.path())) << prefix;
        const std::string name = std::filesystem::path(folder.path()).filename().string();
        EXPECT_EQ(prefix.size() + 6, name.size()) << name;
        EXPECT_EQ(0u, name.rfind(prefix, 0)) << name;
    }
}
