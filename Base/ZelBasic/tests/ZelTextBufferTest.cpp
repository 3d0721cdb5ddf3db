#include "ZelBasic/ZelTextBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/StringText.h"

namespace {

// Records every raw transfer; raw writes may be limited to simulate a full
// disk.
class RawFile : public texttest::StringText {
public:
    std::int32_t rawWrite(const void* data, std::int32_t length) override
    {
        rawWrites.push_back(length);
        const std::int32_t taken = std::min(length, writeLimit);
        output.append(static_cast<const char*>(data), static_cast<std::size_t>(taken));
        return taken;
    }
    std::int32_t rawRead(void* buffer, std::int32_t length) override
    {
        rawReads.push_back(length);
        return read(buffer, 1, length);
    }
    std::vector<std::int32_t> rawWrites;
    std::vector<std::int32_t> rawReads;
    std::int32_t writeLimit = 1 << 30;
};

const std::int32_t kSize = 16;

struct ZelTextBufferTest : ::testing::Test {
    RawFile file;
    ZelTextBuffer buffer{&file, kSize};
};

} // namespace

TEST_F(ZelTextBufferTest, WritesAreCollectedIntoWholeBlocks)
{
    buffer.beginWrite();
    const std::string data(40, 'a');
    EXPECT_EQ(buffer.write(data.data(), 5), 5);
    EXPECT_TRUE(file.rawWrites.empty());
    EXPECT_EQ(buffer.write(data.data(), 11), 11);
    EXPECT_EQ(file.rawWrites, std::vector<std::int32_t>{16});
    EXPECT_EQ(buffer.getHeld(), 0);
    EXPECT_EQ(buffer.write(data.data(), 3), 3);
    // Tops up the held bytes, flushes, and keeps the small rest.
    EXPECT_EQ(buffer.write(data.data(), 20), 20);
    EXPECT_EQ(file.rawWrites, (std::vector<std::int32_t>{16, 16}));
    EXPECT_EQ(buffer.getHeld(), 7);
    buffer.end();
    EXPECT_EQ(file.rawWrites, (std::vector<std::int32_t>{16, 16, 7}));
    EXPECT_EQ(file.output.size(), 39u);
    EXPECT_FALSE(buffer.isWriteMode());
}

TEST_F(ZelTextBufferTest, LargeWritesBypassTheBlock)
{
    buffer.beginWrite();
    const std::string data(kSize + 1, 'b');
    EXPECT_EQ(buffer.write(data.data(), kSize + 1), kSize + 1);
    EXPECT_EQ(file.rawWrites, std::vector<std::int32_t>{kSize + 1});
    EXPECT_EQ(buffer.getHeld(), 0);
}

TEST_F(ZelTextBufferTest, BytesLostWhileFlushingAreReported)
{
    buffer.beginWrite();
    file.writeLimit = 10;
    const std::string data(40, 'c');
    EXPECT_EQ(buffer.write(data.data(), 16), 16);
    file.writeLimit = 1 << 30;
    EXPECT_EQ(buffer.write(data.data(), 2), 2);
    int error = 0;
    EXPECT_EQ(buffer.endWithResult(error), -1);
    EXPECT_EQ(error, -1);
    buffer.beginWrite();
    EXPECT_EQ(buffer.write(data.data(), 2), 2);
    EXPECT_EQ(buffer.flushWithResult(error), 0);
    file.writeLimit = 20;
    EXPECT_EQ(buffer.write(data.data(), 30), 20);
}

TEST_F(ZelTextBufferTest, ReadsComeFromReadAheadBlocks)
{
    file.input = "0123456789abcdefghijklmnopqrstuvwxyz";
    buffer.beginRead();
    char out[40] = {};
    EXPECT_EQ(buffer.read(out, 4), 4);
    EXPECT_EQ(file.rawReads, std::vector<std::int32_t>{16});
    EXPECT_EQ(buffer.read(out + 4, 14), 14);
    EXPECT_EQ(file.rawReads, (std::vector<std::int32_t>{16, 16}));
    // More than a block beyond what is held goes straight to the file.
    EXPECT_EQ(buffer.read(out + 18, 30), 18);
    EXPECT_EQ(std::string(out, 36), file.input);
    EXPECT_EQ(buffer.read(out, 4), 0);
}

TEST_F(ZelTextBufferTest, ShortFileReadsWhatThereIs)
{
    file.input = "abcd";
    buffer.beginRead();
    char out[10] = {};
    EXPECT_EQ(buffer.read(out, 10), 4);
    EXPECT_EQ(std::string(out), "abcd");
}

TEST_F(ZelTextBufferTest, IdleBufferPassesStraightThrough)
{
    file.input = "xyz";
    char out[3] = {};
    EXPECT_EQ(buffer.read(out, 3), 3);
    EXPECT_EQ(buffer.write("12", 2), 2);
    EXPECT_EQ(file.rawReads, std::vector<std::int32_t>{3});
    EXPECT_EQ(file.rawWrites, std::vector<std::int32_t>{2});
}

TEST_F(ZelTextBufferTest, MisuseIsReportedAndChangesNothing)
{
    FailedChecks capture;
    buffer.beginRead();
    buffer.beginRead();
    buffer.beginWrite();
    EXPECT_TRUE(buffer.isReadMode());
    EXPECT_FALSE(buffer.isWriteMode());
    EXPECT_EQ(buffer.write("x", 1), 0);
    file.input = "abc";
    char c = 0;
    EXPECT_EQ(buffer.read(&c, 1), 1);
    EXPECT_EQ(buffer.fill(), 0);
    buffer.flush();
    EXPECT_TRUE(file.rawWrites.empty());
    ZelTextBuffer orphan(nullptr, kSize);
    EXPECT_EQ(orphan.read(&c, 1), 0);
    EXPECT_EQ(orphan.write(&c, 1), 0);
    orphan.flush();
    EXPECT_EQ(capture.reports().size(), 7u);
}
