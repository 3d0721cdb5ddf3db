// Names of the shared objects.
#include "ObjectNames.h"

#include <gtest/gtest.h>

namespace trevo {
namespace {

TEST(ObjectNamesTest, EscapesEverythingThatIsNotPlainIntoOneValidName)
{
    const std::pair<std::string, std::string> cases[] = {
        {"can0", "can0"},
        {"a/b", "a%2Fb"},
        {"/lead/", "%2Flead%2F"},
        {"50%", "50%25"},
        {"x y", "x%20y"},
        {"Net_1-2.3", "Net_1-2.3"},
        {"\xC3\xA9", "%C3%A9"},
    };
    // Each byte is escaped on its own, so the two-byte UTF-8 character gives two escapes. The
    // percent sign is escaped too, which keeps "a/b" and a literal "a%2Fb" from ending up as one
    // name.
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(escapeObjectName(text), escaped) << text;
    }
}

TEST(ObjectNamesTest, NamespacePrefixesEveryObject)
{
    // Without a namespace there is no prefix and no dot.
    ObjectNames plain;
    EXPECT_EQ(plain.netTable(), "/TrevoNets");
    EXPECT_EQ(plain.netBlock(3), "/SharedFile3");
    EXPECT_EQ(plain.timerSemaphore(), "/__mmt_quor_sim_mutex");

    ObjectNames spaced("sim/2");
    EXPECT_EQ(spaced.netTable(), "/sim%2F2.TrevoNets");
    // The slash inside "sim/2" is escaped, so the leading one stays the only slash.
    EXPECT_EQ(spaced.netBlock(19), "/sim%2F2.SharedFile19");
}

}  // namespace
}  // namespace trevo
