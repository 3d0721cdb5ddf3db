/*
 * Looks up the status item of an event in a small test map, reads it from a real database through
 * EventStatus, and compares the outcome. A number item yields a string id, a text item yields the
 * text with the id -1, and otherwise both stay at their defaults. runStatusCases() starts a
 * database for one module and runs its cases on it.
 */
#include <gtest/gtest.h>
#include <map>
#include <vector>

#include "Base/eventreport/EventStatus.h"
#include "ZelBasicTest/FailedChecks.h"
#include "database/DataBaseTestSupport.h"

using namespace zel::eventreport;

namespace {

// Events 1 to 4 with the status items of the test table.
class TestEventMap : public IEventMapLookup {
public:
    EventReportInfo lookup(std::int32_t eventId) const override
    {
        EventReportInfo info;
        const auto found = m_items.find(eventId);
        if (found != m_items.end()) {
            info.textId = 7;
            info.statusItem = DataBaseIdent(found->second, 0, 0);
        }
        return info;
    }

private:
    // Event 3 has no row, so its lookup returns the default info without a status item.
    std::map<std::int32_t, std::int32_t> m_items{{1, dbtest::kPerUnit}, {2, dbtest::kText}, {4, dbtest::kVector}};
};

struct StatusCase {
    std::int32_t eventId;
    std::int32_t boomNo;
    bool useStringId;
    std::int32_t stringId;
    const char16_t* text;
    bool failedCheck;
};

// On the module of boom `ownUnit`, whose own instance of the long item
// holds 42.
void runStatusCases(std::int32_t ownUnit, const std::vector<StatusCase>& cases)
{
    dbtest::DataBaseFixture fixture(0, ownUnit);
    fixture.booms[ownUnit] = 1;
    DataBase& db = fixture.start();
    db.setLong(42, dbtest::DataBaseFixture::key(dbtest::kPerUnit, ownUnit, 0));
    TestEventMap eventMap;
    for (const StatusCase& c : cases) {
        // New for each case, so a failed check or a status cannot leak into the next one.
        FailedChecks checks;
        EventStatus status(eventMap, &db);
        status.setFromItem(c.eventId, c.boomNo);
        EXPECT_EQ(status.getUseStringId(), c.useStringId) << c.eventId << "/" << c.boomNo;
        EXPECT_EQ(status.getStringId(), c.stringId) << c.eventId << "/" << c.boomNo;
        EXPECT_EQ(status.getText(), ZelStringUC(c.text)) << c.eventId << "/" << c.boomNo;
        EXPECT_EQ(!checks.files().empty(), c.failedCheck) << c.eventId << "/" << c.boomNo;
    }
}

} // namespace

TEST(EventStatusTest, TheStatusComesFromTheEventsStatusItemOfTheBoom)
{
    runStatusCases(2, {{1, 2, true, 42, u"", false}});
    // Boom -1 finds the same 42 as boom 0 on this module. A missing item is silent, while the
    // vector of event 4 fails a check.
    runStatusCases(0, {{1, -1, true, 42, u"", false},
                 {1, 0, true, 42, u"", false},
                 {2, 0, false, -1, u"ab", false},
                 {3, 1, false, -1, u"", false},
                 {4, 0, false, -1, u"", true}});
}
