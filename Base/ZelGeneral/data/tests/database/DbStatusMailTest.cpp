#include <gtest/gtest.h>

#include <cstring>

#include "ZelGeneral/database/DbStatusMail.h"
#include "ZelGeneral/mail/ZelMail.h"

TEST(DbStatusMailTest, PayloadIsConnectedThenModuleNumber)
{
    ZelMail mail;
    DbStatusMail(true, 11).toMail(mail);
    EXPECT_EQ(-21, mail.getMsgId());
    ASSERT_EQ(8, mail.getCursor());
    const unsigned char expected[8] = {1, 0, 0, 0, 11, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(expected, mail.payload(), 8));

    DbStatusMail read;
    EXPECT_FALSE(read.isConnected());
    EXPECT_EQ(-1, read.getModuleNumber());
    read.fromMail(mail);
    EXPECT_TRUE(read.isConnected());
    EXPECT_EQ(11, read.getModuleNumber());
}
