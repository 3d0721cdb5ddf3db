// The base mails on the wire: payload bytes, defaults, the read of a
// non-zero state byte and the operator split of AllocMail.
#include <gtest/gtest.h>

#include <vector>

#include "Base/Mail/AllocMail.h"
#include "Base/Mail/CmdButtonMail.h"
#include "Base/Mail/FileBoxMail.h"
#include "Base/Mail/GuiPopupMail.h"
#include "Base/Mail/ReportMail.h"
#include "Base/Mail/StatusBarMail.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "process/TestModuleInfo.h"

namespace {

std::vector<unsigned char> payloadOf(const Message& message, std::int32_t& size)
{
    ZelMail mail;
    message.toMail(mail);
    size = mail.getCursor();
    return std::vector<unsigned char>(mail.payload(), mail.payload() + size);
}

} // namespace

TEST(BaseMails, FixedLayoutsAndDefaults)
{
    struct Case {
        const char* name;
        const Message* message;
        std::int32_t id;
        std::vector<unsigned char> bytes;
    };
    ReportMail report;
    report.setEvent(-99951, true);
    report.setReportType(2);
    AllocMail alloc;
    StatusBarMail status;
    CmdButtonMail button(0x01020304);
    const Case cases[] = {
        {"report", &report, -113, {0x91, 0x79, 0xFE, 0xFF, 1, 2, 0, 0, 0}},
        {"alloc defaults", &alloc, -112,
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}},
        {"status bar defaults", &status, -136, {0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0}},
        {"button", &button, -119, {4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::int32_t size = 0;
        EXPECT_EQ(c.bytes, payloadOf(*c.message, size));
        EXPECT_EQ(c.id, c.message->getMessageId());
    }
}

TEST(BaseMails, AStateByteOfTwoReadsAsTrue)
{
    ZelMail mail;
    mail.putLong(-99964);
    mail.putByte(2);
    mail.putLong(1);
    ReportMail report;
    report.fromMail(mail);
    std::int32_t id = 0;
    bool state = false;
    report.getEvent(id, state);
    EXPECT_EQ(-99964, id);
    EXPECT_TRUE(state);
    ReportMail fresh;
    EXPECT_EQ(-100000, fresh.getEventId());
}

TEST(BaseMails, OperatorNumbersSplitIntoGroupAndIndex)
{
    struct Case {
        std::int32_t number;
        std::int32_t group;
        std::int32_t index;
        bool failed;
    };
    const Case cases[] = {{0, 0, 0, false}, {3, 0, 3, false}, {4, 1, 0, false},
                          {5, 1, 1, false}, {7, 1, 3, false}, {8, 0, -1, true}, {-1, 0, -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        FailedChecks asserts;
        AllocMail alloc;
        alloc.setOperator(c.number);
        ZelMail mail;
        alloc.toMail(mail);
        AllocMail back;
        back.fromMail(mail);
        EXPECT_EQ(c.group, back.getOperatorGroup());
        EXPECT_EQ(c.index, back.getOperatorIndexInGroup());
        EXPECT_EQ(c.number, back.getOperator());
        EXPECT_EQ(c.failed, !asserts.files().empty());
    }
}

TEST(BaseMails, FileBoxMailCarriesTheFile)
{
    FileBoxMail box;
    box.setFileBoxNumber(12);
    box.setSecondValue(5);
    box.setFile(ZelFileInfo(FILE_TYPE_DISK, DISK_SLOT1, ZelString("PARAM\\A.TXT"), FORMAT_UNICODE, false));
    ZelMail mail;
    box.toMail(mail);
    FileBoxMail back;
    back.fromMail(mail);
    EXPECT_EQ(12, back.getFileBoxNumber());
    EXPECT_EQ(5, back.getSecondValue());
    EXPECT_EQ(DISK_SLOT1, back.getFile().getDisk());
    EXPECT_EQ(FORMAT_UNICODE, back.getFile().getFormat());
    EXPECT_STREQ("PARAM\\A.TXT", back.getFile().getName().c_str());
    ZelMail words;
    box.toMail(words);
    words.rewind();
    EXPECT_EQ(12, words.getLong());
    EXPECT_EQ(5, words.getLong());
}

TEST(BaseMails, PopupsGoToTheOwnDisplayProcessWithTheirKinds)
{
    TestModuleInfo module(1, 0);
    ProcessMap map;
    map.add(ProcessMapEntry(GuiPopupMail::kDisplayProcess, 1, "Gui"));
    MailServer server(map);
    OSH_Mailbox box = nullptr;
    OSH_createMailbox(&box, MessageSize{ZelMail::getMailSize()}, MailboxSize{8}, MailboxName{"PopupTest"});
    server.registerProcess(ProcessIdent(GuiPopupMail::kDisplayProcess, 0, 0), box);

    FailedChecks asserts;
    sendGuiPopupValues(-266, -1, &server);
    sendGuiPopupChoice(1, 100751, 3842, 0, 1, &server);
    sendGuiPopupChoice(1, 2, 3, 1, 4, &server);
    sendGuiPopupChoice(1, 2, 3, 9, 4, &server);
    sendGuiPopupKind(-7, &server);
    EXPECT_EQ(1u, asserts.files().size());

    const std::vector<std::vector<std::int32_t>> expected = {
        {-4, 0, 0, -266, -1, 0, -1, 0}, {216, 0, 1, 100751, 3842, 1, -1, 0}, {215, 0, 1, 2, 3, 4, -1, 0},
        {216, 0, 1, 2, 3, 4, -1, 0},    {-7, 0, 0, -1, -1, 0, -1, 0}};
    for (const std::vector<std::int32_t>& words : expected) {
        ZelMail mail;
        ASSERT_TRUE(OSH_tryReceiveMail(box, mail.data()));
        EXPECT_EQ(GuiPopupMail::kMessageId, mail.getMsgId());
        GuiPopupMail popup;
        popup.fromMail(mail);
        std::vector<std::int32_t> got;
        for (std::int32_t w = 1; w <= GuiPopupMail::kWords; ++w) {
            got.push_back(popup.getWord(w));
        }
        EXPECT_EQ(words, got);
    }
    OSH_deleteMailbox(&box);
}
