// MD5 against the test suite of RFC 1321, and the digest bytes in order.
#include "ZelBasic/Md5.h"

#include <gtest/gtest.h>

TEST(Md5, TheTestSuiteOfTheRfc)
{
    struct Case {
        const char* text;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The digest is expected as 32 lower-case hex digits, and the empty text has one too.
        EXPECT_EQ(c.digest, zel::md5Hex(c.text));
    }
}

TEST(Md5, DigestBytesComeInTheOrderOfTheRfcAndBinaryInputCounts)
{
    const zel::Md5Digest digest = zel::md5("abc");
    // The bytes follow the hex text 9001...7f72 from left to right, so the first is 0x90 and the
    // last 0x72.
    EXPECT_EQ(0x90, digest[0]);
    EXPECT_EQ(0x01, digest[1]);
    EXPECT_EQ(0x72, digest[15]);
    const unsigned char withNul[] = {'a', 0, 'b'};
    // The length is passed along, so the zero byte is hashed like any other. Stopping at it would
    // give the digest of "a", which the call with length 1 does give.
    EXPECT_NE(zel::md5Hex(zel::md5(withNul, 3)), zel::md5Hex("a"));
    EXPECT_EQ(zel::md5Hex(zel::md5(withNul, 1)), zel::md5Hex("a"));
}
