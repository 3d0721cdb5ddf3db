// zel::assertlog::AssertLogCommon: what the two assert log stores share.
//
// Announcing: a stored assert that is not in the recent-assert list is
// reported as the event EV_ASSERT_APP_LOG_ONLY (-99956, module type 0),
// EV_ASSERT_DISP_LOG_ONLY (-99958, type 1) or EV_ASSERT_CCI_LOG_ONLY
// (-99949, any other type) with the module index as boom, and entered at
// the head of the list; a repeat only refreshes its entry. The expiry pass
// drops entries from the tail whose tick count lies 5000 ms or more before
// the current one (signed tick difference, so it works across the tick
// wrap) and stops at the first younger one; a list of more than 30 entries
// is a failed check and cut to its 28 newest additions.
//
// Header of the text file: the five header lines with the title
// "<type> no. <index + 1> Assert Log" and the creation date and time of the
// store. Export: the log written into the RAM-disk file "ddhhmmss.ASS" and
// copied into the destination folder, whose path is extended by that name.
#ifndef BASE_ASSERTLOG_ASSERTLOGCOMMON_H
#define BASE_ASSERTLOG_ASSERTLOGCOMMON_H

#include <cstdint>

#include "Base/assertlog/IAssertLog.h"
#include "ZelBasic/ZelList.h"

namespace zel::assertlog {

class AssertLogCommon : public IAssertLog {
public:
    typedef std::uint32_t (*TickSource)();
    static constexpr std::int32_t kRecentTimeMs = 5000;
    static constexpr long kRecentLimit = 30;
    static constexpr long kRecentKeep = 28;

    bool exportLogFiles(zel::remotefile::ZelRemoteFileInfo& destination) override;
    AssertLogItem makeItem(ZelMail& mail) override;
    void expireRecent() override;

    // True when the item was announced recently (its entry is refreshed);
    // else it is entered.
    bool isRecent(const AssertLogItem& item);
    void announce(const AssertLogItem& item);
    // The bytes it wrote.
    long writeHeader(ZelFile& file);

    long getRecentCount() const { return m_recentAsserts.count(); }
    // The event id of an announced assert on the current module type.
    static std::int32_t announcedEventId();

protected:
    // Null ticks: the OS shell's tick count.
    explicit AssertLogCommon(TickSource ticks);

    std::uint32_t ticks() const { return m_ticks(); }

private:
    TickSource m_ticks;
    ZelList<AssertLogItem> m_recentAsserts;
    AssertLogItem m_scratch;
    ZelString m_createdTime;
    ZelString m_createdDate;
};

} // namespace zel::assertlog

#endif
