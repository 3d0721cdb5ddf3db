#include <gtest/gtest.h>

#include "ZelGeneral/canftp/CanFtpClientMail.h"
#include "ZelGeneral/canftp/CanFtpReplyMail.h"
#include "ZelGeneral/canftp/CanFtpServerMail.h"
#include "ZelGeneral/canftp/CanFtpServerReplyMail.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

ZelFileInfo diskFile(DiskPath disk, const char* name)
{
    return ZelFileInfo(FILE_TYPE_DISK, disk, ZelString(name), FORMAT_STANDARD, false);
}

} // namespace

TEST(CanFtpMail, ClientMailPayloadOrderAndRoundTrip)
{
    CanFtpClientMail request;
    EXPECT_EQ(-8, request.getMessageId());
    EXPECT_EQ(-1, request.getTargetModule());
    EXPECT_EQ(-1, request.getParameter());
    HwModuleList modules;
    modules.addTail(5);
    modules.addTail(7);
    request.setCommand(15);
    request.setModules(modules);
    ProcessIdentRecord owner(ProcessIdent(40, 0, 2));
    request.setOwner(owner);
    request.setParameter(9);
    request.setOptions(1, 2);
    request.setFirstFile(diskFile(DISK_DATA, "FIRST.TXT"));
    request.setSecondFile(diskFile(DISK_SLOT1, "SECOND.TXT"));
    EXPECT_EQ(5, request.getTargetModule());

    ZelMail mail;
    request.toMail(mail);
    EXPECT_EQ(-8, mail.getMsgId());
    mail.rewind();
    EXPECT_EQ(15, mail.getLong());
    HwModuleList readModules;
    mail.getObject(readModules);
    EXPECT_EQ(2, readModules.count());
    ProcessIdentRecord readOwner;
    readOwner.readFromMail(mail);
    EXPECT_TRUE(readOwner.getIdent() == ProcessIdent(40, 0, 2));
    EXPECT_EQ(-1, readOwner.getFirst());
    EXPECT_EQ(0, readOwner.getSecond());
    EXPECT_EQ(9, mail.getLong());
    EXPECT_EQ(1, mail.getByte());
    EXPECT_EQ(2, mail.getByte());
    ZelFileInfo file;
    file.readFromMail(mail);
    EXPECT_STREQ("SECOND.TXT", file.getName().c_str());
    file.readFromMail(mail);
    EXPECT_STREQ("FIRST.TXT", file.getName().c_str());

    mail.rewind();
    CanFtpClientMail received;
    received.fromMail(mail);
    EXPECT_EQ(15, received.getCommand());
    EXPECT_EQ(5, received.getTargetModule());
    EXPECT_EQ(9, received.getParameter());
    EXPECT_EQ(2, received.getOptionB());
    EXPECT_EQ(DISK_SLOT1, received.getSecondFile().getDisk());
    EXPECT_STREQ("FIRST.TXT", received.getFirstFile().getName().c_str());
}

TEST(CanFtpMail, ServerMailDefaultsPayloadOrderAndRoundTrip)
{
    CanFtpServerMail command;
    EXPECT_EQ(-10, command.getMessageId());
    EXPECT_EQ(-3, command.getOwnerProcess());
    EXPECT_EQ(-1, command.getFirstParameter());
    EXPECT_EQ(-1, command.getSecondParameter());
    command.setCommand(12);
    command.setClientModule(3);
    command.setOwnerProcess(44);
    command.setParameters(6, 8);
    command.setOptions(1, 0);
    command.setFile(diskFile(DISK_DATA, "RO.TXT"));

    ZelMail mail;
    command.toMail(mail);
    mail.rewind();
    EXPECT_EQ(12, mail.getLong());
    EXPECT_EQ(3, mail.getLong());
    EXPECT_EQ(44, mail.getLong());
    EXPECT_EQ(6, mail.getLong());
    EXPECT_EQ(8, mail.getLong());
    EXPECT_EQ(1, mail.getByte());
    EXPECT_EQ(0, mail.getByte());

    mail.rewind();
    CanFtpServerMail received;
    received.fromMail(mail);
    EXPECT_EQ(12, received.getCommand());
    EXPECT_EQ(3, received.getClientModule());
    EXPECT_EQ(44, received.getOwnerProcess());
    EXPECT_EQ(8, received.getSecondParameter());
    EXPECT_STREQ("RO.TXT", received.getFile().getName().c_str());
}

TEST(CanFtpMail, ReplyMailsCarryTheResult)
{
    ZelMail mail;
    CanFtpReplyMail(7).toMail(mail);
    EXPECT_EQ(-9, mail.getMsgId());
    EXPECT_EQ(4, mail.getCursor());
    mail.rewind();
    CanFtpReplyMail reply;
    reply.fromMail(mail);
    EXPECT_EQ(7, reply.getResult());

    CanFtpServerReplyMail(4).toMail(mail);
    EXPECT_EQ(-11, mail.getMsgId());
    mail.rewind();
    CanFtpServerReplyMail serverReply;
    serverReply.fromMail(mail);
    EXPECT_EQ(4, serverReply.getResult());
}
