// The tests' temporary folder: its name, whole files written and read at a
// path, the folder gone with everything in it, files without rights
// included, and gone too when its process ends without destructors.
#include "ZelBasicTest/TempFolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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

// A process of its own, ended by TempFolder::exitProcess or by exit: the
// folders of a static and of an object never deleted go with it; the child
// prints their paths, one a line.
TEST(TempFolderTest, TheFoldersThatAProcessStillHoldsGoWhenItEnds)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const bool atOnce : {true, false}) {
        std::string printed;
        EXPECT_EXIT(
            {
                static const TempFolder kept;
                const TempFolder* const leaked = new TempFolder();
                TempFolder::writeFile(leaked->file("a/data.bin"), "x");
                std::fprintf(stderr, "%s\n%s\n", kept.path().c_str(), leaked->path().c_str());
                if (atOnce) {
                    TempFolder::exitProcess(3);
                }
                std::exit(3);
            },
            ::testing::ExitedWithCode(3), ::testing::Truly([&](const std::string& text) {
                printed = text;
                return true;
            }))
            << atOnce;
        std::vector<std::string> folders;
        std::istringstream lines(printed);
        for (std::string line; std::getline(lines, line);) {
            folders.push_back(line);
        }
        EXPECT_EQ(2u, folders.size()) << printed;
        for (const std::string& folder : folders) {
            EXPECT_FALSE(folder.empty());
            EXPECT_FALSE(std::filesystem::exists(folder)) << folder << " " << atOnce;
        }
    }
}

TEST(TempFolderTest, AForkedProcessLeavesItsParentsFoldersToTheParent)
{
    const TempFolder parents;
    const ::pid_t child = ::fork();
    if (child == 0) {
        TempFolder::exitProcess(0);
    }
    int status = -1;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(std::filesystem::is_directory(parents.path()));
}
