// Libraries loaded by file name come from the program's own folder only.
#include <gtest/gtest.h>

#include <filesystem>

#include "Hw/ProgramLibrary.h"
#include "TempDirectory.h"
#include "ZelGeneralTest/PeerProcess.h"

namespace {

TEST(ProgramLibraryTest, LoadsABareFileNameFromTheProgramFolderOnly)
{
    const std::string folder = ProgramLibrary::programFolder();
    // The folder holding the test program itself shows that programFolder() is right before
    // anything relies on it.
    ASSERT_TRUE(std::filesystem::exists(folder + "/Hw_tests"));

    void* library = ProgramLibrary::load("libPellan.so");
    ASSERT_NE(library, nullptr);
    EXPECT_NE(ProgramLibrary::resolve(library, "Pellan_getPort"), nullptr);
    EXPECT_EQ(ProgramLibrary::resolve(library, "Pellan_noSuchEntry"), nullptr);
    EXPECT_EQ(ProgramLibrary::resolve(nullptr, "Pellan_getPort"), nullptr);

    // The first path names the very file that was just loaded, so it is refused for having a
    // folder in it and not for being missing.
    for (const std::string& refused : {folder + "/libPellan.so", std::string("./libPellan.so"),
                                       std::string("../bin/libPellan.so"), std::string(""),
                                       std::string("libNotThere.so")}) {
        EXPECT_EQ(ProgramLibrary::load(refused.c_str()), nullptr) << refused;
    }
    EXPECT_EQ(ProgramLibrary::load(nullptr), nullptr);
}

TEST(ProgramLibraryTest, ALibraryOnTheSearchPathOrInTheWorkingFolderIsNotPickedUp)
{
    TempDirectory elsewhere;
    // The copy gets a name that the program folder does not have, so a successful load could only
    // come from elsewhere.
    std::filesystem::copy_file(ProgramLibrary::programFolder() + "/libPellan.so",
                               elsewhere.path() + "/libKalderStray.so");
    // A process of its own is needed because the dynamic loader reads LD_LIBRARY_PATH when a
    // program starts.
    PeerProcess peer({}, elsewhere.path(), "hw_peer", {{"LD_LIBRARY_PATH", elsewhere.path()}});
    ASSERT_TRUE(peer.ready());
    EXPECT_EQ(peer.ask("load libKalderStray.so", "loaded"), "loaded 0");
    // Shows that loading works in the peer, so the 0 above is a refusal.
    EXPECT_EQ(peer.ask("load libPellan.so", "loaded"), "loaded 1");
}

} // namespace
