/*
 * Checks the table of process families and the ProcessMap that is filled from it. A family holds
 * one process id per module type, in the order of kBaseProcessModuleTypes, with a stem and
 * suffixes for the names and a logical number shared by its variants. BaseProcessMap does its work
 * in the constructor, entering the variants into the map it is handed; the tests then question
 * that map, by its printout or by lookups, and not the builder.
 */
#include "Base/process/BaseProcessMap.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Base/process/BaseProcessMapTable.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "config/ConfigTestSupport.h"

namespace {

std::vector<std::string> printedLines(const ProcessMap& map)
{
    // The capture has to exist before print() is called, as the text is fetched from it
    // afterwards. Empty lines are dropped below, so the number of lines is the number of entries.
    PrintedText printed;
    map.print();
    std::vector<std::string> lines;
    std::istringstream in(PrintedText::text());
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

TEST(BaseProcessMapTest, Adds165EntriesWithUniqueIdsAndNames)
{
    std::size_t families = 0;
    const BaseProcessFamily* table = getBaseProcessFamilies(families);
    EXPECT_EQ(families, 67U);
    std::set<std::int32_t> ids;
    std::set<std::string> names;
    std::set<std::pair<std::int32_t, std::int32_t>> logicalPerType;
    std::size_t entries = 0;
    for (std::size_t f = 0; f < families; ++f) {
        for (int v = 0; v < BaseProcessFamily::kVariants; ++v) {
            // An id of 0 means that the family has no process on this module type.
            if (table[f].processIds[v] == 0) {
                continue;
            }
            ++entries;
            EXPECT_TRUE(ids.insert(table[f].processIds[v]).second) << table[f].processIds[v];
            names.insert(std::string(table[f].stem) + table[f].suffixes[v]);
            // -1 stands for no logical number and may occur often. Any other number must be unique
            // together with the module type, because getProcessId looks up by that pair.
            if (table[f].logicalNumber != -1) {
                EXPECT_TRUE(logicalPerType.emplace(table[f].logicalNumber, kBaseProcessModuleTypes[v]).second);
                // -1010 must stay free: the lookup test below uses it as a number that no family
                // has.
                EXPECT_NE(table[f].logicalNumber, -1010);
            }
        }
    }
    EXPECT_EQ(entries, 165U);
    // "PeerManagerContext_C" names two entries.
    EXPECT_EQ(names.size(), 164U);

    ProcessMap map;
    FailedChecks asserts;
    BaseProcessMap builder(map);
    EXPECT_TRUE(asserts.files().empty());
    const std::vector<std::string> lines = printedLines(map);
    EXPECT_EQ(lines.size(), 165U);
    // A line holds process id, module type, logical number and name. The first two share a name
    // and are told apart by id and type, which is why 165 entries give 164 names.
    for (const char* expected : {"-296 7 -1019 PeerManagerContext_C", "-273 6 -1019 PeerManagerContext_C",
                                 "-287 0 -1 DFTTIoMonitorLogger", "-4 1 -1004 GuiProcess_D",
                                 "-77 0 -1002 BaseAidProcess_A", "-65 6 -1 PerformanceMeasureProcess_C",
                                 "-99 6 -5 CANLogProcess_C", "-17 6 -1 EventLogCopyWebProcess_C",
                                 "-38 1 -1 CopyLogProcess_D"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
    }

    // Filling the same map again fails one check for each of the 165 entries and adds none.
    BaseProcessMap again(map);
    EXPECT_EQ(asserts.files().size(), 165U);
    EXPECT_EQ(printedLines(map).size(), 165U);
}

TEST(BaseProcessMapTest, LogicalNumbersFindTheVariantOfEachModuleType)
{
    ProcessMap map;
    BaseProcessMap builder(map);
    struct Case {
        std::int32_t logical;
        std::int32_t ids[4];
    };
    // The four ids follow kBaseProcessModuleTypes, and -2 is the answer where no process fits. So
    // -1002 has no variant for the fourth type, while -1004 has one for all four.
    const Case cases[] = {{-1002, {-77, -78, -79, -2}},
                          {-1004, {-54, -4, -53, -289}},
                          {-4, {-20, -19, -21, -2}},
                          {-1010, {-2, -2, -2, -2}},
                          {-12, {-265, -266, -267, -2}}};
    for (const Case& c : cases) {
        for (int v = 0; v < 4; ++v) {
            EXPECT_EQ(map.getProcessId(c.logical, kBaseProcessModuleTypes[v]), c.ids[v]) << c.logical << " " << v;
        }
    }
    EXPECT_EQ(map.getLogicalNumber(-296), -1019);
    EXPECT_EQ(map.getLogicalNumber(-5), -1);
}

// The numbers the network start-up names are those of their families.
TEST(BaseProcessMapTest, NamedLogicalNumbersAreTheirFamilies)
{
    std::size_t families = 0;
    const BaseProcessFamily* table = getBaseProcessFamilies(families);
    const std::pair<const char*, std::int32_t> named[] = {
        {"EventRegistryProcess", BaseProcessMap::kEventRegistryProcess},
        {"EventRepublishProcess", BaseProcessMap::kEventRepublishProcess},
        {"PeerManagerContext", BaseProcessMap::kPeerManagerContext},
        {"QuorNodeManagerContext", BaseProcessMap::kQuorNodeManagerContext},
    };
    for (const auto& entry : named) {
        const char* stem = entry.first;
        const BaseProcessFamily* family = std::find_if(table, table + families, [stem](const BaseProcessFamily& f) {
            // The stem is a plain character pointer, so it is made a string to compare the text
            // and not the address.
            return std::string(f.stem) == stem;
        });
        // Stops the test before the end pointer of the table could be dereferenced for a name that
        // was not found.
        ASSERT_NE(family, table + families) << stem;
        EXPECT_EQ(family->logicalNumber, entry.second) << stem;
    }
}

} // namespace
