// The message view: browsing, line and page moves within their bounds, lines
// held aside while browsing, and the refresh on the update tick.
#include "Gui/BaseMessageView.h"
#include "HeadlessGui.h"
#include "TestControls.h"

namespace {

// Lines "line <n>", the newest first; new lines wait while held.
class MessageLines : public IMessageSource {
public:
    void add(int n)
    {
        (held ? waiting : lines).insert((held ? waiting : lines).begin(), ZelString(("line " + std::to_string(n)).c_str()));
    }
    void newestLine(ZelString& line) override { line = lines.empty() ? ZelString() : lines.front(); }
    long lineCount() override { return static_cast<long>(lines.size()); }
    void hold() override { held = true; }
    void release() override
    {
        held = false;
        lines.insert(lines.begin(), waiting.begin(), waiting.end());
        waiting.clear();
    }
    void copyLines(long first, long count, std::vector<ZelString>& out) override
    {
        for (long i = first; i < first + count && i < lineCount(); ++i) out.push_back(lines[static_cast<std::size_t>(i)]);
    }
    std::vector<ZelString> lines;
    std::vector<ZelString> waiting;
    bool held = false;
};

class CountingView : public BaseMessageView {
public:
    using BaseMessageView::BaseMessageView;
    void draw() override
    {
        ++draws;
        BaseMessageView::draw();
    }
    int draws = 0;
};

class MessageViewTest : public HeadlessGui {
protected:
    void SetUp() override
    {
        HeadlessGui::SetUp();
        setAccessLevelSource(&level);
        for (int i = 1; i <= 30; ++i) source.add(i);
    }
    void TearDown() override { setAccessLevelSource(nullptr); }
    Level level;
    MessageLines source;
};

TEST_F(MessageViewTest, BrowsingStaysWithinTheLines)
{
    BaseMessageView view(1, nullptr, 10, 10, 300, 5 + 14 * 10);  // ten lines of font 1
    view.setSource(&source);
    ASSERT_EQ(view.getVisibleLines(), 10);
    EXPECT_FALSE(view.handleKeyDown(-4));  // not browsing: only Enter is used
    EXPECT_TRUE(view.handleKeyDown(-2));
    EXPECT_TRUE(view.isBrowsing());
    view.handleKeyDown(-22);  // page back from the first page stays
    EXPECT_EQ(view.getFirstLine(), 0);
    view.handleKeyDown(-21);
    EXPECT_EQ(view.getFirstLine(), 10);
    view.handleKeyDown(-21);
    view.handleKeyDown(-21);  // never past count - visible lines
    EXPECT_EQ(view.getFirstLine(), 20);
    view.handleKeyDown(-4);
    EXPECT_EQ(view.getFirstLine(), 20);
    view.handleKeyDown(-5);
    EXPECT_EQ(view.getFirstLine(), 19);
    EXPECT_FALSE(view.handleKeyDown(-99));

    source.add(31);  // held aside while browsing
    EXPECT_EQ(source.lineCount(), 30);
    view.handleKeyDown(-2);
    EXPECT_FALSE(view.isBrowsing());
    EXPECT_EQ(view.getFirstLine(), 0);
    EXPECT_EQ(source.lineCount(), 31);
}

TEST_F(MessageViewTest, NewLinesRedrawOnTheTick)
{
    CountingView view(1, nullptr, 10, 10, 300, 100);
    view.setSource(&source);
    view.m_updateTimerId = -1;
    view.paint(false);
    EXPECT_EQ(view.draws, 1);
    view.onUpdateRequest(-1);  // nothing new: no redraw
    EXPECT_EQ(view.draws, 1);
    source.add(99);
    view.onUpdateRequest(-2);  // another timer
    EXPECT_EQ(view.draws, 1);
    view.onUpdateRequest(-1);
    EXPECT_EQ(view.draws, 2);
    view.handleKeyDown(-2);  // browsing: the tick redraws nothing
    source.add(100);
    const int draws = view.draws;
    view.onUpdateRequest(-1);
    EXPECT_EQ(view.draws, draws);
}

TEST_F(MessageViewTest, TooLowForALine)
{
    BaseMessageView view(1, nullptr, 10, 10, 300, 10);
    EXPECT_EQ(view.getVisibleLines(), 0);
}

}  // namespace
