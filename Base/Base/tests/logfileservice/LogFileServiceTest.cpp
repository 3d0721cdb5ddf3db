/*
 * Checks how the log-file service handles export commands and how its two messages are serialised.
 * A recording exporter and a recording message service stand in for its surroundings: the service
 * registers itself as handler in its constructor, the tests hand it commands directly, and the
 * recorders show which folders reached the exporter and which replies went out. Both recorders
 * must outlive the service, which is given plain pointers to them. The remaining tests write the
 * command and the reply to an archive and read them back, by value and through a message pointer.
 */
#include "Base/logfileservice/LogFileService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZelBasic/AssertionFailure.h"
#include "event/ArchiveBytes.h"

using zel::logfileservice::service::ILogFileExporter;
using zel::logfileservice::service::detail::ExportLogFilesCmd;
using zel::logfileservice::service::detail::ExportLogFilesReply;
using zel::logfileservice::service::detail::LogFileService;
using zel::messaging::IMessage;
using zel::messaging::IMessageEndPoint;
using zel::messaging::IMessageHandler;
using zel::messaging::MessageInfo;
using zel::remotefile::ZelRemoteFileInfo;

namespace {

class RecordingExporter : public ILogFileExporter {
public:
    // Records the destination's name as UTF-8 and returns result, which stays false here: every
    // export counts as failed, and the service has to reply all the same.
    bool exportLogFiles(ZelRemoteFileInfo& destination) override
    {
        ZelString name;
        destination.getName().toUtf8(name);
        folders.push_back(name.c_str());
        return result;
    }
    std::vector<std::string> folders;
    bool result = false;
};

// The message service of a context as the file service sees it: the
// handlers it was given and the replies sent.
class RecordingMessageService : public zel::messaging::IMessageService {
public:
    std::shared_ptr<MessageInfo> send(const std::shared_ptr<IMessage>&, const std::shared_ptr<IMessageEndPoint>&,
                                      IMessageHandler*) override
    {
        return nullptr;
    }
    // Adds one element to each of the three lists, so equal indexes belong to the same reply. The
    // request's id is kept so that a test can match a reply to its command.
    std::shared_ptr<MessageInfo> reply(const std::shared_ptr<IMessage>& message, const MessageInfo& request,
                                       const std::shared_ptr<IMessageEndPoint>& destination) override
    {
        replies.push_back(message);
        repliedTo.push_back(request.getMessageId());
        destinations.push_back(destination);
        return std::make_shared<MessageInfo>(99, request.getMessageId());
    }
    std::shared_ptr<IMessageEndPoint> getEndPoint() const override { return nullptr; }
    // Keeps the bare pointer. Removal does nothing, so an entry stays in the list after its
    // handler is gone and must not be used then.
    void addMessageHandler(IMessageHandler* handler) override { handlers.push_back(handler); }
    void removeMessageHandler(IMessageHandler*) noexcept override {}

    std::vector<IMessageHandler*> handlers;
    std::vector<std::shared_ptr<IMessage>> replies;
    std::vector<std::int32_t> repliedTo;
    std::vector<std::shared_ptr<IMessageEndPoint>> destinations;
};

// Adds nothing to the command; it exists to show that the service accepts the exact class only.
class DerivedExportCmd : public ExportLogFilesCmd {};

} // namespace

TEST(LogFileServiceTest, EveryCommandIsAnsweredAndForeignFoldersRefused)
{
    RecordingExporter exporter;
    RecordingMessageService messages;
    LogFileService service(&exporter, &messages);
    ASSERT_EQ(1u, messages.handlers.size());
    EXPECT_EQ(&service, messages.handlers.front());

    // Refused are a leading backslash, a drive and a ".." that is a whole path part, even behind a
    // valid folder. An empty name is allowed, and so is "A..B", where the dots are only part of a
    // name.
    const struct {
        const char* folder;
        bool exported;
    } cases[] = {{"LOGS\\EXPORT", true}, {"", true}, {"LOGS\\..\\..\\ETC", false}, {"\\ROOT", false},
                 {"C:\\WINDOWS", false}, {"..", false}, {"A..B\\C", true}};
    std::int32_t id = 10;
    for (const auto& c : cases) {
        ExportLogFilesCmd command(ZelRemoteFileInfo(3, c.folder, DISK_SLOT1, FILE_TYPE_DISK));
        // Emptied for each case, so that the size below is 1 or 0 for this command alone.
        exporter.folders.clear();
        // True for refused folders too: the command counts as handled, it just never reaches the
        // exporter. The ids run from 11 to 17.
        EXPECT_TRUE(messages.handlers.front()->handle(command, MessageInfo(++id, 0), nullptr));
        EXPECT_EQ(c.exported ? 1u : 0u, exporter.folders.size()) << c.folder;
        // Stops the test here if there is no reply, since back() on an empty vector is undefined.
        ASSERT_FALSE(messages.replies.empty());
        EXPECT_NE(nullptr, dynamic_cast<ExportLogFilesReply*>(messages.replies.back().get()));
        EXPECT_EQ(id, messages.repliedTo.back()) << "the reply answers its command";
    }
    EXPECT_EQ(sizeof cases / sizeof cases[0], messages.replies.size()) << "a failed export is answered as well";

    DerivedExportCmd derived;
    ExportLogFilesReply other;
    // A false return leaves the message to others. The derived command would pass a dynamic_cast,
    // so this holds only while the type is compared exactly.
    EXPECT_FALSE(service.handle(derived, MessageInfo(50, 0), nullptr));
    EXPECT_FALSE(service.handle(other, MessageInfo(51, 0), nullptr));
    // Each pointer is checked in the constructor, so a service without its exporter or message
    // service never comes into being.
    EXPECT_THROW({ LogFileService noExporter(nullptr, &messages); }, zel::assert::AssertNotNullFailure);
    EXPECT_THROW({ LogFileService noService(&exporter, nullptr); }, zel::assert::AssertNotNullFailure);
}

TEST(LogFileServiceTest, TheCommandTravelsWithItsDestination)
{
    ExportLogFilesCmd command(ZelRemoteFileInfo(12, "LOGS\\Export", DISK_DATA, FILE_TYPE_RAM));
    const std::string data =
        eventtest::write([&](zel::serialization::IOutputArchive& ar) { ar << command; });
    // Starts without the destination, so the module number, disk, file type and name compared
    // below can only come from the archive.
    ExportLogFilesCmd back;
    eventtest::read(data, [&](zel::serialization::IInputArchive& ar) { ar >> back; });
    EXPECT_EQ(12, back.getDestination().getModuleNumber());
    EXPECT_EQ(DISK_DATA, back.getDestination().getDisk());
    EXPECT_EQ(FILE_TYPE_RAM, back.getDestination().getFileType());
    ZelString name;
    back.getDestination().getName().toUtf8(name);
    EXPECT_STREQ("LOGS\\Export", name.c_str());
}

// Through a message pointer both travel under their export keys; the reply
// carries nothing but its class.
TEST(LogFileServiceTest, CommandAndReplyAreMadeFromTheirKeys)
{
    // Held as a pointer to the base class on purpose: only then must the archive name the real
    // class, which it does with the export key looked for below.
    const IMessage* command = new ExportLogFilesCmd(ZelRemoteFileInfo(4, "OUT\\", DISK_SLOT1, FILE_TYPE_DISK));
    const std::unique_ptr<const IMessage> commandOwner(command);
    const std::string commandData = eventtest::write([&](zel::serialization::IOutputArchive& ar) { ar << command; });
    EXPECT_NE(std::string::npos, commandData.find("{78950828-9B78-47c0-B5D2-D0E1B8D73575}"));
    IMessage* commandBack = nullptr;
    eventtest::read(commandData, [&](zel::serialization::IInputArchive& ar) { ar >> commandBack; });
    // Reading through a pointer creates the object on the heap, and the reader has to delete it.
    const std::unique_ptr<IMessage> commandBackOwner(commandBack);
    const auto* typedCommand = dynamic_cast<ExportLogFilesCmd*>(commandBack);
    ASSERT_NE(nullptr, typedCommand);
    EXPECT_EQ(4, typedCommand->getDestination().getModuleNumber());

    const std::string key = "{C663ABAE-AE76-488f-AC11-245EF13EDC55}";
    const IMessage* reply = new ExportLogFilesReply();
    const std::unique_ptr<const IMessage> replyOwner(reply);
    const std::string replyData = eventtest::write([&](zel::serialization::IOutputArchive& ar) { ar << reply; });
    const std::size_t at = replyData.find(key);
    ASSERT_NE(std::string::npos, at);
    IMessage* replyBack = nullptr;
    eventtest::read(replyData, [&](zel::serialization::IInputArchive& ar) { ar >> replyBack; });
    const std::unique_ptr<IMessage> replyBackOwner(replyBack);
    EXPECT_NE(nullptr, dynamic_cast<ExportLogFilesReply*>(replyBack));
    // After its key the reply holds the class information that the
    // command holds too, and nothing more.
    const std::string replyTail = replyData.substr(at + key.size());
    // Adding the other key's length is right because both keys have the same 38 characters, braces
    // included.
    const std::string commandTail = commandData.substr(commandData.find("{78950828") + key.size());
    EXPECT_LT(replyTail.size(), commandTail.size());
    // The command's tail must begin with the whole reply tail. A field added to the reply would
    // put extra bytes there and break the match.
    EXPECT_EQ(replyTail, commandTail.substr(0, replyTail.size())) << "the command's class information, then its data";
}
