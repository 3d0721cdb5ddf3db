// Buttons: the face by state, caption lines and their marks, the menu and
// command buttons' mails, listener calls and HTML, and the spinner.
#include "ControlBench.h"
#include "Base/Mail/CmdButtonMail.h"
#include "Gui/CommandButton.h"
#include "Gui/GuiBitmapIds.h"
#include "Gui/GuiBitmaps.h"
#include "Gui/GuiMails.h"
#include "Gui/MenuButton.h"
#include "Gui/ProgressView.h"

namespace {

using namespace bench;

ZelStringUC uc(const char16_t* text) { return ZelStringUC(text); }

std::vector<std::string> lines(const Button& button)
{
    std::vector<std::string> out;
    for (const ZelStringUC& line : button.getCaptionLines()) {
        out.push_back(latin(line));
    }
    return out;
}

// Records the controls that tell it of an event.
class Listener : public TestControl {
public:
    Listener() : TestControl(1, 0, 0, 1, 1) {}
    void onControlEvent(GuiControl* sender) override { senders.push_back(sender); }
    std::vector<GuiControl*> senders;
};

class ButtonTest : public ControlBench {
protected:
    static void SetUpTestSuite()
    {
        ControlBench::SetUpTestSuite();
        gfxtest::startHeadlessLayer("gui_tests");
        registerGuiBitmaps();
        gfxLoadBitmaps();
    }
};

TEST_F(ButtonTest, FaceIsRaisedUntilFocused)
{
    Button button(1, &owner(), 100, 100, 60, 40, 0, false);
    Button other(1, &owner(), 200, 100, 60, 40, 0, false);
    show({&button, &other});
    gfxSelectTarget(1);
    EXPECT_EQ(pixel(130, 120), color(4));  // the menu's first button takes the focus: sunken
    EXPECT_EQ(pixel(230, 120), color(3));  // raised
    EXPECT_EQ(pixel(201, 101), color(11)); // raised: the light edge at the top left
    EXPECT_EQ(pixel(101, 101), color(0));  // sunken: the dark one
}

TEST_F(ButtonTest, CaptionLinesBreaksAndMarks)
{
    const int font = 0;
    const int th = lineHeight(font);
    struct Case {
        const char16_t* caption;
        int width;
        int height;
        std::vector<std::string> expected;
        int reports;
    };
    const int alpha = textWidth(u"Alpha ", font);
    const int whole = textWidth(u"Alpha Beta", font);
    const Case cases[] = {
        {u"Alpha Beta", whole + 5, 3 * th, {"Alpha Beta"}, 0},       // more than 4 pixels to spare
        {u"Alpha Beta", whole + 4, 3 * th, {"Alpha ", "Beta"}, 0},   // 4: broken
        {u"Alpha Beta", alpha, 3 * th, {"Alpha ", "Beta"}, 0},
        {u"Alphabetical", textWidth(u"Alpha", font), 3 * th, {"Al >>"}, 1},  // no break: cut
        {u"Alpha Beta Alp", alpha, 2 * th + 4, {"Alp >>"}, 2},     // three lines, room for one
        {u"Alpha", textWidth(u"Alpha", font) + 20, th + 4, {}, 1},   // not taller than the text + 4
    };
    for (const Case& c : cases) {
        Button button(1, &owner(), 10, 10, c.width, c.height, uc(c.caption), font, false);
        menu = std::make_unique<Menu>(1, &owner(), false, false, DataBaseIdent::own(-1), false);
        reports.sent.clear();
        show({&button});
        EXPECT_EQ(lines(button), c.expected) << c.width;
        EXPECT_EQ(static_cast<int>(reports.sent.size()), c.reports) << c.width;
        menu->deactivate();
    }
}

TEST_F(ButtonTest, BitmapWithACaptionStandsAtTheLeft)
{
    // A blank caption leaves no ink: what is not the raised face is bitmap.
    Button button(1, &owner(), 100, 100, 120, 40, ZelStringUC(u" "), 0, false);
    button.setBitmap(BMP_MISC_COMBO_ARROW);
    Button other(1, &owner(), 300, 100, 60, 40, 0, false);
    show({&other, &button});
    menu->focusControl(&other);
    button.invalidate();
    button.paint(false);
    gfxSelectTarget(1);
    int bw = 0, bh = 0;
    gfxGetBitmapSize(BMP_MISC_COMBO_ARROW, &bw, &bh);
    int left = 1000, right = -1;
    for (int y = 102; y < 138; ++y) {
        for (int x = 102; x < 218; ++x) {
            if (pixel(x, y) != color(3)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_GE(right, 0);
    EXPECT_LT(right, 100 + bw);  // at the left edge, not centred
    EXPECT_EQ(button.getCaptionLines().size(), 1u);
}

TEST_F(ButtonTest, MenuButtonSendsItsMenuMailToItsOwner)
{
    MenuButton button(1, &owner(), 42, 10, 10, 80, 30, uc(u"Go"), 0, true);
    show({&button});
    press(-2);
    press(-23);
    press(-4);  // not its key
    std::vector<std::int32_t> menus;
    for (ZelMail& mail : mailsOf(gui::kMenuMailId)) {
        MenuMail m;
        m.fromMail(mail);
        menus.push_back(m.menuId);
    }
    EXPECT_EQ(menus, (std::vector<std::int32_t>{42, 42}));
    EXPECT_EQ(htmlOf(button),
              "<BUTTON  style= \"position:absolute; left:10px; top:10px; width:80px; height:30px; "
              "text-align: left; \" onClick=\"gotoPage(42)\"><h3 style=\"text-align: center;\">"
              "Go</h3></BUTTON>");
    MenuButton wide(1, &owner(), 7, 0, 0, 80, 30, uc(u"\u0416<"), 1, true);
    EXPECT_NE(htmlOf(wide).find("<h4 style=\"text-align: center;\">Unicode not supported!</h4>"), std::string::npos);
}

TEST_F(ButtonTest, CommandButtonSendsItsCommandOrTellsItsListener)
{
    CommandButton send(1, &owner(), 77, kOwnerProcess, 10, 10, 80, 30, -1, 0, true, false);
    // The bench runs as a module of type 0: the receiver's module is the
    // one of the index, here the bench's own.
    send.setIndex(owner().getProcessIdent().getModuleIndex());
    Listener listener;
    CommandButton tell(1, &owner(), 78, CommandButton::kListenerTarget, 100, 10, 80, 30, -1, 0, false, false);
    tell.setListener(&listener);
    CommandButton deaf(1, &owner(), 79, CommandButton::kListenerTarget, 200, 10, 80, 30, -1, 0, false, false);
    show({&send, &tell, &deaf});
    press(-2);
    std::vector<ZelMail> sent = mailsOf(CmdButtonMail::kMessageId);
    ASSERT_EQ(sent.size(), 1u);
    CmdButtonMail command;
    command.fromMail(sent[0]);
    EXPECT_EQ(command.getButton(), 77);

    menu->focusControl(&tell);
    press(-2);
    press(-23);
    EXPECT_EQ(listener.senders, (std::vector<GuiControl*>{&tell, &tell}));
    EXPECT_FALSE(tell.handleKeyDown(-4));
    EXPECT_FALSE(deaf.handleKeyDown(-2));  // no listener: the key is left
    EXPECT_EQ(mailsOf(CmdButtonMail::kMessageId).size(), 1u);

    EXPECT_EQ(htmlOf(send),
              "<FORM  style= \"position:absolute; left:10px; top:10px; width:80px; height:30px; "
              "text-align: left; \"ACTION=\"commandButton.fn\" METHOD=\"POST\"><INPUT "
              "TYPE=\"SUBMIT\" VALUE=\".\"><INPUT TYPE=\"HIDDEN\" NAME=\"commandbutton\" VALUE=\" cmdbtnid 77 "
              "procid 10051\"></FORM>");
    EXPECT_EQ(htmlOf(tell, false), "");
}

TEST_F(ButtonTest, SpinnerTurnsWhileItsItemIsBusy)
{
    ProgressView spinner(1, &owner(), key(kLong), 300, 300, 0);
    show({&spinner});
    struct Step {
        std::int32_t value;
        int frame;
    };
    const Step steps[] = {{-36, 1}, {-36, 2}, {-36, 3}, {-36, 0}, {-36, 1}, {5, 0}, {-36, 1}};
    for (const Step& s : steps) {
        db.setLong(key(kLong), s.value);
        tick();
        EXPECT_EQ(spinner.getFrame(), s.frame) << s.value;
    }
    spinner.onUpdateRequest(3);  // another timer: no step
    EXPECT_EQ(spinner.getFrame(), 1);
}

}  // namespace
