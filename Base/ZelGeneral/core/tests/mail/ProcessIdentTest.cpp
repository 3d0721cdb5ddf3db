#include "ZelGeneral/mail/ProcessIdent.h"

#include <gtest/gtest.h>

#include <string>

#include "ZelBasic/Exceptions.h"
#include "ZelBasicTest/ArchiveBytes.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/InstalledProcessIdent.h"

TEST(ProcessIdentTest, DefaultOnNodeWithoutModuleInformation)
{
    ProcessIdent ident;
    EXPECT_EQ(-1, ident.getModuleIndex());
    EXPECT_EQ(0, ident.getInstance());
    EXPECT_EQ(-2, ident.getProcessId());
    EXPECT_EQ(ProcessIdent(-2, 0, -1), ident);
}

TEST(ProcessIdentTest, OrdersByProcessIdThenInstanceThenModuleIndex)
{
    EXPECT_TRUE(ProcessIdent(5, 9, 0) < ProcessIdent(6, 0, 0));
    EXPECT_FALSE(ProcessIdent(6, 0, 0) < ProcessIdent(5, 9, 0));
    EXPECT_TRUE(ProcessIdent(5, 1, 7) < ProcessIdent(5, 2, 0));
    EXPECT_TRUE(ProcessIdent(-3, 0, 0) < ProcessIdent(-2, 0, 0));

    const ProcessIdent a(5, 1, 0);
    const ProcessIdent b(5, 1, 1);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_FALSE(a < a);
}

TEST(ProcessIdentTest, MailRoundTripStartsWithProcessIdLowByteFirst)
{
    ZelMail mail;
    const ProcessIdent written(0x0102, 3, 4);
    written.writeToMail(mail);
    EXPECT_EQ(12, mail.getCursor());
    EXPECT_EQ(0x02, mail.payload()[0]);
    EXPECT_EQ(0x01, mail.payload()[1]);
    EXPECT_EQ(3, mail.payload()[4]);
    EXPECT_EQ(4, mail.payload()[8]);

    mail.rewind();
    ProcessIdent read;
    read.readFromMail(mail);
    EXPECT_EQ(written, read);
}

TEST(ProcessIdentTest, BinaryArchiveRoundTripByValueAndPointer)
{
    const ProcessIdent written(17, 2, 5);
    const ProcessIdent other(9, 8, 7);
    const std::string data = archivetest::write([&](zel::serialization::IOutputArchive& ar) {
        const ProcessIdent* pointer = &other;
        ar << written;
        ar << pointer;
    });
    ProcessIdent byValue;
    ProcessIdent* byPointer = nullptr;
    archivetest::read(data, [&](zel::serialization::IInputArchive& ar) {
        ar >> byValue;
        ar >> byPointer;
    });
    EXPECT_EQ(written, byValue);
    ASSERT_NE(nullptr, byPointer);
    EXPECT_EQ(ProcessIdent(9, 8, 7), *byPointer);
    delete byPointer;
}

TEST(InstalledProcessIdentTest, InstallOnceKeepsTheFirstAndRefusesAReadBeforeIt)
{
    InstalledProcessIdent target;
    try {
        target.getInstalled("Owner", 7, "not yet");
        FAIL() << "a read before the installation throws";
    } catch (const zel::exception::IllegalStateException& e) {
        EXPECT_EQ(std::string("Owner"), e.getFile());
        EXPECT_EQ(7, e.getLine());
        EXPECT_EQ("not yet", e.getText());
    }

    target.installOnce(ProcessIdent(12, 1, 3), "Owner", 8, "twice");
    EXPECT_THROW(target.installOnce(ProcessIdent(13, 1, 3), "Owner", 8, "twice"),
                 zel::exception::IllegalStateException);
    EXPECT_EQ(ProcessIdent(12, 1, 3), target.getInstalled("Owner", 7, "not yet"));
}
