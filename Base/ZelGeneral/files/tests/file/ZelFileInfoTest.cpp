/*
 * Checks how ZelFileInfo turns a file type, disk, format and name into text, bytes and mail and
 * back, and how it splits names and builds full paths. The same serialize methods write or read
 * depending on a flag, so most of these tests write a value, read it into a fresh object and
 * compare the parts. Malformed text is reported by exceptions, whereas a name that would leave its
 * disk gives an empty path and a failed check. The last test covers the lookup of the short words
 * used in the text form.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "file/FileTestSupport.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

using zel::assert::AssertTrueFailure;

// The shell matters only where a path is built, so most tests leave it null.
ZelFileInfo info(ZelFileType type, DiskPath disk, const char* name, ZelFileFormat format,
                 zel::hw::IOsShell* shell = nullptr)
{
    return ZelFileInfo(type, disk, ZelString(name), format, false, shell);
}

// Takes the value by copy because serializeText also reads and so cannot be called on a constant
// object.
std::string toText(ZelFileInfo value)
{
    ZelString text;
    EXPECT_TRUE(value.serializeText(text, true));
    return text.c_str();
}

// The message of the failure thrown when reading the text back.
std::string readFailure(ZelFileInfo& into, const char* text)
{
    ZelString source(text);
    try {
        into.serializeText(source, false);
    } catch (const AssertTrueFailure& failure) {
        return failure.what();
    }
    // No exception gives an empty text, which contains none of the expected messages and so fails
    // the comparison.
    return "";
}

TEST(ZelFileInfoText, WritesWordsAndReadsThemBack)
{
    EXPECT_EQ(toText(ZelFileInfo()), "DT/NoD/ST/");
    // The slash in the name comes out as a backslash, since slashes separate the four parts of the
    // text.
    EXPECT_EQ(toText(info(FILE_TYPE_RAM, DISK_DATA, "A/B.TXT", FORMAT_UNICODE)), "RT/DD/UC/A\\B.TXT");

    ZelFileInfo back;
    ZelString text("RT/DD/UC/A\\B.TXT");
    EXPECT_TRUE(back.serializeText(text, false));
    EXPECT_EQ(back.getFileType(), FILE_TYPE_RAM);
    EXPECT_EQ(back.getDisk(), DISK_DATA);
    EXPECT_EQ(back.getFormat(), FORMAT_UNICODE);
    EXPECT_EQ(back.getName(), "A\\B.TXT");
}

TEST(ZelFileInfoText, MalformedTextsThrowNamingTheMissingPart)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // Parts are read from left to right, and the message belongs to the first one that is absent
    // or unknown: "DT" alone lacks the disk, "DT/MD" the format.
    const Case cases[] = {
        {"DT/NoD/ST/", "name not found"},
        {"DT/MD", "format not found"},
        {"DT", "path not found"},
        {"!DT/MD/ST/X", "type not found"},
        {"XX/MD/ST/X", "wrong file type name"},
        {"DT/QQ/ST/X", "wrong disk path name"},
        {"DT/MD/ZZ/X", "wrong file type name"},
    };
    for (const Case& c : cases) {
        ZelFileInfo into;
        EXPECT_NE(readFailure(into, c.text).find(c.message), std::string::npos) << c.text;
    }
    // Parts read before the failure stay set: RT and MD have reached the object although the
    // format is missing. A caller that catches the exception holds a half-changed value.
    ZelFileInfo partial;
    readFailure(partial, "RT/MD");
    EXPECT_EQ(partial.getFileType(), FILE_TYPE_RAM);
    EXPECT_EQ(partial.getDisk(), DISK_APPLICATION);

    // Disk 7 has no word, so writing throws as well.
    ZelFileInfo unknown = info(FILE_TYPE_DISK, static_cast<DiskPath>(7), "X", FORMAT_STANDARD);
    ZelString text;
    EXPECT_THROW(unknown.serializeText(text, true), AssertTrueFailure);
}

TEST(ZelFileInfoBytes, LayoutAndRoundTrip)
{
    ZelFileInfo value = info(FILE_TYPE_DISK, DISK_APPLICATION, "A", FORMAT_STANDARD);
    unsigned char buffer[32];
    // The filler makes any byte that was left unwritten show up in the comparison.
    std::memset(buffer, 0xAA, sizeof buffer);
    ASSERT_EQ(value.serializeBytes(buffer, sizeof buffer, true), 14);
    // Three four-byte numbers, lowest byte first, with the disk (1) as the second, then the name
    // and its NUL: 12 + 1 + 1 = 14 bytes.
    const unsigned char expected[14] = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0x41, 0};
    EXPECT_EQ(std::memcmp(buffer, expected, 14), 0);

    ZelFileInfo ram = info(FILE_TYPE_RAM, DISK_DATA, "LOG\\X.BIN", FORMAT_UTF8);
    // The name has nine characters: 12 + 9 + 1 = 22.
    ASSERT_EQ(ram.serialize(buffer, sizeof buffer, true), 22);
    ZelFileInfo back;
    EXPECT_EQ(back.serialize(buffer, sizeof buffer, false), 22);
    EXPECT_EQ(back.getFileType(), FILE_TYPE_RAM);
    EXPECT_EQ(back.getDisk(), DISK_DATA);
    EXPECT_EQ(back.getFormat(), FORMAT_UTF8);
    EXPECT_EQ(back.getName(), "LOG\\X.BIN");
}

TEST(ZelFileInfoMail, RoundTrip)
{
    ZelMail mail;
    info(FILE_TYPE_RAM, DISK_SLOT2, "DIR\\F.TXT", FORMAT_UTF8).writeToMail(mail);
    // Mail uses the same sizes as the byte form: 12 for the numbers, 10 for the nine characters
    // and the NUL.
    EXPECT_EQ(mail.getCursor(), 12 + 10);
    // Writing leaves the cursor at the end, so reading must start over.
    mail.rewind();
    ZelFileInfo back;
    back.readFromMail(mail);
    EXPECT_EQ(back.getFileType(), FILE_TYPE_RAM);
    EXPECT_EQ(back.getDisk(), DISK_SLOT2);
    EXPECT_EQ(back.getFormat(), FORMAT_UTF8);
    EXPECT_EQ(back.getName(), "DIR\\F.TXT");
}

TEST(ZelFileInfoNames, PartsOfTheName)
{
    ZelFileInfo value = info(FILE_TYPE_DISK, DISK_NONE, "LOG.TXT", FORMAT_STANDARD);
    ZelString out("untouched");
    EXPECT_TRUE(value.getFileName(out));
    EXPECT_EQ(out, "LOG.TXT");
    EXPECT_FALSE(value.getDirectory(out));
    // Without a folder the call returns false and leaves the output as it was, here still the file
    // name from before.
    EXPECT_EQ(out, "LOG.TXT");
    EXPECT_TRUE(value.getExtension(out));
    EXPECT_EQ(out, "TXT");

    // The second argument asks for upper case and applies to the folders too.
    value.setName(ZelString("logs\\old\\a.b"), true);
    EXPECT_EQ(value.getName(), "LOGS\\OLD\\A.B");
    EXPECT_TRUE(value.getDirectory(out));
    EXPECT_EQ(out, "LOGS\\OLD");
    EXPECT_TRUE(value.getFileName(out));
    EXPECT_EQ(out, "A.B");

    const char* extensions[][2] = {{"LOG", "LOG.TXT"}, {"LOG.BIN", "LOG.TXT"}, {"A.B\\LOG", "A.TXT"}};
    for (auto& c : extensions) {
        value.setName(ZelString(c[0]), false);
        // LOG has no extension and gains one; LOG.BIN has its own replaced.
        value.setExtension(ZelString("TXT"));
        EXPECT_EQ(value.getName(), c[1]);
    }
    value.setName(ZelString("NOEXT"), false);
    EXPECT_FALSE(value.getExtension(out));

    ZelStringUC wide(u"gr\u00fc\u00dfe.t\u00e9");
    ZelFileInfo unicode(FILE_TYPE_DISK, DISK_NONE, wide, FORMAT_UNICODE, false);
    // The name is held as UTF-8. The literal is split because the "e" would otherwise be read as a
    // further hex digit of \x9f.
    EXPECT_EQ(unicode.getName(), "gr\xc3\xbc\xc3\x9f" "e.t\xc3\xa9");
    ZelStringUC back;
    unicode.getNameUC(back);
    EXPECT_EQ(back, wide);
    EXPECT_TRUE(unicode.getExtensionUC(back));
    EXPECT_EQ(back, ZelStringUC(u"t\u00e9"));
}

TEST(ZelFileInfoPaths, FullPathIsTheRootAndTheName)
{
    TestDisks disks;
    // The root already ends in a separator, so the full path is the root with the name put
    // straight behind it.
    std::string root = disks.OSH_getDiskPath(1);
    ZelFileInfo logs = info(FILE_TYPE_DISK, DISK_APPLICATION, "LOGS\\", FORMAT_STANDARD, &disks);
    EXPECT_EQ(std::string(logs.getRootPath().c_str()), root);
    EXPECT_EQ(std::string(logs.getFullPath(false).c_str()), root + "LOGS\\");
    // The flag drops a separator at the end; with an empty name that is the one of the root
    // itself.
    EXPECT_EQ(std::string(logs.getFullPath(true).c_str()), root + "LOGS");
    ZelFileInfo empty = info(FILE_TYPE_DISK, DISK_APPLICATION, "", FORMAT_STANDARD, &disks);
    EXPECT_EQ(std::string(empty.getFullPath(true).c_str()), root.substr(0, root.size() - 1));
    FailedChecks checks;
    // Neither "no disk" nor an unknown number has a root, and the name alone must not be returned
    // as if it were a path.
    for (DiskPath disk : {DISK_NONE, static_cast<DiskPath>(9)}) {
        ZelFileInfo none = info(FILE_TYPE_DISK, disk, "X", FORMAT_STANDARD, &disks);
        EXPECT_EQ(none.getRootPath(), "");
        EXPECT_EQ(none.getFullPath(false), "");
    }
    // The unknown number 9 also leaves a failed check that names it.
    EXPECT_TRUE(checks.has("ZelFileInfo(9)", 241));
}

TEST(ZelFileInfoPaths, NamesThatLeaveTheDiskAreRefused)
{
    TestDisks disks;
    FailedChecks checks;
    // A name is refused if any part is "..", even in A/../B, which would stay on the disk, or if
    // it starts with a separator or a drive letter.
    const char* unsafe[] = {"..", "..\\x", "A\\..\\..\\ETC", "A/../B", "\\ETC\\PASSWD", "/etc/passwd", "C:\\X",
                            "c:X"};
    for (const char* name : unsafe) {
        ZelFileInfo value = info(FILE_TYPE_DISK, DISK_SLOT1, name, FORMAT_STANDARD, &disks);
        EXPECT_FALSE(ZelFileInfo::isSafeName(ZelString(name))) << name;
        EXPECT_TRUE(value.getFullPath(false).isEmpty()) << name;
    }
    EXPECT_TRUE(checks.has("ZelFileInfo", 240));
    // Dots inside a longer part are no step upwards, and a colon counts only right after a first
    // letter.
    const char* safe[] = {"", "A", "A..B", "...", "LOG\\.HIDDEN", "A\\B:C"};
    for (const char* name : safe) {
        EXPECT_TRUE(ZelFileInfo::isSafeName(ZelString(name))) << name;
    }
}

TEST(FileInfoStrings, PrefixesAndTheGlobalProvider)
{
    zel::file::DefaultFileInfoStrings strings;
    // Only the beginning has to match, and the result is the number of the disk. 0 means that no
    // prefix fits, as with "S", which is too short.
    EXPECT_EQ(strings.findDiskPathPrefix(ZelString("S1D\\X")), 2);
    EXPECT_EQ(strings.findDiskPathPrefix(ZelString("DD")), 4);
    EXPECT_EQ(strings.findDiskPathPrefix(ZelString("XYZ")), 0);
    EXPECT_EQ(strings.findDiskPathPrefix(ZelString("S")), 0);
    // Numbers without a word throw instead of giving an empty name.
    EXPECT_THROW(strings.getDiskPathName(5), AssertTrueFailure);
    EXPECT_THROW(strings.getFileTypeName(3), AssertTrueFailure);
    EXPECT_THROW(strings.getFormatName(4), AssertTrueFailure);
    EXPECT_EQ(strings.getFormat(ZelString("U8")), 2);

    zel::file::GlobalFileInfoStringsProvider provider;
    zel::file::DefaultFileInfoStrings replacement;
    // Strings can be replaced as long as nobody has asked for them.
    provider.setStrings(&replacement);
    EXPECT_EQ(provider.getStrings(), &replacement);

    zel::file::GlobalFileInfoStringsProvider used;
    // The first request settles on the default strings. Replacing them afterwards throws, so that
    // users cannot end up with different words.
    ASSERT_NE(used.getStrings(), nullptr);
    EXPECT_THROW(used.setStrings(&replacement), zel::assert::AssertNullFailure);
    EXPECT_EQ(zel::file::GlobalFileInfoStringsProvider::instance(),
              zel::file::GlobalFileInfoStringsProvider::instance());
}

} // namespace
