// The payloads of the GUI process's mails: each mail's fields in the order
// of the mail table, and a mail read back from its payload writes the same
// payload again.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Gui/GuiMails.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

// Takes each mail type through writing, reading and writing again, and compares the payload bytes.
// The bytes of a written message must equal those put by hand, field by field, which pins down
// both order and width. An empty message then reads that mail and writes a second one, which must
// match the first in bytes and message id. Only the bytes up to a mail's cursor are compared.
std::vector<unsigned char> payloadOf(const ZelMail& mail)
{
    return std::vector<unsigned char>(mail.payload(), mail.payload() + mail.getCursor());
}

// Both messages of a case must be of the same class. The empty one starts from its defaults, so a
// field that reading skips shows up in the second payload wherever the written value differs from
// the default.
struct Case {
    const char* name;
    std::shared_ptr<Message> written;
    std::shared_ptr<Message> empty;
    // The payload put field by field.
    std::function<void(ZelMail&)> expected;
};

// The mail is taken by value, so the narrow text is set on a copy and the result can be built
// inside the case table.
std::shared_ptr<Message> withNarrowText(TextMail mail, const char* narrow)
{
    mail.narrowText = ZelString(narrow);
    return std::make_shared<TextMail>(mail);
}

TEST(GuiMailsTest, EachMailWritesItsFieldsInOrderAndReadsThemBack)
{
    // The first character is above 255 and would not survive being narrowed to 8 bits. The
    // TextMail case captures this text by reference, so it must outlive the loop that calls the
    // lambda.
    const ZelStringUC text(u"\u0416uk");
    const Case cases[] = {
        {"KeyMail", std::make_shared<KeyMail>(-23, true), std::make_shared<KeyMail>(),
         [](ZelMail& m) {
             m.putLong(-23);
             m.putBool(true);
         }},
        {"MenuMail", std::make_shared<MenuMail>(1200), std::make_shared<MenuMail>(),
         [](ZelMail& m) { m.putLong(1200); }},
        {"MenuTreeMail", std::make_shared<MenuTreeMail>(4, 2), std::make_shared<MenuTreeMail>(),
         [](ZelMail& m) {
             m.putLong(4);
             m.putLong(2);
         }},
        {"GuiPaintMail", std::make_shared<GuiPaintMail>(), std::make_shared<GuiPaintMail>(),
         [](ZelMail&) {}},
        {"MenuCaptureMail", std::make_shared<MenuCaptureMail>(1, 77),
         std::make_shared<MenuCaptureMail>(),
         [](ZelMail& m) {
             m.putLong(1);
             m.putLong(77);
         }},
        {"MouseActionMail", std::make_shared<MouseActionMail>(320, -5, 3),
         std::make_shared<MouseActionMail>(),
         [](ZelMail& m) {
             m.putLong(320);
             m.putLong(-5);
             m.putLong(3);
         }},
        {"ScreenKeyboardMail", std::make_shared<ScreenKeyboardMail>(-30, -400, 20, -2001, 8),
         std::make_shared<ScreenKeyboardMail>(),
         [](ZelMail& m) {
             for (std::int32_t word : {-30, -400, 20, -2001, 8}) {
                 m.putLong(word);
             }
         }},
        {"EventInfoMail", std::make_shared<EventInfoMail>(-107, 1005, -400),
         std::make_shared<EventInfoMail>(),
         [](ZelMail& m) {
             m.putLong(-107);
             m.putLong(1005);
             m.putLong(-400);
         }},
        {"TextMail",
         withNarrowText(TextMail(1001, 6, text), "narrow"),
         std::make_shared<TextMail>(),
         [&text](ZelMail& m) {
             m.putLong(1001);
             m.putLong(6);
             // The narrow text precedes the 16-bit one; swapping the two would change the payload.
             m.putObject(ZelString("narrow"));
             m.putObject(text);
         }},
        {"GuiCustomMail", std::make_shared<GuiCustomMail>(-9), std::make_shared<GuiCustomMail>(),
         [](ZelMail& m) { m.putLong(-9); }},
    };
    for (const Case& c : cases) {
        // Names the mail in any failure below, since the checks are shared by all cases.
        SCOPED_TRACE(c.name);
        ZelMail mail;
        c.written->toMail(mail);
        ZelMail expected;
        c.expected(expected);
        EXPECT_EQ(payloadOf(mail), payloadOf(expected));

        // The case is const but the message it points to is not, so it can be filled in place.
        c.empty->fromMail(mail);
        ZelMail again;
        c.empty->toMail(again);
        EXPECT_EQ(payloadOf(again), payloadOf(mail));
        // The id is not among the fields put into the payload, so equal bytes do not prove it and
        // it is compared separately.
        EXPECT_EQ(again.getMsgId(), mail.getMsgId());
    }
}

}  // namespace
