/*
 * Checks how sendEntryMails() walks a log: it reads an entry, sends it in a numbered mail, and
 * asks a function for the next index until the count is reached or a read fails. A small log
 * records the reads, and listing() collects the mails.
 */
#include "Base/eventreport/LogListing.h"

#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using zel::eventreport::sendEntryMails;

namespace {

// Entries 10, 11, ... at the indexes 0, 1, ...; an index listed as
// unreadable, or past the end, cannot be read.
struct Log {
    bool getEntry(int& entry, std::int32_t index)
    {
        // Noted before the checks, so failed reads count too.
        reads.push_back(index);
        for (std::int32_t hole : unreadable) {
            if (hole == index) {
                return false;
            }
        }
        if (index < 0 || index >= size) {
            return false;
        }
        entry = 10 + index;
        return true;
    }

    std::int32_t size = 4;
    std::vector<std::int32_t> unreadable;
    std::vector<std::int32_t> reads;
};

struct Mail {
    void setEntry(const int& value) { entry = value; }
    int entry = -1;
};

// The entries of the mails sent, each with its number.
using Sent = std::vector<std::pair<int, std::int32_t>>;

Sent listing(Log& log, std::int32_t first, std::int32_t count)
{
    Sent sent;
    // The next index wraps to 0 after the last, as in a ring: with size 4, a walk from 2 goes 2,
    // 3, 0, 1.
    sendEntryMails<int, Mail>(
        log, first, count, [&log](std::int32_t at) { return at + 1 < log.size ? at + 1 : 0; },
        [&sent](const Mail& mail, std::int32_t n) { sent.emplace_back(mail.entry, n); });
    return sent;
}

TEST(LogListingTest, EachEntryGoesInAMailNumberedFromOneAndTheWalkFollowsNext)
{
    Log log;
    EXPECT_EQ(listing(log, 2, 4), (Sent{{12, 1}, {13, 2}, {10, 3}, {11, 4}}));
    EXPECT_EQ(log.reads, (std::vector<std::int32_t>{2, 3, 0, 1, 2}))
        << "the entry after the last mail is read as well";
}

TEST(LogListingTest, AnUnreadableEntryEndsTheListing)
{
    Log log;
    log.unreadable = {3};
    // The read of index 3 fails after two mails, and the walk does not skip ahead to index 0.
    EXPECT_EQ(listing(log, 1, 4), (Sent{{11, 1}, {12, 2}}));
}

TEST(LogListingTest, NothingGoesWithoutACountOrAReadableFirstEntry)
{
    Log log;
    EXPECT_TRUE(listing(log, 0, 0).empty());
    EXPECT_TRUE(listing(log, 0, -2).empty());
    // A count of 0 or less returns before the log is touched.
    EXPECT_TRUE(log.reads.empty());
    log.unreadable = {1};
    EXPECT_TRUE(listing(log, 1, 3).empty());
}

} // namespace
