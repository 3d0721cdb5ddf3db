// The remote-file request and response events and their wrappers: the
// bytes they write, reading them back, their export keys, and malformed
// input.
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include <boost/archive/archive_exception.hpp>
#include <gtest/gtest.h>

#include "ZelBasic/serialization/SerializationUtils.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/remotefile/LocalDiskFile.h"
#include "ZelGeneral/remotefile/RemoteFileCalls.h"
#include "event/ArchiveBytes.h"
#include "file/FileTestSupport.h"

using eventtest::loadedThrough;
using eventtest::savedThrough;
using eventtest::text;
using eventtest::word;
using zel::events::Event;
using namespace zel::remotefile;

namespace {

// Pins the archive form of the remote file events by saving them through their Event base and
// comparing bytes, then loading them back and comparing fields. Expected bytes are put together
// from a close response, which adds nothing after its Event part, with this key swapped for that
// of the class under test. A list with one instance of each class feeds the round-trip, truncation
// and random-damage tests. The literal byte layouts and keys here are the reference, so a changed
// field order or key shows up as a failure.
const std::string kCloseRspKey = "{DB41D4A5-3DA5-4ba3-A321-C8167DE2C6F4}";

using EventPtr = boost::intrusive_ptr<Event>;

// Loads through the base pointer, so the archive decides which class is made, and then narrows it.
// The result is null when the data held another class; malformed data throws from loadedThrough
// instead. The returned pointer takes its own reference before the local one is released, which
// keeps the object alive.
template <class T>
boost::intrusive_ptr<T> loadedRemoteFileEventAs(const std::string& data)
{
    const EventPtr event = loadedThrough<EventPtr>(data);
    return boost::intrusive_ptr<T>(dynamic_cast<T*>(event.get()));
}

// What an event of the export key writes up to the end of its Event part:
// the bytes of a close response (which writes nothing more) under that key.
std::string eventPart(const std::string& key)
{
    // The key has to occur in the saved bytes: with npos as the position, replace would throw
    // std::out_of_range. All keys here are 38 characters long, so the swap moves none of the bytes
    // behind it.
    std::string data = savedThrough<Event>(RemoteFileCloseRspEvent());
    const std::size_t at = data.find(kCloseRspKey);
    return data.replace(at, kCloseRspKey.size(), key);
}

// True when data ends where the Event part of plain ends: its domain's hash
// and metadata framing (object ids aside) and an empty metadata map.
bool endsWithEventPart(const std::string& data, const std::string& plain)
{
    // Of the last 20 bytes the first 12 must match those of plain, the next 4 are skipped because
    // object ids differ between archives, and the last 4 must be zero. The size test comes first
    // since size() - 20 would wrap around for shorter data; plain has no such guard and must hold
    // at least 20 bytes.
    return data.size() >= 20 && data.substr(data.size() - 20, 12) == plain.substr(plain.size() - 20, 12) &&
           data.substr(data.size() - 4) == word(0);
}

// The fixed 999 milliseconds are there to be lost: times travel in whole seconds, so a time read
// back must show 0.
ZelSystemTime remoteFileLocalTime(std::uint16_t year, std::uint16_t month, std::uint16_t day, std::uint16_t hour)
{
    return ZelSystemTime(year, month, day, hour, 30, 15, 999);
}

} // namespace

TEST(RemoteFileEvents, CloseResponseWritesItsEventPartAlone)
{
    // Both objects are saved as Event, which makes the tails of the two archives comparable
    // although one is a derived class.
    const std::string data = savedThrough<Event>(RemoteFileCloseRspEvent());
    const std::string plain = savedThrough<Event>(Event(2, 0));
    // The plain event has no key; after the key the close response writes
    // its class framing and then exactly an event part.
    ASSERT_NE(std::string::npos, data.find(text(kCloseRspKey)));
    EXPECT_TRUE(endsWithEventPart(data, plain));
    EXPECT_NE(nullptr, loadedRemoteFileEventAs<RemoteFileCloseRspEvent>(data));
}

TEST(RemoteFileEvents, ByteBlocksAreCountVersionBytesThenLength)
{
    const unsigned char abc[] = {'a', 'b', 'c'};
    const RemoteFileReadRspEvent read3(abc, 3);
    // After the event part come 4 bytes of count, 4 of version, the 3 data bytes and 4 of length,
    // 15 in all. Comparing in hex keeps a mismatch readable, as the data is binary.
    EXPECT_EQ(eventtest::hex(eventPart("{B56E0641-8D8A-4cbc-B55C-417035655B6C}") + word(3) + word(0) + "abc" + word(3)),
              eventtest::hex(savedThrough<Event>(read3)));
    const auto back = loadedRemoteFileEventAs<RemoteFileReadRspEvent>(savedThrough<Event>(read3));
    ASSERT_NE(nullptr, back);
    ASSERT_EQ(3, back->getLength());
    EXPECT_EQ(0, std::memcmp("abc", back->getData(), 3));

    // A write request puts its file handle, here 7, in front of the same block layout.
    const RemoteFileWriteReqEvent write3(7, abc, 3);
    EXPECT_EQ(eventtest::hex(eventPart("{53308EC8-BD2D-42c6-B46D-8B9D603FA043}") + word(7) + word(3) + word(0) + "abc" +
                             word(3)),
              eventtest::hex(savedThrough<Event>(write3)));

    // A length of zero drops the data pointer although a valid one was passed; the block then
    // shrinks to three zero words.
    const RemoteFileReadRspEvent empty(abc, 0);
    EXPECT_EQ(nullptr, empty.getData());
    EXPECT_EQ(eventPart("{B56E0641-8D8A-4cbc-B55C-417035655B6C}") + word(0) + word(0) + word(0),
              savedThrough<Event>(empty));
    // The opposite case: a null pointer with a length of 5 must count as an empty block, or saving
    // would read five bytes from null.
    const auto emptyBack =
        loadedRemoteFileEventAs<RemoteFileWriteReqEvent>(savedThrough<Event>(RemoteFileWriteReqEvent(2, nullptr, 5)));
    ASSERT_NE(nullptr, emptyBack);
    EXPECT_EQ(0, emptyBack->getLength());
    EXPECT_EQ(nullptr, emptyBack->getData());
}

TEST(RemoteFileEvents, FileDescriptionKeepsTypeDiskNameAndFormat)
{
    const ZelFileInfo info(FILE_TYPE_RAM, DISK_SLOT2, ZelStringUC(u"dir\\lower.txt"), FORMAT_UNICODE, false);
    const RemoteFileOpenReqEvent open(info, 5u);
    // The words after the event part are the file type (1 for FILE_TYPE_RAM), the disk (3 for
    // DISK_SLOT2), the name, the format (1 for FORMAT_UNICODE) and the open mode 5. The lower-case
    // name must arrive without a change of case.
    EXPECT_EQ(eventPart("{9FF9476C-A95B-47f7-9330-09D53FDF3508}") + word(1) + word(3) + text("dir\\lower.txt") +
                  word(1) + word(5),
              savedThrough<Event>(open));
    const auto back = loadedRemoteFileEventAs<RemoteFileOpenReqEvent>(savedThrough<Event>(open));
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(FILE_TYPE_RAM, back->getFileInfo().getFileType());
    EXPECT_EQ(DISK_SLOT2, back->getFileInfo().getDisk());
    EXPECT_EQ(FORMAT_UNICODE, back->getFileInfo().getFormat());
    EXPECT_STREQ("dir\\lower.txt", back->getFileInfo().getName().c_str());
    EXPECT_EQ(5u, back->getOpenMode());
}

TEST(RemoteFileEvents, TimesTravelAsSecondsSince1970)
{
    FailedChecks checks;
    const ZelSystemTime creation = remoteFileLocalTime(2024, 2, 29, 13);
    const ZelSystemTime late = remoteFileLocalTime(2100, 1, 1, 0);
    // Three cases in one event: a normal time, an absent one that is written as 0, and one too
    // late for the field. The start of 2100 is about 4,102,444,800 seconds after 1970. That is
    // above the signed 32-bit limit of 2,147,483,647, and 0xFFFFFFFF is written in its place.
    const RemoteFileGetFileTimeRspEvent times(&creation, nullptr, &late);
    const std::string data = savedThrough<Event>(times);
    EXPECT_EQ(eventPart("{255904F5-C7BB-4a25-8DA0-4D543E0F075C}") +
                  word(static_cast<std::uint32_t>(creation.toTime())) + word(0) + word(0xFFFFFFFF),
              data);

    const auto back = loadedRemoteFileEventAs<RemoteFileGetFileTimeRspEvent>(data);
    ASSERT_NE(nullptr, back);
    ZelSystemTime c;
    // Starts with a real time, so that the emptiness checked below must come from getFileTimes
    // clearing it and not from a default value.
    ZelSystemTime a = remoteFileLocalTime(1999, 1, 1, 1);
    ZelSystemTime w;
    back->getFileTimes(&c, &a, &w);
    EXPECT_EQ(creation.toTime(), c.toTime());
    EXPECT_EQ(0, c.milliseconds);
    EXPECT_EQ(4, c.dayOfWeek) << "29 February 2024 was a Thursday";
    EXPECT_TRUE(a.isEmpty());
    // On reading, the written 0 and the written 0xFFFFFFFF both turn into an empty time, so a
    // receiver cannot tell an absent time from one out of range.
    EXPECT_TRUE(w.isEmpty()) << "a time beyond 2038 does not survive the 32-bit count";
    // The late time is also reported as a failed check under this name, so the loss is not silent.
    EXPECT_TRUE(checks.contains("RemoteFileWireForms"));
    // Each output pointer may be null; a caller that wants none of the times may pass three nulls.
    back->getFileTimes(nullptr, nullptr, nullptr);

    // Giving just the middle time shows that the constructor keeps the order creation, last
    // access, last write, and that times not given stay null instead of turning into empty times.
    const RemoteFileSetFileTimeReqEvent set(ZelFileInfo(), nullptr, &creation, nullptr);
    EXPECT_EQ(nullptr, set.getCreationTime());
    ASSERT_NE(nullptr, set.getLastAccessTime());
    EXPECT_EQ(nullptr, set.getLastWriteTime());
}

TEST(RemoteFileEvents, WrappersWriteTheirPartsAfterTheEvent)
{
    RemoteFileCloseReqD request(RemoteFileCloseReqEvent(9));
    request.setRequestId(0x01020304);
    const std::string data = savedThrough<Event>(request);
    // The last six bytes are the reply-to pointer and the request id. Boost archives a null
    // pointer as class id -1 in two bytes, hence FF FF, and the id follows in four.
    EXPECT_EQ(std::string("\xFF\xFF", 2) + word(0x01020304), data.substr(data.size() - 6));
    const auto back = loadedRemoteFileEventAs<RemoteFileCloseReqD>(data);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(0x01020304, back->getRequestId());
    EXPECT_EQ(nullptr, back->getReplyTo());
    EXPECT_EQ(9u, back->getFileHandle());

    // A response wrapper gets its request id in the constructor and writes no reply-to pointer.
    // Cutting off the last four bytes must therefore leave data that ends in a plain event part.
    const std::string reply = savedThrough<Event>(RemoteFileCloseRspD(RemoteFileCloseRspEvent(), 77));
    const std::string plain = savedThrough<Event>(Event(2, 0));
    EXPECT_EQ(word(77), reply.substr(reply.size() - 4));
    EXPECT_TRUE(endsWithEventPart(reply.substr(0, reply.size() - 4), plain));
    const auto replyBack = loadedRemoteFileEventAs<RemoteFileCloseRspD>(reply);
    ASSERT_NE(nullptr, replyBack);
    EXPECT_EQ(77, replyBack->getRequestId());
}

namespace {

// Looks the key up in the serialization registry and compares the type found with T. The type name
// goes into the set even after a mismatch, since EXPECT does not stop the run; the caller uses the
// size of the set to notice a class listed twice.
template <class T>
void expectKey(const char* key, std::set<std::string>& names)
{
    EXPECT_TRUE(zel::serialization::SerializationUtils::lookupTypeInfo(key) == typeid(T)) << key;
    names.insert(typeid(T).name());
}

// One filled instance of each of the 36 classes.
std::vector<boost::intrusive_ptr<Event>> everyClass()
{
    const unsigned char bytes[] = {1, 2, 3, 4, 5};
    const ZelFileInfo info(FILE_TYPE_DISK, DISK_DATA, ZelString("LOGS\\A.TXT"), FORMAT_STANDARD, false);
    const ZelSystemTime time = remoteFileLocalTime(2020, 6, 1, 8);
    // The order matters: requests sit at even indexes with their responses right behind them, and
    // the wrappers below pick their event by fixed index. An entry put in the middle would make
    // those static_casts name the wrong class, which is undefined behaviour, with no message.
    std::vector<boost::intrusive_ptr<Event>> events = {
        new RemoteFileOpenReqEvent(info, 6u),
        new RemoteFileOpenRspEvent(3),
        new RemoteFileCloseReqEvent(3),
        new RemoteFileCloseRspEvent(),
        new RemoteFileReadReqEvent(3, 100),
        new RemoteFileReadRspEvent(bytes, 5),
        new RemoteFileWriteReqEvent(3, bytes, 5),
        new RemoteFileWriteRspEvent(5),
        new RemoteFileEraseReqEvent(info),
        new RemoteFileEraseRspEvent(true),
        new RemoteFileGetFileSizeReqEvent(info),
        new RemoteFileGetFileSizeRspEvent(123),
        new RemoteDirCreateReqEvent(info, true),
        new RemoteDirCreateRspEvent(true),
        new RemoteFileGetFileTimeReqEvent(info),
        new RemoteFileGetFileTimeRspEvent(&time, &time, &time),
        new RemoteFileSetFileTimeReqEvent(info, &time, nullptr, &time),
        new RemoteFileSetFileTimeRspEvent(true),
    };
    std::vector<boost::intrusive_ptr<Event>> all;
    // Copies the events in pairs, so the list must have an even length; with 18 entries the last
    // step takes 16 and 17.
    for (std::size_t i = 0; i < events.size(); i += 2) {
        all.push_back(events[i]);
        all.push_back(events[i + 1]);
    }
    // Wraps each of the 18 events once, which brings the list to 36. The response wrappers also
    // take request ids, and the distinct values 1 to 9 give each its own bytes to carry through
    // the round trip.
    all.push_back(new RemoteFileOpenReqD(static_cast<RemoteFileOpenReqEvent&>(*events[0])));
    all.push_back(new RemoteFileOpenRspD(static_cast<RemoteFileOpenRspEvent&>(*events[1]), 1));
    all.push_back(new RemoteFileCloseReqD(static_cast<RemoteFileCloseReqEvent&>(*events[2])));
    all.push_back(new RemoteFileCloseRspD(static_cast<RemoteFileCloseRspEvent&>(*events[3]), 2));
    all.push_back(new RemoteFileReadReqD(static_cast<RemoteFileReadReqEvent&>(*events[4])));
    all.push_back(new RemoteFileReadRspD(static_cast<RemoteFileReadRspEvent&>(*events[5]), 3));
    all.push_back(new RemoteFileWriteReqD(static_cast<RemoteFileWriteReqEvent&>(*events[6])));
    all.push_back(new RemoteFileWriteRspD(static_cast<RemoteFileWriteRspEvent&>(*events[7]), 4));
    all.push_back(new RemoteFileEraseReqD(static_cast<RemoteFileEraseReqEvent&>(*events[8])));
    all.push_back(new RemoteFileEraseRspD(static_cast<RemoteFileEraseRspEvent&>(*events[9]), 5));
    all.push_back(new RemoteFileGetFileSizeReqD(static_cast<RemoteFileGetFileSizeReqEvent&>(*events[10])));
    all.push_back(new RemoteFileGetFileSizeRspD(static_cast<RemoteFileGetFileSizeRspEvent&>(*events[11]), 6));
    all.push_back(new RemoteDirCreateReqD(static_cast<RemoteDirCreateReqEvent&>(*events[12])));
    all.push_back(new RemoteDirCreateRspD(static_cast<RemoteDirCreateRspEvent&>(*events[13]), 7));
    all.push_back(new RemoteFileGetFileTimeReqD(static_cast<RemoteFileGetFileTimeReqEvent&>(*events[14])));
    all.push_back(new RemoteFileGetFileTimeRspD(static_cast<RemoteFileGetFileTimeRspEvent&>(*events[15]), 8));
    all.push_back(new RemoteFileSetFileTimeReqD(static_cast<RemoteFileSetFileTimeReqEvent&>(*events[16])));
    all.push_back(new RemoteFileSetFileTimeRspD(static_cast<RemoteFileSetFileTimeRspEvent&>(*events[17]), 9));
    return all;
}

} // namespace

TEST(RemoteFileEvents, ExportKeysNameTheirClasses)
{
    std::set<std::string> names;
    expectKey<RemoteFileOpenReqEvent>("{9FF9476C-A95B-47f7-9330-09D53FDF3508}", names);
    expectKey<RemoteFileOpenRspEvent>("{8B546858-A649-46b7-A2BD-03CD57EEA227}", names);
    expectKey<RemoteFileOpenReqD>("{60F0633A-3238-4a90-BBA7-266350AF4C23}", names);
    expectKey<RemoteFileOpenRspD>("{9C86FCBD-215D-4f60-BA55-271FA472F0FF}", names);
    expectKey<RemoteFileCloseReqEvent>("{FBE6D896-E793-480f-9681-FCABD5B71EA5}", names);
    expectKey<RemoteFileCloseRspEvent>("{DB41D4A5-3DA5-4ba3-A321-C8167DE2C6F4}", names);
    expectKey<RemoteFileCloseReqD>("{109F6C90-EBD0-46be-8C6F-719E76C372E5}", names);
    expectKey<RemoteFileCloseRspD>("{EBD9CD52-31F9-44d9-8FC0-89EB69E33D07}", names);
    expectKey<RemoteFileReadReqEvent>("{89D6C3F1-5A70-4bfc-8976-B3E8B6AC2428}", names);
    expectKey<RemoteFileReadRspEvent>("{B56E0641-8D8A-4cbc-B55C-417035655B6C}", names);
    expectKey<RemoteFileReadReqD>("{1EDCC92F-BC6D-40d9-A946-86C1D1533E3D}", names);
    expectKey<RemoteFileReadRspD>("{A0080AC2-E223-4978-A210-84412B309471}", names);
    expectKey<RemoteFileWriteReqEvent>("{53308EC8-BD2D-42c6-B46D-8B9D603FA043}", names);
    expectKey<RemoteFileWriteRspEvent>("{7B68F004-8053-44b3-B8CE-CEDBA80E4427}", names);
    expectKey<RemoteFileWriteReqD>("{9B9604DB-F4D5-461f-ADDE-94A2041CD39C}", names);
    expectKey<RemoteFileWriteRspD>("{66E47E2E-D7F5-4212-B83D-F7A1D00C521F}", names);
    expectKey<RemoteFileEraseReqEvent>("{7BAC2B74-0D22-4667-B9C8-5A4ED1083F18}", names);
    expectKey<RemoteFileEraseRspEvent>("{43FA30BA-6EBB-4bb7-B67C-D9BBCE99B1AB}", names);
    expectKey<RemoteFileEraseReqD>("{4F1AE516-021E-4ab7-A677-61E8D55BED2D}", names);
    expectKey<RemoteFileEraseRspD>("{9BA347F5-79AE-48bf-ADBB-FAACC4E08F60}", names);
    expectKey<RemoteFileGetFileSizeReqEvent>("{F8C8CEF5-4804-42c8-8A28-F3E65ACB3988}", names);
    expectKey<RemoteFileGetFileSizeRspEvent>("{056A3B1D-4747-4745-BE1F-CAA349AE0EFC}", names);
    expectKey<RemoteFileGetFileSizeReqD>("{14F96B27-D7F7-4274-AAF4-CC96D7F8C1FF}", names);
    expectKey<RemoteFileGetFileSizeRspD>("{2A1EB372-8153-499d-98B6-EA521857661C}", names);
    expectKey<RemoteDirCreateReqEvent>("{9A687730-C798-4212-B764-41B228E1FE13}", names);
    expectKey<RemoteDirCreateRspEvent>("{3EA0594F-A5BC-401e-84E3-E0408AD2F089}", names);
    expectKey<RemoteDirCreateReqD>("{60E03EAA-A568-45c5-85E5-C3C09FB1502C}", names);
    expectKey<RemoteDirCreateRspD>("{BACB0835-0CB2-4ea3-A7DD-247B3BF137A3}", names);
    expectKey<RemoteFileGetFileTimeReqEvent>("{51A24D5E-B014-4a56-80C3-1440ABF790DB}", names);
    expectKey<RemoteFileGetFileTimeRspEvent>("{255904F5-C7BB-4a25-8DA0-4D543E0F075C}", names);
    expectKey<RemoteFileGetFileTimeReqD>("{4BFEB78B-625C-49db-BE58-F045D768A3F8}", names);
    expectKey<RemoteFileGetFileTimeRspD>("{F40EB493-9E3C-422b-9B3A-57B504B5C82E}", names);
    expectKey<RemoteFileSetFileTimeReqEvent>("{9032EAD0-DDF2-4375-9411-FB79EFCB0A6E}", names);
    expectKey<RemoteFileSetFileTimeRspEvent>("{EC36DD15-1085-47cf-9C2E-27953832915D}", names);
    expectKey<RemoteFileSetFileTimeReqD>("{109CC455-6343-4c18-94CE-849E818355C2}", names);
    expectKey<RemoteFileSetFileTimeRspD>("{32263FEA-7AB8-4a50-9A9A-2248B874753D}", names);
    // Two lines for the same class would leave the set smaller than 36, so this catches a copied
    // line whose type was not changed.
    EXPECT_EQ(36u, names.size());
}

TEST(RemoteFileEvents, EveryClassReadsBackAsItself)
{
    for (const auto& event : everyClass()) {
        const std::string data = savedThrough<Event>(*event);
        const boost::intrusive_ptr<Event> back = loadedThrough<EventPtr>(data);
        ASSERT_NE(nullptr, back);
        // Bound to references first because typeid on a reference to a polymorphic object gives
        // its dynamic class, here the derived event and not Event.
        const Event& original = *event;
        const Event& readBack = *back;
        EXPECT_TRUE(typeid(readBack) == typeid(original)) << typeid(original).name();
        // Saving the loaded object again and comparing the bytes covers each archived field
        // without calling its getter. It also works for classes whose fields have no test of their
        // own here.
        EXPECT_EQ(data, savedThrough<Event>(readBack)) << typeid(original).name();
    }
}

TEST(RemoteFileEvents, MalformedInputIsRefused)
{
    FailedChecks checks;
    // Cut anywhere: an archive error, nothing left behind.
    for (const auto& event : everyClass()) {
        const Event& original = *event;
        const std::string data = savedThrough<Event>(original);
        // Tries each proper prefix, from no bytes at all to one byte short; the full length is
        // left out because it loads. Any other exception type, or a load that succeeds, fails the
        // test.
        for (std::size_t length = 0; length < data.size(); ++length) {
            EXPECT_THROW(loadedThrough<EventPtr>(data.substr(0, length)), boost::archive::archive_exception)
                << typeid(original).name() << " cut at " << length;
        }
    }
    // A byte count beyond the bytes left is refused before anything is
    // reserved; a length that differs from the bytes too.
    const std::string key = "{B56E0641-8D8A-4cbc-B55C-417035655B6C}";
    // The count claims 2,147,483,632 bytes while 7 bytes follow the version word: abc and the
    // length.
    EXPECT_THROW(loadedThrough<EventPtr>(eventPart(key) + word(0x7FFFFFF0) + word(0) + "abc" + word(3)),
                 boost::archive::archive_exception);
    // Count 3 with length 2: the two numbers describe the same block, and a difference is an
    // archive error even when the bytes are complete.
    EXPECT_THROW(loadedThrough<EventPtr>(eventPart(key) + word(3) + word(0) + "abc" + word(2)),
                 boost::archive::archive_exception);
    // Here the length word has all bits set, which is -1 when read as signed, against a count of
    // 0.
    EXPECT_THROW(loadedThrough<EventPtr>(eventPart(key) + word(0) + word(0) + word(0xFFFFFFFF)),
                 boost::archive::archive_exception);
}

TEST(RemoteFileEvents, RandomDamageNeverCrashes)
{
    FailedChecks checks;
    // The fixed seed makes each run damage the same bytes, so a failure can be repeated. Adding a
    // class or changing the number of rounds shifts the sequence for what comes after it.
    std::mt19937 random(27);
    for (const auto& event : everyClass()) {
        const std::string data = savedThrough<Event>(*event);
        for (int round = 0; round < 200; ++round) {
            std::string damaged = data;
            // Between one and four bytes are overwritten. Positions may coincide and a new value
            // may equal the old one, so a round can leave the data as it was.
            const int changes = 1 + static_cast<int>(random() % 4);
            for (int c = 0; c < changes; ++c) {
                damaged[random() % damaged.size()] = static_cast<char>(random());
            }
            // Loading may succeed or throw something derived from std::exception; both are
            // accepted. A crash or a foreign exception type ends the test.
            try {
                loadedThrough<EventPtr>(damaged);
            } catch (const std::exception&) {
            }
        }
    }
}

TEST(RemoteFileEvents, NameWithANulServesNoFileKind)
{
    const std::string key = "{7BAC2B74-0D22-4667-B9C8-5A4ED1083F18}";
    // The explicit length keeps what stands behind the embedded NUL; built from the literal alone,
    // the string would stop at A.TXT.
    const std::string name("A.TXT\0..\\X", 11);
    const auto erase = loadedRemoteFileEventAs<RemoteFileEraseReqEvent>(eventPart(key) + word(0) + word(2) + text(name) + word(0));
    // The event itself still loads, so such a name is no archive error. It is refused one step
    // later, through the file type: type 0 was written, but the file info comes back as
    // FILE_TYPE_UNKNOWN.
    ASSERT_NE(nullptr, erase);
    EXPECT_EQ(FILE_TYPE_UNKNOWN, erase->getFileInfo().getFileType());
    LocalDiskFile files;
    // The local disk files turn that type down on both paths, erase with false and open with
    // handle 0, so neither goes on to act on A.TXT.
    EXPECT_FALSE(files.erase(erase->getFileInfo()));
    const std::uint32_t mode = 5;
    EXPECT_EQ(0u, files.open(erase->getFileInfo(), &mode));
}
