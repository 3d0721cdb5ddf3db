/*
 * Checks that a mailbox hands out mails in the order they were pushed, keeps each mail's cursor,
 * and leaves the caller's mail as it was when there is nothing to receive.
 */
#include "ZelGeneral/thread/MailBox.h"

#include <gtest/gtest.h>

using zel::mail::detail::MailBox;

namespace {

ZelMail mailWith(std::int32_t messageId, std::int32_t value)
{
    ZelMail mail;
    mail.setMessageId(messageId);
    mail.putLong(value);
    return mail;
}

TEST(MailBoxTest, EmptyBoxLeavesTheMailUntouched)
{
    MailBox box;
    ZelMail mail = mailWith(7, 99);
    const ZelMail before = mail;
    EXPECT_FALSE(box.tryReceive(mail));
    EXPECT_EQ(before, mail);
    EXPECT_EQ(before.getCursor(), mail.getCursor());
}

TEST(MailBoxTest, MailsComeOutInPushOrderWithTheirCursor)
{
    MailBox box;
    box.push(mailWith(1, 10));
    ZelMail second = mailWith(2, 20);
    second.putLong(21);
    box.push(second);
    box.push(mailWith(3, 30));

    ZelMail taken;
    ASSERT_TRUE(box.tryReceive(taken));
    EXPECT_EQ(1, taken.getMsgId());
    ASSERT_TRUE(box.tryReceive(taken));
    EXPECT_EQ(2, taken.getMsgId());
    // Two longs of four bytes each were written, so the cursor stands at 8 and must be rewound
    // before the first can be read.
    EXPECT_EQ(8, taken.getCursor());
    taken.rewind();
    EXPECT_EQ(20, taken.getLong());
    ASSERT_TRUE(box.tryReceive(taken));
    EXPECT_EQ(3, taken.getMsgId());
    EXPECT_FALSE(box.tryReceive(taken));
    EXPECT_EQ(3, taken.getMsgId());
}

} // namespace
