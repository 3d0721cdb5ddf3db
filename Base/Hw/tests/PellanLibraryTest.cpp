// The stand-in serial-line library as the programs load it: the connection
// file and the ports of the pairs.
#include <gtest/gtest.h>

#include <pellan/Pellan.h>

#include <string>
#include <vector>

#include "Hw/ProgramLibrary.h"
#include "SimulationSpace.h"
#include "TempDirectory.h"

namespace {

// A well-formed file with a prologue, a comment and two pairs. The Encoder ends lie on different
// modules; the Printer ends share index and type and differ only in the line, which is enough to
// make them two ends.
const char kTwoPairs[] =
    "<?xml version=\"1.0\"?>\n"
    "<!-- the rig's lines -->\n"
    "<RS232Connections>\n"
    "  <Pair name=\"Encoder\">\n"
    "    <End moduleIndex=\"0\" moduleType=\"1\" line=\"0\"/>\n"
    "    <End moduleIndex=\"2\" moduleType=\"7\" line=\"1\"/>\n"
    "  </Pair>\n"
    "  <Pair name=\"Printer\">\n"
    "    <End moduleIndex=\"-1\" moduleType=\"0\" line=\"0\"/>\n"
    "    <End moduleIndex=\"-1\" moduleType=\"0\" line=\"1\"/>\n"
    "  </Pair>\n"
    "</RS232Connections>\n";

// Wraps the text in the root element, so each malformed case spells out only what is inside it.
std::string file(const std::string& pairs)
{
    return "<RS232Connections>" + pairs + "</RS232Connections>";
}

// Takes text and not numbers so that a case can write a value such as "1x".
std::string end(const std::string& index, const std::string& type, const std::string& line)
{
    return "<End moduleIndex=\"" + index + "\" moduleType=\"" + type + "\" line=\"" + line + "\"/>";
}

class PellanLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        void* library = ProgramLibrary::load("libPellan.so");
        // A fatal failure in SetUp keeps the test body from running, so the function pointers are
        // never called while null.
        ASSERT_NE(library, nullptr);
        initialize = reinterpret_cast<PellanInitializeFn>(ProgramLibrary::resolve(library, "Pellan_initialize"));
        getPort = reinterpret_cast<PellanGetPortFn>(ProgramLibrary::resolve(library, "Pellan_getPort"));
        pairs = reinterpret_cast<PellanNoOfPortPairsFn>(ProgramLibrary::resolve(library, "Pellan_noOfPortPairs"));
        ASSERT_TRUE(initialize && getPort && pairs);
    }

    PellanPortRequest request(std::int32_t index, std::int32_t type, std::int32_t line)
    {
        // The request starts zeroed, so a port name found in it later was put there by the
        // library.
        PellanPortRequest r{};
        r.moduleIndex = index;
        r.moduleType = type;
        r.lineIndex = line;
        return r;
    }

    SimulationSpace m_space;
    TempDirectory m_folder;
    PellanInitializeFn initialize = nullptr;
    PellanGetPortFn getPort = nullptr;
    PellanNoOfPortPairsFn pairs = nullptr;
};

// Each case has one flaw, so a refusal can be put down to it. The fixture's file is rewritten for
// each, which means initialize has to read it anew on every call.
TEST_F(PellanLibraryTest, MalformedConnectionFilesAreRefused)
{
    // The two ends differ in the line only, the least that keeps them apart.
    const std::string good = end("0", "1", "0") + end("0", "1", "1");
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not XML", "<RS232Connections><Pair"},
        {"another root", "<Connections/>"},
        {"two roots", file("") + file("")},
        {"an unknown element", file("<Cable/>")},
        {"one end", file("<Pair name=\"a\">" + end("0", "1", "0") + "</Pair>")},
        {"three ends", file("<Pair name=\"a\">" + good + end("0", "1", "2") + "</Pair>")},
        {"no name", file("<Pair>" + good + "</Pair>")},
        {"a name with a slash", file("<Pair name=\"a/b\">" + good + "</Pair>")},
        {"a name too long", file("<Pair name=\"" + std::string(33, 'n') + "\">" + good + "</Pair>")},
        {"a missing attribute", file("<Pair name=\"a\"><End moduleIndex=\"0\" moduleType=\"1\"/>" +
                                     end("0", "1", "1") + "</Pair>")},
        {"not a number", file("<Pair name=\"a\">" + end("0", "1x", "0") + end("0", "1", "1") + "</Pair>")},
        {"out of range", file("<Pair name=\"a\">" + end("0", "1", "4294967296") + end("0", "1", "1") + "</Pair>")},
        {"an end twice in a pair", file("<Pair name=\"a\">" + end("0", "1", "0") + end("0", "1", "0") + "</Pair>")},
        {"an end in two pairs", file("<Pair name=\"a\">" + good + "</Pair><Pair name=\"b\">" + end("0", "1", "1") +
                                     end("5", "5", "5") + "</Pair>")},
        {"a name twice", file("<Pair name=\"a\">" + good + "</Pair><Pair name=\"a\">" + end("3", "3", "3") +
                              end("4", "4", "4") + "</Pair>")},
    };
    for (const auto& [what, text] : cases) {
        m_folder.writeFile("RS232Connections.xml", text);
        EXPECT_EQ(initialize("RS232Connections.xml"), PELLAN_FAILURE) << what;
    }
    EXPECT_EQ(initialize("NoSuchFile.xml"), PELLAN_FAILURE);
    EXPECT_EQ(initialize(nullptr), PELLAN_FAILURE);
    // No file was accepted, and a null request must be answered with 0 and not followed.
    EXPECT_EQ(getPort(nullptr), 0);
}

TEST_F(PellanLibraryTest, EachEndOfAPairGetsATerminalOfItsOwn)
{
    m_folder.writeFile("RS232Connections.xml", kTwoPairs);
    ASSERT_EQ(initialize("RS232Connections.xml"), 0);
    // Pairs are counted, not their four ends.
    EXPECT_EQ(pairs(), 2);

    PellanPortRequest first = request(0, 1, 0);
    PellanPortRequest second = request(2, 7, 1);
    PellanPortRequest unknown = request(0, 1, 5);
    ASSERT_EQ(getPort(&first), 1);
    ASSERT_EQ(getPort(&second), 1);
    EXPECT_EQ(getPort(&unknown), 0);
    EXPECT_STRNE(first.portName, second.portName);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // name begins with the folder of the pseudo terminals.
    EXPECT_EQ(std::string(first.portName).rfind("/dev/pts/", 0), 0U) << first.portName;

    // Asking again for the same end must give the same terminal, so a program that asks twice
    // stays connected to its partner.
    PellanPortRequest again = request(0, 1, 0);
    ASSERT_EQ(getPort(&again), 1);
    EXPECT_STREQ(again.portName, first.portName);
}

} // namespace
