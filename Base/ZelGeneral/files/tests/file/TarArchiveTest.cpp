/*
 * Packs small folder trees into a tar file and judges the result twice: by raw bytes at fixed
 * header offsets, and by what the system's tar command lists and unpacks. Sources lie on disk 2
 * (slot 1), the archive goes to disk 4 (the data disk) and unpacked files land on disk 3, so the
 * stages stay apart. The last test takes gzip through compress and decompress on disk 2 alone. The
 * tar tests need a tar program on the machine.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "file/FileTestSupport.h"
#include "Hw/file_shell.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/file/GZip.h"
#include "ZelGeneral/file/ZelArchive.h"
#include "ZelGeneralTest/PeerProcess.h"

namespace {

// Names are kept as written, so that the tar file and the listed entries
// are found under the names the tests give.
class TarArchiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The switch is shared by the whole process, so it is saved here and put back in TearDown;
        // otherwise later tests would run with this fixture's naming.
        m_upperCase = FSH_isUpperCaseNames();
        FSH_setUpperCaseNames(false);
    }
    void TearDown() override { FSH_setUpperCaseNames(m_upperCase); }

    ZelFileInfo info(const std::string& name, ZelFileType type = FILE_TYPE_DISK)
    {
        return ZelFileInfo(type, DISK_SLOT1, ZelString(name.c_str()), FORMAT_STANDARD, false, &disks);
    }
    // Archives the items of the root folder into OUT.tar on the data disk.
    bool archive(const std::string& root, std::initializer_list<const char*> items)
    {
        ZelList<ZelFileInfo> list;
        for (const char* item : items) {
            list.addTail(info(item));
        }
        // The target is named without an extension; the archive adds ".tar" itself.
        ZelFileInfo target(FILE_TYPE_DISK, DISK_DATA, ZelString("OUT"), FORMAT_STANDARD, false, &disks);
        // Items are looked up beneath the root folder, and the root is left out of the entry
        // names: ROOT with ONE.TXT gives the entry ONE.TXT.
        return ZelArchive::createTarArchive(info(root), list, target);
    }
    std::string tarFile() const { return disks.native(4, "OUT.tar"); }
    std::string archiveBytes() const { return disks.read(4, "OUT.tar"); }
    // The output of a tar command on the archive ("failed: " and it when tar
    // failed).
    std::string runTar(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(), "tar");
        // The archive path goes last, so callers pass only the options that differ.
        arguments.insert(arguments.end(), {"-f", tarFile()});
        const ProgramRun run = runProgram(arguments, "", ErrorOutput::WithOutput);
        return run.status == 0 ? run.output : "failed: " + run.output;
    }
    std::string extract()
    {
        const std::string folder = disks.native(3, "X");
        // tar's -C enters a folder but does not make it.
        std::filesystem::create_directories(folder);
        runTar({"-x", "-C", folder});
        // The archive's directories carry no search right (mode 0666).
        std::error_code ignored;
        // The walk enters a directory only after the loop body has run for it, so the rights are
        // added in time for its contents to be reached.
        for (auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
        return folder;
    }

    TestDisks disks;
    FailedChecks checks;
    bool m_upperCase = false;
};

TEST_F(TarArchiveTest, EmptyListIsOneRecordOfZeros)
{
    ASSERT_TRUE(archive("", {}));
    // A record is 20 blocks of 512 bytes, and with no entries the zeros that end an archive fill
    // it whole.
    EXPECT_TRUE(archiveBytes() == std::string(10240, '\0'));
    EXPECT_EQ("", runTar({"-t"}));
}

TEST_F(TarArchiveTest, OneByteFileFillsOneRecord)
{
    disks.write(2, "ROOT/ONE.TXT", "x");
    ASSERT_TRUE(archive("ROOT", {"ONE.TXT"}));
    const std::string bytes = archiveBytes();
    ASSERT_EQ(10240u, bytes.size());
    EXPECT_EQ("ONE.TXT", std::string(bytes.c_str()));
    // The size field holds eleven octal digits and a closing NUL.
    EXPECT_EQ(std::string("00000000001\0", 12), bytes.substr(124, 12));
    // The header takes bytes 0 to 511, so data starts at 512. After its one byte, zeros run to the
    // end of the record.
    EXPECT_EQ('x', bytes[512]);
    EXPECT_TRUE(bytes.substr(513) == std::string(10240 - 513, '\0'));
    EXPECT_EQ("ONE.TXT\n", runTar({"-t"}));
    extract();
    EXPECT_EQ("x", disks.read(3, "X/ONE.TXT"));
}

TEST_F(TarArchiveTest, DirectoriesComeBeforeTheirContents)
{
    disks.write(2, "ROOT/a/b", "bee");
    disks.write(2, "ROOT/a/c/d.txt", std::string(1000, 'd'));
    disks.write(2, "ROOT/e.log", "e");
    ::chmod(disks.native(2, "ROOT/a/b").c_str(), 0444);
    // A folder brings along all it holds, while the pattern picks matching names in the root.
    ASSERT_TRUE(archive("ROOT", {"a", "*.log"}));
    EXPECT_EQ("a/\na/b\na/c/\na/c/d.txt\ne.log\n", runTar({"-t"}));
    const std::string bytes = archiveBytes();
    // A directory entry has no data blocks, so the header of a/b follows at once at offset 512.
    EXPECT_EQ('5', bytes[156]);
    EXPECT_EQ(std::string("0040666\0", 8), bytes.substr(100, 8));
    EXPECT_EQ("a/b", std::string(bytes.c_str() + 512));
    EXPECT_EQ(std::string("0100444\0", 8), bytes.substr(512 + 100, 8));
    EXPECT_EQ('0', bytes[512 + 156]);
    const std::string listing = runTar({"-tv"});
    EXPECT_NE(std::string::npos, listing.find("-r--r--r--")) << listing;
    EXPECT_NE(std::string::npos, listing.find("drw-rw-rw-")) << listing;

    extract();
    EXPECT_EQ("bee", disks.read(3, "X/a/b"));
    EXPECT_EQ(std::string(1000, 'd'), disks.read(3, "X/a/c/d.txt"));
    EXPECT_EQ("e", disks.read(3, "X/e.log"));
    // Five headers (2560 bytes) and data rounded up to blocks (512 + 1024 + 512) make 4608 bytes,
    // which the end zeros bring up to a full record.
    EXPECT_EQ(bytes.size() % 10240, 0u);
}

TEST_F(TarArchiveTest, ModificationTimeIsSecondsSince1970)
{
    disks.write(2, "ROOT/T.BIN", "t");
    struct timespec times[2] = {{1700000000, 0}, {1700000000, 0}};
    // The second of the two times is the modification time. It must be set after the write and
    // before archiving.
    ASSERT_EQ(0, ::utimensat(AT_FDCWD, disks.native(2, "ROOT/T.BIN").c_str(), times, 0));
    ASSERT_TRUE(archive("ROOT", {"T.BIN"}));
    // The field is octal: 1700000000 is stored as 14524770400, which uses all eleven digits.
    EXPECT_EQ(1700000000UL, std::stoul(archiveBytes().substr(136, 12), nullptr, 8));
}

TEST_F(TarArchiveTest, LongPathsKeepTheirFullName)
{
    // One folder of 150 characters and a file name of 120: no slash splits
    // the path into the header's prefix and name fields.
    const std::string folder(150, 'f');
    const std::string file(120, 'n');
    disks.write(2, "ROOT/" + folder + "/" + file, "long");
    ASSERT_TRUE(archive("ROOT", {folder.c_str()}));
    // The file's path has 150 + 1 + 120 = 271 characters, and tar must print it uncut.
    EXPECT_EQ(folder + "/\n" + folder + "/" + file + "\n", runTar({"-t"}));
    extract();
    EXPECT_EQ("long", disks.read(3, "X/" + folder + "/" + file));
}

TEST_F(TarArchiveTest, RefusedTargets)
{
    ZelList<ZelFileInfo> none;
    // Only disk targets are accepted; a RAM target fails and leaves a failed check behind.
    EXPECT_FALSE(ZelArchive::createTarArchive(info(""), none, info("OUT", FILE_TYPE_RAM)));
    EXPECT_TRUE(checks.has("TarArchive", 60));
    EXPECT_FALSE(ZelArchive::createTarArchive(info(""), none, info("MISSING\\OUT")));
    // A missing target folder is an error and is not created on the way.
    EXPECT_FALSE(disks.exists(2, "MISSING"));
    EXPECT_FALSE(ZelArchive::createTarArchive(info(""), none, info("..\\OUT")));
    EXPECT_FALSE(disks.exists(1, "OUT.tar"));
}

TEST_F(TarArchiveTest, FilesThatCannotBeOpenedAreLeftOut)
{
    disks.write(2, "ROOT/OK.TXT", "ok");
    // The link points to a file that does not exist, so the pattern finds its name but opening it
    // fails. The archive still succeeds with the remaining file.
    std::filesystem::create_symlink(disks.native(2, "GONE"), disks.native(2, "ROOT/LOST.TXT"));
    ASSERT_TRUE(archive("ROOT", {"*.TXT"}));
    EXPECT_EQ("OK.TXT\n", runTar({"-t"}));
}

TEST_F(TarArchiveTest, WriteErrorsFailTheArchive)
{
    disks.write(2, "ROOT/BIG.BIN", std::string(100000, 'b'));
    // /dev/full opens normally but refuses written bytes for lack of space, so the failure comes
    // from writing and not from opening.
    std::filesystem::create_symlink("/dev/full", disks.native(4, "OUT.tar"));
    EXPECT_FALSE(archive("ROOT", {"BIG.BIN"}));
}

TEST(GZipTest, CompressesAndDecompressesDiskFiles)
{
    TestDisks disks;
    FailedChecks checks;
    auto info = [&disks](const char* name, ZelFileType type = FILE_TYPE_DISK) {
        return ZelFileInfo(type, DISK_SLOT1, ZelString(name), FORMAT_STANDARD, false, &disks);
    };
    std::string content;
    for (int i = 0; i < 5000; ++i) {
        content += std::to_string(i) + ";";
    }
    disks.write(2, "PLAIN.TXT", content);
    GZip gzip;
    // Calling through the base class also covers its default level, used further down where no
    // level is passed.
    FileCompressor& compressor = gzip;
    ASSERT_TRUE(compressor.compress(info("PLAIN.TXT"), info("PACKED.GZ"), 9));
    ASSERT_TRUE(compressor.decompress(info("PACKED.GZ"), info("BACK.TXT")));
    EXPECT_EQ(content, disks.read(2, "BACK.TXT"));
    EXPECT_LT(disks.read(2, "PACKED.GZ").size(), content.size());
    EXPECT_FALSE(compressor.compress(info("PLAIN.TXT"), info("R.GZ", FILE_TYPE_RAM)));
    // A source name that climbs out of the disk is refused.
    EXPECT_FALSE(compressor.decompress(info("..\\PLAIN.TXT"), info("B.TXT")));
    // A destination that finds no room is the file shell's data-disk error.
    std::filesystem::create_symlink("/dev/full", disks.native(2, "FULL.GZ"));
    EXPECT_FALSE(compressor.compress(info("PLAIN.TXT"), info("FULL.GZ")));
    EXPECT_EQ(1, FSH_getWriteError());
    ASSERT_TRUE(compressor.compress(info("PLAIN.TXT"), info("PACKED.GZ")));
    // A later success clears the error; it does not stick from the failed call.
    EXPECT_EQ(0, FSH_getWriteError());

    // Both calls add ".gz" to the packed side, so the same name can stand for source and
    // destination: PLAIN.TXT is packed into PLAIN.TXT.gz.
    ASSERT_TRUE(ZelArchive::compress(info("PLAIN.TXT"), info("PLAIN.TXT")));
    ASSERT_TRUE(ZelArchive::decompress(info("PLAIN.TXT"), info("AGAIN.TXT")));
    EXPECT_EQ(content, disks.read(2, "AGAIN.TXT"));
    EXPECT_TRUE(disks.exists(2, "PLAIN.TXT.gz"));
}

} // namespace
