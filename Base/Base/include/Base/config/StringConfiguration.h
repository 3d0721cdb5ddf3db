// StringConfiguration: a configuration that keeps one line of text of
// SYSCONF.TXT under a key (item 0's name) and moves it to the other nodes in
// several CAN frames.
//
// File: the last line whose first token is the key gives the text: the rest
// of the line after the key, tabs turned to blanks, leading blanks removed
// (trailing blanks stay), at most 34 characters. "!" in column 1 makes a
// comment.
//
// Frames: byte 0 the configuration id, bytes 1 to 7 the next seven of the
// 35 text bytes (zero-padded), so a text always goes as five frames. A
// receiver stores the bytes in order until a zero byte, which ends the text
// (and makes the configuration loaded).
#ifndef BASE_CONFIG_STRINGCONFIGURATION_H
#define BASE_CONFIG_STRINGCONFIGURATION_H

#include <cstdint>

#include "ZelGeneral/database/Configuration.h"

class StringConfiguration : public Configuration {
public:
    static constexpr std::int32_t kTextBytes = 35;
    static constexpr std::int32_t kMaxTextLength = 34;

    StringConfiguration(int cfgId, const char* key, int itemCount);

    void send(CanMail& mail) override;
    // One line "%-29s %s": the key, the text.
    void print(ZelText& file) override;
    bool read() override;
    bool decode(const std::uint8_t data[kFrameBytes]) override;
    // Packs nothing.
    std::int32_t encode(std::uint8_t data[kFrameBytes]) override;
    void listValues(ZelList<ZelString>& lines) override;

    ZelString& getText(ZelString& text) const;
    const char* getKey() const { return getItem(0).name.c_str(); }

protected:
    ZelString line() const;

private:
    char m_text[kTextBytes];
    std::int32_t m_receivePosition;
};

#endif
