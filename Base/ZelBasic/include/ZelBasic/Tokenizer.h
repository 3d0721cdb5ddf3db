// ZelTokenizer: a ZelString that hands out its text token by token. Tokens
// are separated by runs of delimiter characters (default blank and tab); with
// a comment character set, a text that begins with it holds no tokens.
//
//     ZelTokenizer line("CPU-Card: 42", ": ", ';');
//     ZelString token;
//     for (bool ok = line.firstToken(token); ok; ok = line.nextToken(token)) { ... }
#ifndef ZELBASIC_TOKENIZER_H
#define ZELBASIC_TOKENIZER_H

#include <cstdint>

#include "ZelBasic/ZelString.h"

class ZelTokenizer : public ZelString {
public:
    static constexpr const char* kDefaultDelimiters = " \t";

    ZelTokenizer();
    explicit ZelTokenizer(const char* text);
    explicit ZelTokenizer(const ZelString& text);
    ZelTokenizer(const char* text, const char* delimiters, char commentChar);
    // An empty text to be assigned later.
    ZelTokenizer(const char* delimiters, char commentChar);
    ZelTokenizer(const ZelTokenizer& other);
    ~ZelTokenizer() override;

    // Copies text, position, delimiters and comment character.
    ZelTokenizer& operator=(const ZelTokenizer& other);
    // Replaces the text and starts again at its beginning.
    ZelTokenizer& operator=(const char* text);
    ZelTokenizer& operator=(const ZelString& text);

    // A null set counts as empty: the whole remaining text is one token.
    void setDelimiters(const char* delimiters);
    // 0 for none.
    void setCommentChar(char commentChar) { m_commentChar = commentChar; }

    // Starts at the beginning and returns the first token.
    bool firstToken(ZelString& token);
    // The next token: skips delimiters from the position, collects up to the
    // next delimiter or the end, and leaves the position on the character
    // after the token. False at the end, or for a comment line.
    bool nextToken(ZelString& token);
    // Number of tokens of the whole text from its beginning; the position
    // does not change. A comment line has none.
    long countTokens() const;
    // The text from the current position (delimiters included).
    const char* getRemainder() const;
    void reset() { m_position = 0; }
    long getPosition() const { return m_position; }

private:
    bool isDelimiter(char c) const;
    bool isCommentLine() const;
    // Finds the token at or after *position; moves *position behind it.
    bool scan(long& position, long& start, long& end) const;

    std::int32_t m_position;
    char m_commentChar;
    ZelString m_delimiters;
};

#endif
