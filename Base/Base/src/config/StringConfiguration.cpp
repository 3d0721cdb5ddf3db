/*
 * Holds a configuration value that is text instead of a number. The text comes either from the
 * line of the configuration file that starts with the key, or from a series of CAN frames, which
 * decode collects through m_receivePosition. send is the counterpart of decode and always
 * transmits the whole text buffer, so the zero bytes behind the text mark its end for the
 * receiver.
 */
#include "Base/config/StringConfiguration.h"

#include <cstring>
#include <memory>

#include "ZelBasic/ZelText.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelDiskFile.h"
#include "ZelGeneral/file/ZelFileInfo.h"

namespace {

constexpr std::int32_t kReadSize = 300;
constexpr std::uint32_t kFramePauseMs = 10;

} // namespace

StringConfiguration::StringConfiguration(int cfgId, const char* key, int itemCount)
    : Configuration(cfgId, "SYSCONF.TXT", itemCount, key), m_text(), m_receivePosition(0)
{
    // The item carries only the key; the text itself lives in m_text.
    addItem(0, key, 0, 0, 0);
}

bool StringConfiguration::read()
{
    if (isLoaded()) {
        return true;
    }
    ZelFileInfo info;
    getConfigurationFileInfo(info);
    ZelDiskFile file(info, std::make_shared<IDisk>(nullptr, info.getOsShell()));
    if (!file.open(ZelText::TextRead)) {
        // The configuration stays unloaded, so a later call tries the file again. A file that
        // opens but lacks the key does count as loaded.
        return false;
    }
    const std::size_t keyLength = std::strlen(getKey());
    char buffer[kReadSize + 2] = {};
    while (file.readLine(buffer, kReadSize, true)) {
        buffer[std::strcspn(buffer, "\r\n")] = '\0';
        // Only an exclamation mark in the very first column makes a comment line.
        if (buffer[0] == '!') {
            continue;
        }
        const char* token = buffer + std::strspn(buffer, " \t");
        // The key must be followed by a blank, a tab or the end of the line, so the key NAME does
        // not match NAME2.
        if (keyLength == 0 || std::strncmp(token, getKey(), keyLength) != 0 ||
            (token[keyLength] != '\0' && token[keyLength] != ' ' && token[keyLength] != '\t')) {
            continue;
        }
        const char* rest = token + keyLength;
        while (*rest == ' ' || *rest == '\t') {
            ++rest;
        }
        // The loop goes on after a match, so the last matching line wins. Clearing first keeps the
        // tail of a longer earlier text from showing.
        std::memset(m_text, 0, sizeof m_text);
        for (std::int32_t i = 0; i < kMaxTextLength && rest[i] != '\0'; ++i) {
            m_text[i] = rest[i] == '\t' ? ' ' : rest[i];
        }
    }
    setLoaded();
    file.close();
    return isLoaded();
}

void StringConfiguration::send(CanMail& mail)
{
    mail.length = kFrameBytes;
    mail.data[0] = getConfigurationId();
    std::int32_t byte = 1;
    for (std::int32_t i = 0; i < kTextBytes; ++i) {
        mail.data[byte++] = static_cast<std::uint8_t>(m_text[i]);
        // A frame goes out only when it is full, so kTextBytes has to be a multiple of kFrameBytes
        // - 1.
        if (byte == kFrameBytes) {
            sendFrame(mail);
            pause(kFramePauseMs);
            byte = 1;
        }
    }
}

// Returns true when a text is complete, and false for a foreign id or while more frames are
// expected. Frames carry no sequence number, so they must arrive in order.
bool StringConfiguration::decode(const std::uint8_t data[kFrameBytes])
{
    if (data[0] != getConfigurationId()) {
        return false;
    }
    for (std::int32_t byte = 1; byte < kFrameBytes; ++byte) {
        if (data[byte] == 0) {
            // The text is complete; the next one starts from the beginning.
            m_receivePosition = 0;
            return true;
        }
        // The old text is cleared only at the first nonzero byte. Frames of zeros that trail a
        // short text therefore leave the received text alone.
        if (m_receivePosition == 0) {
            std::memset(m_text, 0, sizeof m_text);
        }
        if (m_receivePosition < kMaxTextLength) {
            m_text[m_receivePosition] = static_cast<char>(data[byte]);
        }
        ++m_receivePosition;
    }
    // A text that fills the buffer has no zero byte to end it; the count of received bytes does
    // so.
    if (m_receivePosition >= kTextBytes) {
        m_receivePosition = 0;
        return true;
    }
    return false;
}

std::int32_t StringConfiguration::encode(std::uint8_t[kFrameBytes])
{
    // send builds the frames itself, so there is nothing to supply here.
    return 0;
}

ZelString StringConfiguration::line() const
{
    ZelString text;
    getText(text);
    ZelString out;
    out.format("%-29s %s", getKey(), text.c_str());
    return out;
}

void StringConfiguration::print(ZelText& file)
{
    file.writeLine(line(), true);
}

void StringConfiguration::listValues(ZelList<ZelString>& lines)
{
    lines.addTail(line());
}

ZelString& StringConfiguration::getText(ZelString& text) const
{
    // One byte longer than the text buffer, so the copy is terminated even if m_text is full.
    char copy[kTextBytes + 1] = {};
    std::memcpy(copy, m_text, sizeof m_text);
    text = copy;
    return text;
}
