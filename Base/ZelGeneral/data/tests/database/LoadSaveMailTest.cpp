#include <gtest/gtest.h>

#include <cstring>

#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/mail/ProcessIdentRecord.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

ZelFileInfo file(DiskPath disk, const char* name, ZelFileFormat format)
{
    return ZelFileInfo(FILE_TYPE_DISK, disk, ZelString(name), format, false);
}

void expectFile(ZelMail& mail, ZelFileType type, DiskPath disk, ZelFileFormat format, const char* name)
{
    ZelFileInfo read;
    read.readFromMail(mail);
    EXPECT_EQ(type, read.getFileType());
    EXPECT_EQ(disk, read.getDisk());
    EXPECT_EQ(format, read.getFormat());
    EXPECT_STREQ(name, read.getName().c_str());
}

bool samePayload(const ZelMail& left, const ZelMail& right)
{
    return left.getCursor() == right.getCursor() &&
           std::memcmp(left.payload(), right.payload(), static_cast<std::size_t>(left.getCursor())) == 0;
}

} // namespace

TEST(LoadSaveMailTest, PayloadOrderAndRoundTrip)
{
    ProcessIdentRecord requester(ProcessIdent(-42, 1, 3));
    requester.setWords(8, 9);
    LoadSaveMail order;
    EXPECT_EQ(-12, order.getMessageId());
    order.setRequest(1, 16, requester, file(DISK_SLOT1, "DataBase.txt", FORMAT_STANDARD));
    order.setTransfer(3, 17, file(DISK_DATA, "LOG\\A.TXT", FORMAT_UTF8), 250);
    EXPECT_EQ(3, order.getCommand());
    EXPECT_EQ(17, order.getNumber());

    ZelMail mail;
    order.toMail(mail);
    EXPECT_EQ(-12, mail.getMsgId());
    EXPECT_EQ(12 + 20 + (12 + 10) + (12 + 13), mail.getCursor());

    mail.rewind();
    EXPECT_EQ(3, mail.getLong());
    EXPECT_EQ(17, mail.getLong());
    EXPECT_EQ(250, mail.getLong());
    ProcessIdentRecord record;
    record.readFromMail(mail);
    EXPECT_TRUE(record.getIdent() == ProcessIdent(-42, 1, 3));
    EXPECT_EQ(8, record.getFirst());
    EXPECT_EQ(9, record.getSecond());
    expectFile(mail, FILE_TYPE_DISK, DISK_DATA, FORMAT_UTF8, "LOG\\A.TXT");
    expectFile(mail, FILE_TYPE_DISK, DISK_SLOT1, FORMAT_STANDARD, "DataBase.txt");

    LoadSaveMail received;
    received.fromMail(mail);
    EXPECT_EQ(3, received.getCommand());
    EXPECT_EQ(17, received.getNumber());
    EXPECT_TRUE(received.getRequester().getIdent() == ProcessIdent(-42, 1, 3));
    EXPECT_EQ(8, received.getRequester().getFirst());
    ZelMail again;
    received.toMail(again);
    EXPECT_TRUE(samePayload(mail, again)) << "files and param are read back in their places";
}

TEST(LoadSaveMailTest, FreshOrderHasNoRequesterAndEmptyFiles)
{
    const LoadSaveMail fresh;
    EXPECT_EQ(ProcessIdent::kNoProcess, fresh.getRequester().getIdent().getProcessId());
    EXPECT_EQ(-1, fresh.getRequester().getFirst());
    EXPECT_EQ(0, fresh.getRequester().getSecond());
    EXPECT_EQ(0, fresh.getCommand());
    EXPECT_EQ(0, fresh.getNumber());
    ZelMail mail;
    fresh.toMail(mail);
    EXPECT_EQ(12 + 20 + 13 + 13, mail.getCursor());
}

TEST(LoadSaveReplyMailTest, ResultFourUntilSetAndPayloadOrder)
{
    const LoadSaveReplyMail fresh;
    EXPECT_EQ(-13, fresh.getMessageId());
    ZelMail unset;
    fresh.toMail(unset);
    LoadSaveReplyMail unsetReceived;
    unsetReceived.setResult(0);
    unsetReceived.fromMail(unset);
    EXPECT_EQ(4, unsetReceived.getResult()) << "a reply sent without a result carries 4";
    EXPECT_EQ(ProcessIdent::kNoProcess, unsetReceived.getProcess().getProcessId());

    LoadSaveReplyMail reply;
    reply.setReply(5, file(DISK_SLOT1, "DataBase.txt", FORMAT_STANDARD), file(DISK_SLOT2, "X", FORMAT_UNICODE),
                   ProcessIdent(-44, 2, 1), 12);
    ZelMail mail;
    reply.toMail(mail);
    EXPECT_EQ(8 + 12 + (12 + 2) + (12 + 13), mail.getCursor());
    mail.rewind();
    EXPECT_EQ(5, mail.getLong());
    EXPECT_EQ(12, mail.getLong());
    ProcessIdent process;
    process.readFromMail(mail);
    EXPECT_TRUE(process == ProcessIdent(-44, 2, 1));
    expectFile(mail, FILE_TYPE_DISK, DISK_SLOT2, FORMAT_UNICODE, "X");
    expectFile(mail, FILE_TYPE_DISK, DISK_SLOT1, FORMAT_STANDARD, "DataBase.txt");

    LoadSaveReplyMail received;
    received.fromMail(mail);
    EXPECT_EQ(5, received.getResult());
    EXPECT_TRUE(received.getProcess() == ProcessIdent(-44, 2, 1));
    ZelMail again;
    received.toMail(again);
    EXPECT_TRUE(samePayload(mail, again));
}
