#include <gtest/gtest.h>

#include "Base/dftteventreport/DFTTLogMails.h"
#include "ZelGeneral/mail/ZelMail.h"

using namespace zel::dftteventreport;

TEST(DFTTLogMailsTest, RequestEntryAndEndMailsRoundTrip)
{
    ZelMail mail;
    DFTTLogRequestMail().toMail(mail);
    EXPECT_EQ(mail.getMsgId(), -153);
    DFTTLogRequestMail fresh(0, 99, 99);
    fresh.fromMail(mail);
    std::int32_t type = -1;
    std::int32_t count = -1;
    std::int32_t entryId = -1;
    fresh.getRequest(type, count, entryId);
    EXPECT_EQ(type, 2) << "a new request asks for the last 0 entries";
    EXPECT_EQ(count, 0);
    EXPECT_EQ(entryId, 0);

    DFTTLogRequestMail(3, -5, 17).toMail(mail);
    EXPECT_EQ(mail.payload()[0], 17);
    EXPECT_EQ(mail.payload()[4], 0xFB);
    EXPECT_EQ(mail.payload()[8], 3);
    fresh.fromMail(mail);
    fresh.getRequest(type, count, entryId);
    EXPECT_EQ(count, -5);

    DFTTEventEntry entry;
    entry.m_logKind = 2;
    entry.m_eventId = -99934;
    entry.m_childModule = 312;
    entry.m_counter = 3;
    entry.m_latestTime.set(15001, 4000);
    DFTTLogEntryMail entryMail;
    entryMail.setEntry(entry);
    entryMail.toMail(mail);
    EXPECT_EQ(mail.getMsgId(), -154);
    EXPECT_EQ(mail.getCursor(), 41);
    DFTTLogEntryMail back;
    back.fromMail(mail);
    EXPECT_TRUE(back.getEntry().isSameEvent(entry));
    EXPECT_EQ(back.getEntry().m_counter, 3);
    EXPECT_EQ(back.getEntry().m_latestTime, entry.m_latestTime);

    DFTTEndOfLogMail().toMail(mail);
    EXPECT_EQ(mail.getMsgId(), -155);
    DFTTEndOfLogMail end;
    end.fromMail(mail);
    EXPECT_EQ(mail.getCursor(), 0) << "reading consumes nothing";
}
