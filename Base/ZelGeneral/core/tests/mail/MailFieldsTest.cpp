/*
 * Checks that a single mailFields list serves both directions. A struct names its fields once, and
 * the MailFieldWriter or MailFieldReader passed in packs or unpacks them in that order. EveryKind
 * compares the packed bytes with the same values put by hand and then reads them back; Converted
 * covers fields that travel as another type than the one they are kept in.
 */
#include "ZelGeneral/mail/MailFields.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "ZelBasic/ZelString.h"

using zel::mail::MailFieldReader;
using zel::mail::MailFieldWriter;

namespace {

// An object that is a mail record too, as file descriptions are: it travels
// through its own writeToMail (one word), not as an object.
class RecordObject : public ZelObject {
public:
    long serialize(unsigned char* /*buffer*/, long /*size*/, bool /*toBuffer*/) override
    {
        // Reached only if the ZelObject base is preferred to the record methods below.
        ADD_FAILURE() << "a mail record was written as an object";
        return 0;
    }
    void writeToMail(ZelMail& mail) const { mail.putWord(value); }
    void readFromMail(ZelMail& mail) { value = mail.getWord(); }

    std::uint16_t value = 0;
};

struct EveryKind {
    std::int32_t number = 0;
    bool flag = false;
    std::uint8_t byte = 0;
    std::int16_t shortNumber = 0;
    std::uint16_t word = 0;
    ProcessIdent ident;
    ZelString text;
    RecordObject record;

    // Self is a template parameter so that the same list binds to a const object for writing and
    // to a changeable one for reading.
    template <class Self, class Fields>
    static void mailFields(Self& self, Fields&& fields)
    {
        fields(self.number, self.flag, self.byte, self.shortNumber, self.word, self.ident, self.text, self.record);
    }
};

// A number kept in a wider type than the byte it travels in, and a flag
// byte that travels as a bool.
struct Converted {
    std::uint16_t net = 0;
    std::uint8_t flagByte = 0;

    template <class Self, class Fields>
    static void mailFields(Self& self, Fields&& fields)
    {
        // The order here is the byte order in the mail: net at payload offset 0, flagByte at
        // offset 1.
        fields(zel::mail::mailAs<std::uint8_t>(self.net), zel::mail::mailAs<bool>(self.flagByte));
    }
};

} // namespace

TEST(MailFieldsTest, FieldsTravelAsTheTypedPutsInTheirOrderAndAreReadBack)
{
    EveryKind sent;
    sent.number = -70000;
    sent.flag = true;
    sent.byte = 0xAB;
    sent.shortNumber = -2;
    sent.word = 0x1234;
    sent.ident = ProcessIdent(41, 2, 3);
    sent.text = "abc";
    sent.record.value = 0x5678;

    ZelMail byFields;
    EveryKind::mailFields(static_cast<const EveryKind&>(sent), MailFieldWriter(byFields));
    ZelMail byPuts;
    byPuts.putLong(sent.number);
    byPuts.putBool(sent.flag);
    byPuts.putByte(sent.byte);
    byPuts.putShort(sent.shortNumber);
    byPuts.putWord(sent.word);
    sent.ident.writeToMail(byPuts);
    // The text goes through putObject, while the record below is just its one word.
    byPuts.putObject(sent.text);
    byPuts.putWord(sent.record.value);
    EXPECT_TRUE(byPuts == byFields) << "the bytes and the cursor are those of the typed puts";

    // The reader starts at the cursor, which stands behind the last field after writing.
    byFields.rewind();
    EveryKind received;
    EveryKind::mailFields(received, MailFieldReader(byFields));
    EXPECT_EQ(sent.number, received.number);
    EXPECT_TRUE(received.flag);
    EXPECT_EQ(sent.byte, received.byte);
    EXPECT_EQ(sent.shortNumber, received.shortNumber);
    EXPECT_EQ(sent.word, received.word);
    EXPECT_EQ(sent.ident, received.ident);
    EXPECT_STREQ("abc", received.text.c_str());
    EXPECT_EQ(sent.record.value, received.record.value);
    // Equal cursors show that reading used up exactly the bytes that were written.
    EXPECT_EQ(byPuts.getCursor(), byFields.getCursor());
}

TEST(MailFieldsTest, AFieldListedAsAnotherTypeIsConvertedBothWays)
{
    Converted sent;
    // Both values change on the way: 0x01C8 loses its high byte and travels as 0xC8, and 0x80
    // becomes true and travels as 1.
    sent.net = 0x01C8;
    sent.flagByte = 0x80;

    ZelMail mail;
    Converted::mailFields(static_cast<const Converted&>(sent), MailFieldWriter(mail));
    EXPECT_EQ(2, mail.getCursor());
    EXPECT_EQ(0xC8, mail.data()[ZelMail::kHeaderSize]) << "the low byte of the number";
    EXPECT_EQ(1, mail.data()[ZelMail::kHeaderSize + 1]) << "a set flag byte travels as 1";

    // The writer sends 1 for a set flag, so another non-zero value has to be planted by hand to
    // test the reader.
    mail.data()[ZelMail::kHeaderSize + 1] = 7;
    mail.rewind();
    Converted received;
    // The old value has all bits set, so a read that replaced only the low byte would show as
    // 0xFFC8.
    received.net = 0xFFFF;
    Converted::mailFields(received, MailFieldReader(mail));
    EXPECT_EQ(0xC8, received.net) << "the byte widened, the old high byte gone";
    EXPECT_EQ(1, received.flagByte) << "any non-zero byte reads back as 1";
}
