/*
 * Checks how a ZelRemoteFileInfo is written to an archive and read back, and how it keeps its
 * name. One helper turns an object into bytes and the other turns bytes into an object, so a test
 * can compare both the raw layout and the restored values. Layouts are compared from the end of
 * the data, which leaves out whatever the archive puts before the items.
 */
#include <string>

#include <gtest/gtest.h>

#include "ZelGeneral/remotefile/ZelRemoteFileInfo.h"
#include "event/ArchiveBytes.h"

using eventtest::text;
using eventtest::word;
using zel::remotefile::ZelRemoteFileInfo;
using zel::serialization::IInputArchive;
using zel::serialization::IOutputArchive;

namespace {

std::string savedInfo(const ZelRemoteFileInfo& info)
{
    return eventtest::write([&](IOutputArchive& ar) { ar << info; });
}

ZelRemoteFileInfo loadedInfo(const std::string& data)
{
    ZelRemoteFileInfo info;
    eventtest::read(data, [&](IInputArchive& ar) { ar >> info; });
    return info;
}

} // namespace

TEST(ZelRemoteFileInfo, ItemsTravelModuleNameDiskTypeText)
{
    const std::string empty = savedInfo(ZelRemoteFileInfo());
    // Five words of four bytes; with less data the subtraction below would wrap around.
    ASSERT_GE(empty.size(), 20u);
    EXPECT_EQ(word(0) + word(0) + word(0) + word(0) + word(0), empty.substr(empty.size() - 20));

    ZelRemoteFileInfo info(12, "LOGS\\Export", DISK_DATA, FILE_TYPE_RAM);
    info.setQos(zel::events::Qos(5, 6));
    const std::string data = savedInfo(info);
    EXPECT_EQ(word(12) + text("LOGS\\Export") + word(4) + word(1) + word(0),
              data.substr(data.size() - (16 + text("LOGS\\Export").size())));
    const ZelRemoteFileInfo back = loadedInfo(data);
    EXPECT_EQ(12, back.getModuleNumber());
    EXPECT_EQ(DISK_DATA, back.getDisk());
    EXPECT_EQ(FILE_TYPE_RAM, back.getFileType());
    // The quality set above was (5, 6), yet the loaded object answers (1, 1): it does not travel
    // with the other items.
    EXPECT_EQ(zel::events::Qos(1, 1), back.getQos());
    ZelString utf8;
    back.getName().toUtf8(utf8);
    EXPECT_STREQ("LOGS\\Export", utf8.c_str());
}

TEST(ZelRemoteFileInfo, NamesConvertBetweenWidths)
{
    ZelRemoteFileInfo info;
    // The umlaut lies outside ASCII, so a conversion that loses the upper half of the character
    // set would show.
    info.setName(ZelStringUC(u"Bohrkopf\u00e4.log"));
    EXPECT_TRUE(info.getName() == ZelStringUC(u"Bohrkopf\u00e4.log"));
    const ZelRemoteFileInfo copy(info);
    EXPECT_TRUE(copy.getName() == info.getName());
}
