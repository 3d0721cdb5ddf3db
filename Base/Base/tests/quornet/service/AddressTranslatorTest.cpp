// The address file and its translator: the accepted forms, the errors with
// their exact descriptions, lines and columns, and the two translations.
#include "Base/quornet/service/detail/AddressTranslatorParser.h"

#include <random>

#include <gtest/gtest.h>

#include "Base/quornet/service/AddressTranslatorBuilder.h"
#include "file/FileTestSupport.h"
#include "ZelBasic/FileParseException.h"
#include "ZelGeneral/quornet/service/EndPointIp4.h"

namespace {

using namespace zel::quornet::service;
using zel::quornet::service::detail::AddressTranslatorParser;
using zel::quornet::service::detail::StringCharSource;

// The table as "key=mapped" texts in key order.
std::vector<std::string> parse(const std::string& text)
{
    // The parser fills the table it is handed and returns nothing, so both must outlive the call.
    // Parse errors leave this helper as exceptions, which failure() relies on.
    StringCharSource source(text);
    AddressTable table;
    AddressTranslatorParser(source, table).parse();
    std::vector<std::string> entries;
    for (const auto& [key, mapped] : table) {
        entries.push_back(key->toString() + "=" + mapped->toString());
    }
    return entries;
}

std::string failure(const std::string& text)
{
    try {
        parse(text);
    } catch (const zel::exception::FileParseException& e) {
        const std::string what = e.what();
        // Drops whatever precedes the description in what(), so that the cases compare only the
        // parser's own text.
        return what.substr(what.find("Error parsing"));
    }
    // Text that parses without error yields this answer, which matches no expected description and
    // so fails the case visibly.
    return "no error";
}

TEST(AddressTranslatorParserTest, ReadsEntriesCommentsAndEveryLineEnd)
{
    struct Case {
        const char* text;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"", {}},
        {"# only a comment\r\n\n   \r\n", {}},
        {"10.0.0.1:5000 10.0.0.2:6000", {"10.0.0.1:5000=10.0.0.2:6000"}},
        {"10.0.0.1 : 5000   10.0.0.2:  6000\n", {"10.0.0.1:5000=10.0.0.2:6000"}},
        {"  1.1.1.1:1 2.2.2.2:2 3.3.3.3:3 4.4.4.4:4 # two on a line\r",
         {"1.1.1.1:1=2.2.2.2:2", "3.3.3.3:3=4.4.4.4:4"}},
        {"1.1.1.1:1 2.2.2.2:2\n\r1.1.1.1:1 5.5.5.5:5\r\n", {"1.1.1.1:1=5.5.5.5:5"}},
        {"255.255.255.255:65535 0.0.0.0:0", {"255.255.255.255:65535=0.0.0.0:0"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse(c.text), c.entries) << c.text;
    }
}

TEST(AddressTranslatorParserTest, ReportsWhatItExpectedWhere)
{
    struct Case {
        const char* text;
        const char* description;
    };
    const Case cases[] = {
        {"x", "Error parsing 'Unknown' around (1, 1): Expected numeric literal."},
        {"10.0.0.1:5000\t10.0.0.2:6000", "Error parsing 'Unknown' around (1, 14): Expected numeric literal."},
        {"10.0.0 .1:5000 10.0.0.2:6000", "Error parsing 'Unknown' around (1, 7): Expected symbol '.'."},
        {"10.0.0.1 5000 10.0.0.2:6000", "Error parsing 'Unknown' around (1, 10): Expected symbol ':'."},
        {"# fine\n10.0.0.256:5000 10.0.0.2:6000",
         "Error parsing 'Unknown' around (2, 11): Expected number in interval [0, 255]."},
        {"10.0.0.1:65536 10.0.0.2:6000",
         "Error parsing 'Unknown' around (1, 15): Expected number in interval [0, 65535]."},
        {"10.0.0.1:99999999999999 1.1.1.1:1",
         "Error parsing 'Unknown' around (1, 24): Expected number in interval [0, 65535]."},
        {"\r\n\r\n10.0.0.1:5000\n", "Error parsing 'Unknown' around (3, 14): Expected numeric literal."},
        {"10.0.0.1:5000 10.0", "Error parsing 'Unknown' around (1, 19): Expected symbol '.'."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(failure(c.text), c.description) << c.text;
    }
}

TEST(AddressTranslatorParserTest, MutatedFilesGiveEntriesOrAParseErrorAndNothingElse)
{
    const std::string seed = "# modules\r\n192.168.100.10:19000 127.0.0.1:19010\n10.0.0.1 : 5000 10.0.0.2:6000 # x\n";
    // The fixed seed makes each run try the same mutations, so a failure can be repeated.
    std::mt19937 random(7);
    const char alphabet[] = "0123456789.: #\t\r\nx";
    for (int round = 0; round < 3000; ++round) {
        std::string text = seed;
        const int edits = 1 + static_cast<int>(random() % 6);
        for (int edit = 0; edit < edits; ++edit) {
            // The position may equal the length, which lets an insertion append. Erasing and
            // replacing have no character there, hence their checks.
            const std::size_t at = random() % (text.size() + 1);
            switch (random() % 3) {
            case 0:
                // The size of the array includes the terminating null character, which the
                // subtraction keeps out of the choice.
                text.insert(at, 1, alphabet[random() % (sizeof alphabet - 1)]);
                break;
            case 1:
                if (at < text.size()) {
                    text.erase(at, 1);
                }
                break;
            default:
                if (at < text.size()) {
                    // Any byte value may appear here, including null and those outside ASCII,
                    // unlike the insertions, which draw on characters the format uses.
                    text[at] = static_cast<char>(random());
                }
                break;
            }
        }
        // Either outcome is accepted, and the entries are not examined. An exception of another
        // type is not caught and fails the test.
        try {
            parse(text);
        } catch (const zel::exception::FileParseException&) {
        }
    }
}

TEST(AddressTranslatorTest, TranslatesBothWaysAndPassesUnknownAddresses)
{
    StringCharSource source("10.0.0.1:5000 10.0.0.2:6000\n10.0.0.3:5000 10.0.0.4:6000\n10.0.0.3:5000 10.0.0.5:6000");
    AddressTable table;
    AddressTranslatorParser(source, table).parse();
    const AddressTranslator translator(table);

    // A newly made object with the same host and port finds the entry, so keys are matched by
    // value and not by pointer.
    const AddressPtr key(new EndPointIp4(10, 0, 0, 1, 5000));
    EXPECT_EQ(translator.translate(key)->toString(), "10.0.0.2:6000");
    const AddressPtr other(new EndPointIp4(10, 0, 0, 1, 5001));
    // Comparing addresses shows that an unknown address comes back as the very argument, by
    // reference. The caller must keep that argument alive while using the result.
    EXPECT_EQ(&translator.translate(other), &other);
    EXPECT_EQ(translator.reverse(EndPointIp4(10, 0, 0, 2, 6000)).toString(), "10.0.0.1:5000");
    // The later entry of a key won; its earlier mapped address is unknown.
    const EndPointIp4 replaced(10, 0, 0, 4, 6000);
    EXPECT_EQ(&translator.reverse(replaced), &replaced);
    EXPECT_EQ(translator.reverse(EndPointIp4(10, 0, 0, 5, 6000)).toString(), "10.0.0.3:5000");
}

TEST(AddressTranslatorBuilderTest, ReadsTheFileOnTheApplicationDisk)
{
    TestDisks disks;
    AddressTranslatorBuilder builder(&disks);
    builder.set("FileName", std::string("quoraddress.txt"));
    // A missing file gives an empty table and no exception.
    EXPECT_TRUE(builder.build()->getTable().empty());

    disks.write(1, "quoraddress.txt", "192.168.100.10:19000 127.0.0.1:19010 # module 10 runs locally\r\n");
    // The same builder reads the file again on each build, so it sees what was written since the
    // first one.
    const auto translator = builder.build();
    ASSERT_EQ(translator->getTable().size(), 1u);
    EXPECT_EQ(translator->getTable().begin()->second->toString(), "127.0.0.1:19010");

    disks.write(1, "quoraddress.txt", "192.168.100.10:19000 127.0.0.1:19010\n999.1.1.1:99999 127.0.0.1:x\n");
    try {
        // Unlike the resolver factory, the builder lets the parse error through to its caller.
        builder.build();
        FAIL();
    } catch (const zel::exception::FileParseException& e) {
        EXPECT_EQ(e.getParsedFileName(), "quoraddress.txt");
        EXPECT_EQ(e.getFirstPosition(), 2);
        EXPECT_EQ(e.getSecondPosition(), 4);
        EXPECT_EQ(e.getParseMessage(), "Expected number in interval [0, 255]");
    }
}

} // namespace
