// The popup requests that the GUI process holds while a modal menu is
// shown: in arrival order, at most 100.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Base/Mail/GuiPopupMail.h"
#include "Gui/GuiPopups.h"
#include "ZelBasic/AssertSenderBase.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

// Fills the popup queue to its limit of 100, checks that one more request is refused with a single
// report, and then empties it from the oldest on. Each request carries its number in word 5, so
// the order can be read back from the mails themselves. The collector is installed before the
// first request and removed at the end.
class HeldPopupReports : public AssertSenderBase {
public:
    void send(const char* file, std::int32_t line) override { sent.push_back(std::string(file) + ":" + std::to_string(line)); }
    std::vector<std::string> sent;
};

ZelMail heldPopupRequest(std::int32_t number)
{
    GuiPopupMail popup;
    popup.setWord(1, -4);
    popup.setWord(5, number);
    ZelMail mail;
    popup.toMail(mail);
    return mail;
}

TEST(GuiPopupsTest, HoldsAHundredRequestsInArrivalOrderAndRefusesTheNext)
{
    HeldPopupReports reports;
    DebugInfo::setAssertSender(&reports);
    GuiPopups popups;
    for (std::int32_t n = 0; n < 100; ++n) {
        ASSERT_TRUE(popups.hold(heldPopupRequest(n)));
    }
    EXPECT_TRUE(reports.sent.empty());
    EXPECT_FALSE(popups.hold(heldPopupRequest(100)));
    // An assertion rather than an expectation, because the next line reads the first entry.
    ASSERT_EQ(reports.sent.size(), 1u);
    EXPECT_NE(reports.sent[0].find("GuiPopups"), std::string::npos);
    EXPECT_EQ(popups.heldCount(), 100u);

    ZelMail mail;
    for (std::int32_t n = 0; n < 100; ++n) {
        ASSERT_TRUE(popups.takeHeld(mail));
        GuiPopupMail popup;
        popup.fromMail(mail);
        // Numbers 0 to 99 come back in order; the refused 100 left no trace.
        EXPECT_EQ(popup.getWord(5), n);
    }
    EXPECT_FALSE(popups.takeHeld(mail));
    // Room again once taken.
    EXPECT_TRUE(popups.hold(heldPopupRequest(7)));
    DebugInfo::setAssertSender(nullptr);
}

}  // namespace
