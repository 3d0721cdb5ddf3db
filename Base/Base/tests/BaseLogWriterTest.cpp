/*
 * Checks the text that BaseLogWriter and ILogHeaderSource build for log headers and the startup
 * line, byte for byte. A test puts a fake header source and fake module information into
 * process-wide slots through scope guards, then either calls a line builder directly or lets
 * logHeader write a real file and read it back. The guards empty the slots when they go out of
 * scope, so the default answers return for the next test. Each fake has to be declared before its
 * guard, because destruction runs in reverse and the slot must be emptied while the fake still
 * exists.
 */
#include "Base/BaseLogWriter.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ZelCStdFile.h"
#include "database/DataBaseTestSupport.h"

using zel::logging::BaseLogWriter;

namespace {

// Serial number and version texts chosen by the test.
class FixedSource : public ILogHeaderSource {
public:
    std::int32_t getSerialNoHigh() const override { return high; }
    std::int32_t getSerialNoLow() const override { return low; }
    // Fills the caller's string and returns that same string; the module number is ignored, so
    // every module gets the same version.
    ZelString& getVersion(std::int32_t, ZelString& text) const override { return text = version.c_str(); }
    ZelString& getRevision(std::int32_t, ZelString& text) const override { return text = revision.c_str(); }
    std::int32_t high = 1234;
    std::int32_t low = 567890;
    std::string version = "2.1";
    std::string revision = "-1.0";
};

class InstalledSource {
public:
    // Keeps the address of the argument, so pass a named object: a temporary would be gone after
    // the declaration.
    explicit InstalledSource(const ILogHeaderSource& source) { ILogHeaderSource::install(&source); }
    ~InstalledSource() { ILogHeaderSource::install(nullptr); }
};

class InstalledInfo {
public:
    explicit InstalledInfo(zel::IModuleInfo* info) { ModuleInfoProvider::instance()->setModuleInfo(info); }
    ~InstalledInfo() { ModuleInfoProvider::instance()->setModuleInfo(nullptr); }
};

class TempFile {
public:
    // Only picks a name, from a counter that keeps files of one run apart (header-1.txt,
    // header-2.txt); the file appears when a test opens it for writing.
    TempFile() : m_path(std::string(::testing::TempDir()) + "header-" + std::to_string(++s_count) + ".txt") {}
    ~TempFile() { std::remove(m_path.c_str()); }
    const std::string& path() const { return m_path; }
    // Reads in binary so that the \r\n line ends reach the comparison unchanged.
    std::string read() const
    {
        std::ifstream in(m_path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    static int s_count;
    std::string m_path;
};
int TempFile::s_count = 0;

std::string logHeader(const char* logName)
{
    TempFile file;
    ZelCStdFile stream(ZelString(file.path().c_str()));
    EXPECT_TRUE(stream.open(ZelText::TextWrite));
    BaseLogWriter writer;
    // The stream must be closed before the file is read back, or buffered text could be absent
    // from the result.
    EXPECT_TRUE(writer.writeHeader(stream, logName, "2026-12-17", "08:35:43"));
    stream.close();
    return file.read();
}

} // namespace

TEST(BaseLogWriterTest, TheFiveHeaderLinesOnADiskFile)
{
    FixedSource source;
    InstalledSource installed(source);
    dbtest::BoomDisplayModuleInfo app(0, 0);
    InstalledInfo info(&app);
    // The two spaces after "App no. 1" arise because the designation ends in a space of its own.
    // The revision "-1.0" adds nothing to the version line.
    EXPECT_EQ(logHeader("Central net CAN"),
              "!!!!!!!!!!!!!!!!!! App no. 1  Central net CAN Log !!!!!!!!!!!!!!!!!!\r\n"
              "!!Rig SerialNo: 1234 567890\r\n"
              "!!Created: 2026-12-17 08:35:43\r\n"
              "!!QUOR 2.1\r\n"
              "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\r\n");
}

TEST(BaseLogWriterTest, ModuleDesignations)
{
    struct Case {
        std::int32_t type;
        std::int32_t index;
        const char* designation;
    };
    // The number shown is the index plus one, so type 1 with index 1 gives "Disp no. 2 ". Type 3
    // stands for a type without a name.
    for (const Case& c : {Case{0, 0, "App no. 1 "}, Case{1, 1, "Disp no. 2 "}, Case{6, 2, "Cci no. 3 "},
                          Case{3, 0, "Unknown no. 1 "}}) {
        dbtest::BoomDisplayModuleInfo module(c.type, c.index);
        InstalledInfo info(&module);
        EXPECT_EQ(std::string(BaseLogWriter::getModuleDesignation().c_str()), c.designation);
    }
    // The last guard of the loop has emptied the slot by now, and index -1 plus one gives 0.
    EXPECT_EQ(std::string(BaseLogWriter::getModuleDesignation().c_str()), "App no. 0 ")
        << "the default module information answers type 0 and index -1";
}

TEST(BaseLogWriterTest, VersionLineWithAndWithoutRevision)
{
    struct Case {
        const char* revision;
        const char* line;
    };
    FixedSource source;
    // "-1.0", "0" and "abc" leave the revision out. A revision that is shown keeps its exact text,
    // so " +12" yields two spaces after "rev.", and "0x10" appears although a decimal reading
    // would stop at 0.
    for (const Case& c : {Case{"-1.0", "!!QUOR 2.1"}, Case{"0", "!!QUOR 2.1"}, Case{"7", "!!QUOR 2.1 rev. 7"},
                          Case{" +12", "!!QUOR 2.1 rev.  +12"}, Case{"abc", "!!QUOR 2.1"},
                          Case{"0x10", "!!QUOR 2.1 rev. 0x10"}}) {
        source.revision = c.revision;
        EXPECT_EQ(std::string(BaseLogWriter::getVersionLine(source).c_str()), c.line) << c.revision;
    }
    source.high = 12;
    source.low = 345;
    EXPECT_EQ(std::string(BaseLogWriter::getSerialNumberLine(source).c_str()), "!!Rig SerialNo: 12 345");
}

TEST(BaseLogWriterTest, TheStartupTextNamesTheInstalledVersionOfTheOwnModule)
{
    // Has to run before the guard below, while no source is installed.
    EXPECT_EQ(ILogHeaderSource::startupText(), "**** QUOR STARTED - Version: 0.0 ****");
    // Display 3 is module number 12; its index (2) would find the other version.
    struct PerModuleSource : FixedSource {
        ZelString& getVersion(std::int32_t module, ZelString& text) const override
        {
            return text = module == 12 ? "3.4" : "2.1";
        }
    } source;
    const InstalledSource installed(source);
    dbtest::BoomDisplayModuleInfo display(1, 2);
    InstalledInfo info(&display);
    EXPECT_EQ(ILogHeaderSource::startupText(), "**** QUOR STARTED - Version: 3.4 ****");
}

TEST(BaseLogWriterTest, DefaultsAndAStreamThatCannotWrite)
{
    TempFile file;
    ZelCStdFile closed(ZelString(file.path().c_str()));
    BaseLogWriter writer;
    // The file was never opened, so a true result here does not prove that anything was written;
    // writeLine does report the failure.
    EXPECT_TRUE(writer.writeHeader(closed, "Local net CAN", "d", "t")) << "the header answers true in every case";
    EXPECT_FALSE(writer.writeLine(closed, "x", true));
    // No source is installed here, so the serial number comes from the defaults, which equal the
    // FixedSource values; version 0.0 tells the two apart.
    const std::string text = logHeader("Local net CAN");
    EXPECT_NE(text.find("!!Rig SerialNo: 1234 567890\r\n"), std::string::npos);
    EXPECT_NE(text.find("!!QUOR 0.0\r\n"), std::string::npos);
}
