/*
 * Checks the byte form of a check-sum request and the answers of the remote object that serves it.
 * requestMail() packs a request into a mail as a proxy would, handleRequest() turns that into a
 * reply, and resultOf() passes the reply through a second mail to read the result. A remote keeps
 * its last request and result between calls, which two of the tests rely on.
 */
#include "ZelGeneral/xml/XMLCheckSumRemote.h"

#include <gtest/gtest.h>

#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/remote/ProxyAidMail.h"
#include "support/FailedChecks.h"

namespace {

// The request as a proxy of object id objectId would mail it.
ZelMail requestMail(XMLCheckSumRequest request, std::int32_t objectId = XMLCheckSumRemote::kObjectId)
{
    ZelMail mail(5, 0);
    ProxyAidMail(objectId, request).toMail(mail);
    mail.setReceiver(6, 0, 0);
    return mail;
}

// The reply travels the other way, so 5 and 6 change places. The object id in the mail is checked
// as well.
std::int32_t resultOf(const ProxyAidMail& reply)
{
    ZelMail mail(6, 0);
    reply.toMail(mail);
    mail.setReceiver(5, 0, 0);
    XMLCheckSumReply read;
    ProxyAidMail(XMLCheckSumRemote::kObjectId, read).fromMail(mail);
    EXPECT_EQ(XMLCheckSumRemote::kObjectId, ProxyAidMail::objectIdOf(mail));
    return read.getResult();
}

} // namespace

TEST(XMLCheckSumRemoteTest, RequestByteForm)
{
    XMLCheckSumRequest request(1, "CRC", true, ZelFileInfo());
    unsigned char bytes[200] = {};
    const long used = request.serialize(bytes, sizeof bytes, true);
    // Four bytes of command, lowest first, then the name with its closing zero, then the decimal
    // flag: 4 + 4 + 1 = 9 bytes before the file info.
    const unsigned char head[9] = {1, 0, 0, 0, 'C', 'R', 'C', 0, 1};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(head[i], bytes[i]) << i;
    }
    ZelFileInfo file;
    unsigned char fileBytes[200] = {};
    const long fileUsed = file.serialize(fileBytes, sizeof fileBytes, true);
    ASSERT_EQ(9 + fileUsed, used);
    for (long i = 0; i < fileUsed; ++i) {
        EXPECT_EQ(fileBytes[i], bytes[9 + i]) << i;
    }

    XMLCheckSumRequest read;
    EXPECT_EQ(used, read.serialize(bytes, used, false));
    EXPECT_EQ(1, read.getCommand());
    EXPECT_STREQ("CRC", read.getElementName().c_str());
    EXPECT_TRUE(read.isDecimal());

    FailedChecks checks;
    // Six bytes hold the command and just two letters of the name, so writing gives 0 and reports
    // a failed check.
    EXPECT_EQ(0, request.serialize(bytes, 6, true));
    EXPECT_FALSE(checks.texts.empty());
}

TEST(XMLCheckSumRemoteTest, FileThatCannotBeOpenedAnswersMinusOne)
{
    XMLCheckSumRemote remote;
    FailedChecks checks;
    ZelMail mail = requestMail(XMLCheckSumRequest(1, "CRC", false, ZelFileInfo()));
    EXPECT_EQ(-1, resultOf(remote.handleRequest(mail)));
}

TEST(XMLCheckSumRemoteTest, UnknownCommandKeepsThePreviousResult)
{
    XMLCheckSumRemote remote;
    FailedChecks checks;
    ZelMail first = requestMail(XMLCheckSumRequest(1, "CRC", false, ZelFileInfo()));
    remote.handleRequest(first);
    // Drops the reports of the first request, so that the one found below belongs to the second.
    checks.texts.clear();

    ZelMail second = requestMail(XMLCheckSumRequest(2, "CRC", false, ZelFileInfo()));
    // The -1 is left over from the first request; a fresh remote would answer 0. The command
    // itself is still taken over as 2.
    EXPECT_EQ(-1, resultOf(remote.handleRequest(second)));
    EXPECT_TRUE(checks.contains("XMLCheckSumProxy@97"));
    EXPECT_EQ(2, remote.getRequest().getCommand());
}

TEST(XMLCheckSumRemoteTest, RequestForAnotherObjectIsRefused)
{
    XMLCheckSumRemote remote;
    FailedChecks checks;
    ZelMail mail = requestMail(XMLCheckSumRequest(2, "CRC", false, ZelFileInfo()), -3);
    // A reply is still made, but the request is not taken over: result and command keep their
    // initial 0.
    EXPECT_EQ(0, resultOf(remote.handleRequest(mail)));
    EXPECT_TRUE(checks.contains("RemoteObject(-3)"));
    EXPECT_EQ(0, remote.getRequest().getCommand());
}
