/*
 * Checks the byte form of a checksum request and the service that verifies an XML file's checksum
 * on another module. The fixture starts the aid processes, creates the remote object and the
 * proxy, and moves into a temporary folder, where the tests write their files. The proxy's
 * requests go to the program's own module number, so the remote object finds those same files. One
 * test sends its mail without the proxy, in order to use a command of its own and see the raw
 * reply.
 */
#include "ZelGeneral/xml/XMLCheckSumRemote.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ZelBasic/xml/XmlFileCheckSum.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/TempFolder.h"
#include "ZelGeneral/xml/XMLCheckSumProxy.h"
#include "remote/AidTestSupport.h"

namespace {

using aidtest::Aids;

TEST(XMLCheckSumRemoteTest, RequestByteForm)
{
    XMLCheckSumRequest request(1, "CRC", true, ZelFileInfo());
    unsigned char bytes[200] = {};
    const long used = request.serialize(bytes, sizeof bytes, true);
    // The command 1 in four bytes, lowest first, then CRC with its terminator, then 1 for decimal.
    const unsigned char head[9] = {1, 0, 0, 0, 'C', 'R', 'C', 0, 1};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(head[i], bytes[i]) << i;
    }
    ZelFileInfo file;
    unsigned char fileBytes[200] = {};
    const long fileUsed = file.serialize(fileBytes, sizeof fileBytes, true);
    // The file info follows directly at offset 9 and is as long as when serialized alone.
    ASSERT_EQ(9 + fileUsed, used);
    for (long i = 0; i < fileUsed; ++i) {
        EXPECT_EQ(fileBytes[i], bytes[9 + i]) << i;
    }

    XMLCheckSumRequest read;
    // The same method reads when its last argument is false, and must use up as many bytes as were
    // written.
    EXPECT_EQ(used, read.serialize(bytes, used, false));
    EXPECT_EQ(1, read.getCommand());
    EXPECT_STREQ("CRC", read.getElementName().c_str());
    EXPECT_TRUE(read.isDecimal());

    FailedChecks checks;
    // Six bytes hold the command and just two letters of the name. The result is 0 with a failed
    // check, not a shortened request.
    EXPECT_EQ(0, request.serialize(bytes, 6, true));
    EXPECT_FALSE(checks.empty());
}

// The program's remote object and proxy over the started aid processes, in
// a working directory of its own: before the disks are set up, the
// application disk is the working directory.
class XMLCheckSumServiceTest : public ::testing::Test {
protected:
    // The old directory is stored before the body changes it, for the destructor to restore.
    XMLCheckSumServiceTest() : m_previous(std::filesystem::current_path())
    {
        Aids::get();
        XMLCheckSumRemote::instance();
        XMLCheckSumProxy::instance();
        std::filesystem::current_path(m_folder.path());
    }
    // This body runs before m_folder is destroyed, so the process has left the folder by then.
    ~XMLCheckSumServiceTest() override { std::filesystem::current_path(m_previous); }

    // A file whose CRC element holds its right checksum in decimal.
    static void writeSealed(const std::string& name)
    {
        {
            // The inner block closes the stream, so that the text is on disk before the checksum
            // is computed from the file.
            std::ofstream out(name, std::ios::binary);
            out << "<Config>\r\n  <Value>12</Value>\r\n  <CRC></CRC>\r\n</Config>\r\n";
        }
        XmlFileCheckSum check("CRC", true);
        std::uint32_t crc = 0;
        ASSERT_TRUE(check.computeChecksum(name.c_str(), crc));
        std::ofstream out(name, std::ios::binary);
        // The number goes into the element that was empty during the computation. The file counts
        // as valid all the same, so the element's own content does not enter the checksum.
        out << "<Config>\r\n  <Value>12</Value>\r\n  <CRC>" << crc << "</CRC>\r\n</Config>\r\n";
    }

    static std::int32_t verify(const char* element, const char* name)
    {
        const ZelFileInfo file(FILE_TYPE_DISK, DISK_APPLICATION, name, FORMAT_STANDARD, false);
        // A start value that would stand out if verify returned without setting the result.
        std::int32_t result = 99;
        // The return value tells whether an answer came. A bad checksum or a missing file still
        // gives true and shows in result.
        EXPECT_TRUE(XMLCheckSumProxy::instance()->verify(Aids::ownModuleNumber(), element, true, file, 2000, result));
        return result;
    }

private:
    TempFolder m_folder;
    std::filesystem::path m_previous;
};

TEST_F(XMLCheckSumServiceTest, ProxyGetsTheResultOfTheCheckOnTheRemoteModule)
{
    writeSealed("SEALED.XML");
    EXPECT_EQ(XmlFileCheckSum::Valid, verify("CRC", "SEALED.XML"));
    EXPECT_EQ(XmlFileCheckSum::MissingOrNotANumber, verify("CHECKSUM", "SEALED.XML"));
    EXPECT_EQ(XmlFileCheckSum::CannotOpen, verify("CRC", "MISSING.XML"));
    {
        // The comment is added after the root element and leaves the CRC element untouched, so the
        // checksum covers text outside the root as well.
        std::ofstream out("SEALED.XML", std::ios::binary | std::ios::app);
        out << "<!-- changed -->\r\n";
    }
    EXPECT_EQ(XmlFileCheckSum::Mismatch, verify("CRC", "SEALED.XML"));
}

TEST_F(XMLCheckSumServiceTest, NameOutsideTheDiskIsNotOpened)
{
    FailedChecks checks;
    EXPECT_EQ(XmlFileCheckSum::CannotOpen, verify("CRC", "..\\SEALED.XML"));
    EXPECT_FALSE(checks.empty());
}

TEST_F(XMLCheckSumServiceTest, UnknownCommandIsAFailedCheckAndKeepsThePreviousResult)
{
    // Leaves a known result behind in the remote object. It comes before checks is created, so
    // that this request does not count there.
    EXPECT_EQ(XmlFileCheckSum::CannotOpen, verify("CRC", "MISSING.XML"));

    FailedChecks checks;
    XMLCheckSumRequest request(2, "CRC", false, ZelFileInfo());
    ZelMail mail = aidtest::aidMail(Aids::kFirstClient, XMLCheckSumRemote::kObjectId, &request);
    // Sent under the first client's address, which is where the reply is then received.
    MailServer::instance()->send(Aids::remoteAid(), mail);
    XMLCheckSumReply reply;
    std::int32_t objectId = 0;
    ASSERT_TRUE(aidtest::receiveAid(Aids::get().first, objectId, &reply));
    EXPECT_EQ(XMLCheckSumRemote::kObjectId, objectId);
    // The unknown command is still answered, with the result left over from the request above.
    EXPECT_EQ(XmlFileCheckSum::CannotOpen, reply.getResult());
    EXPECT_TRUE(checks.contains("XMLCheckSumProxy@97"));
    // The remote object has taken over the new request even though it did not carry it out.
    EXPECT_EQ(2, XMLCheckSumRemote::instance()->getRequest().getCommand());
}

} // namespace
