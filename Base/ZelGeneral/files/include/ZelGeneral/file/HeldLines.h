// zel::file::HeldLines: the text a file has read ahead of its lines. Blocks
// of 512 bytes come in from the file's text buffer, lines go out. A line
// ends at a line feed, which is taken with it; a carriage return at the end
// of the text given out is dropped. Every byte counts, a NUL among them too.
#ifndef ZELGENERAL_FILE_HELDLINES_H
#define ZELGENERAL_FILE_HELDLINES_H

#include <cstddef>
#include <cstdint>
#include <string>

class ZelTextBuffer;

namespace zel::file {

class HeldLines {
public:
    static constexpr std::int32_t kBlockSize = 512;

    HeldLines();

    void clear() { m_text.clear(); }

    // One more block when no whole line is held; false when nothing is
    // held afterwards.
    bool gatherLine(ZelTextBuffer& buffer);
    // Blocks until a whole line is held or the buffer gives no more; false
    // when nothing is held afterwards.
    bool gatherWholeLine(ZelTextBuffer& buffer);

    // The next held line, a line feed added when keepNewline.
    std::string takeLine(bool keepNewline);
    // At most limit characters of the next held line into buffer, then the
    // line feed when keepNewline and a closing 0. What is left of a longer
    // line stays for the next call; a carriage return and a line feed right
    // at the cut go with this part.
    void takeLine(char* buffer, std::size_t limit, bool keepNewline);

private:
    // The length of the next line without its line feed; withFeed whether
    // a line feed ends it.
    std::size_t lineLength(bool& withFeed) const;
    // The first length characters, a carriage return at their end dropped
    // and a line feed added when keepNewline.
    std::string cut(std::size_t length, bool keepNewline) const;
    bool readBlock(ZelTextBuffer& buffer);

    std::string m_text;
    char m_block[kBlockSize];
};

} // namespace zel::file

#endif
