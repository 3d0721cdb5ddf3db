// A test program whose suites each need a process and a working folder of
// their own, as do the cases of PerCaseSuite (its main runs it per case):
// every case takes the process's one mark and leaves a file in its working
// folder, and fails when it finds either taken. Each case prints the parent
// of the process it ran in.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace {

bool taken = false;

void takeTheProcessAndItsFolder()
{
    std::printf("parent %d\n", static_cast<int>(::getppid()));
    ASSERT_FALSE(taken) << "another case ran in this process";
    taken = true;
    ASSERT_FALSE(std::filesystem::exists("taken")) << "another case ran in this working folder";
    std::ofstream("taken") << "taken\n";
}

TEST(FirstSuite, TakesTheProcessAndItsFolder)
{
    takeTheProcessAndItsFolder();
}

TEST(SecondSuite, TakesTheProcessAndItsFolder)
{
    takeTheProcessAndItsFolder();
}

TEST(PerCaseSuite, FirstCaseTakesTheProcessAndItsFolder)
{
    takeTheProcessAndItsFolder();
}

TEST(PerCaseSuite, SecondCaseTakesTheProcessAndItsFolder)
{
    takeTheProcessAndItsFolder();
}

} // namespace
