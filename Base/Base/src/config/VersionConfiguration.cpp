#include "Base/config/VersionConfiguration.h"

#include <atomic>
#include <cstring>

#include "Base/config/BootLoadedVersion.h"
#include "ZelBasic/ZelText.h"
#include "ZelGeneral/can/CanMail.h"

namespace {

constexpr std::int32_t kBlank = ' ';
constexpr std::int32_t kMinus = '-';
constexpr long kPointSearchLimit = 200;
constexpr std::int32_t kBeforePoint = 4;
constexpr std::int32_t kAfterPoint = 3;

std::atomic<std::int32_t> s_format{3};

} // namespace

void setVersionFormat(std::int32_t format)
{
    s_format.store(format);
    BootLoadedVersion::instance()->setFormat(format);
    ApplicationVersionInfo::instance()->setFormat(format);
}

std::int32_t getVersionFormat()
{
    return s_format.load();
}

VersionConfiguration::VersionConfiguration(int cfgId, const char* key)
    : StringConfiguration(cfgId, key, getVersionFormat() == 3 ? kCharacters : 1), m_format(getVersionFormat())
{
    if (m_format != 3) {
        return;
    }
    for (std::int32_t i = 0; i < kCharacters; ++i) {
        addItem(i, key, 0, 255, kBlank);
    }
    item(3).value = kMinus;
    item(4).value = kMinus;
}

bool VersionConfiguration::read()
{
    return m_format == 3 ? Configuration::read() : StringConfiguration::read();
}

bool VersionConfiguration::setString(ZelString value)
{
    if (m_format != 3) {
        return true;
    }
    const char* text = value.c_str();
    const long length = static_cast<long>(std::strlen(text));
    long point = 0;
    while (point < length && point < kPointSearchLimit && text[point] != '.') {
        ++point;
    }
    for (std::int32_t i = 0; i < kBeforePoint && point - 1 - i >= 0; ++i) {
        item(3 - i).value = static_cast<unsigned char>(text[point - 1 - i]);
    }
    for (std::int32_t i = 0; i < kAfterPoint && point + 1 + i < length; ++i) {
        item(4 + i).value = static_cast<unsigned char>(text[point + 1 + i]);
    }
    return true;
}

ZelString VersionConfiguration::getVersion() const
{
    if (m_format != 3) {
        ZelString text;
        return getText(text);
    }
    char shown[kCharacters + 2] = {};
    for (std::int32_t i = 0; i < 4; ++i) {
        shown[i] = static_cast<char>(getItem(i).value);
    }
    shown[4] = '.';
    for (std::int32_t i = 4; i < kCharacters; ++i) {
        shown[i + 1] = static_cast<char>(getItem(i).value);
    }
    return ZelString(shown);
}

ZelString VersionConfiguration::formatThreeLine() const
{
    ZelString line;
    line.format("%-29s %s", getKey(), getVersion().c_str());
    return line;
}

bool VersionConfiguration::printString(ZelText& file)
{
    if (m_format != 3) {
        return false;
    }
    return file.writeLine(formatThreeLine(), true);
}

void VersionConfiguration::print(ZelText& file)
{
    if (m_format == 3) {
        Configuration::print(file);
        return;
    }
    StringConfiguration::print(file);
    Configuration::print(file);
}

void VersionConfiguration::listString(ZelList<ZelString>& lines)
{
    if (m_format == 3) {
        lines.addTail(formatThreeLine());
    }
}

void VersionConfiguration::listValues(ZelList<ZelString>& lines)
{
    if (m_format == 3) {
        Configuration::listValues(lines);
        return;
    }
    StringConfiguration::listValues(lines);
}

void VersionConfiguration::send(CanMail& mail)
{
    if (m_format != 3) {
        StringConfiguration::send(mail);
    }
    Configuration::send(mail);
}

std::int32_t VersionConfiguration::encode(std::uint8_t data[kFrameBytes])
{
    return m_format == 3 ? Configuration::encode(data) : 0;
}

bool VersionConfiguration::decode(const std::uint8_t data[kFrameBytes])
{
    return m_format == 3 ? Configuration::decode(data) : StringConfiguration::decode(data);
}
