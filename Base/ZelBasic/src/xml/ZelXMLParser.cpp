#include "ZelBasic/xml/ZelXMLParser.h"

#include <cstring>
#include <string>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelText.h"
#include "ZelBasic/xml/XMLCharacterReferences.h"

namespace {

const char* const kTagDelimiters = "<>/ \t";

bool isBlankText(const ZelString& text)
{
    for (const char* p = text.c_str(); *p != '\0'; ++p) {
        if (*p != ' ' && *p != '\t') {
            return false;
        }
    }
    return true;
}

// The text from index on.
ZelString tail(const ZelString& text, long index)
{
    return text.mid(index, text.getLength() - index);
}

bool startsWith(const ZelString& text, const char* prefix)
{
    return std::strncmp(text.c_str(), prefix, std::strlen(prefix)) == 0;
}

long indexOf(const ZelString& text, const char* pattern)
{
    long index = -1;
    return text.find(pattern, 0, index) ? index : -1;
}

} // namespace

ZelXMLParser::ZelXMLParser() : m_version("1.0"), m_encoding("UTF-8"), m_tokenizer(kTagDelimiters, '\0') {}

ZelXMLParser::~ZelXMLParser() = default;

bool ZelXMLParser::readPhysicalLine(ZelText& stream, ZelString& line)
{
    // The pieces are gathered apart and handed over once: appended to the
    // string one by one, every piece would copy the whole line again.
    line.clear();
    std::string text;
    ZelString piece;
    bool any = false;
    while (stream.readLine(piece, true)) {
        any = true;
        text.append(piece.c_str(), static_cast<std::size_t>(piece.getLength()));
        if (!text.empty() && text.back() == '\n') {
            break;
        }
    }
    if (!text.empty()) {
        line = text.c_str();
    }
    line.trimRight("\r\n");
    return any;
}

bool ZelXMLParser::cutComments(ZelText& stream, ZelString& line)
{
    long start = indexOf(line, "<!--");
    while (start >= 0) {
        const ZelString kept = line.left(start);
        ZelString rest = tail(line, start + 4);
        long end = indexOf(rest, "-->");
        while (end < 0) {
            if (!readPhysicalLine(stream, rest)) {
                return false;
            }
            end = indexOf(rest, "-->");
        }
        line = kept + tail(rest, end + 3);
        line.replace('\t', ' ');
        start = indexOf(line, "<!--");
    }
    return true;
}

bool ZelXMLParser::nextLine(ZelText& stream, ZelString& pending, ZelString& line)
{
    if (!isBlankText(pending)) {
        line = pending;
        line.trimLeft(" \t");
        pending.clear();
        return true;
    }
    pending.clear();
    for (;;) {
        if (!readPhysicalLine(stream, line)) {
            return false;
        }
        line.replace('\t', ' ');
        line.trimLeft(" ");
        if (line.isEmpty()) {
            continue;
        }
        if (indexOf(line, "<!--") >= 0) {
            if (!cutComments(stream, line)) {
                return false;
            }
            line.trimLeft(" ");
            if (line.isEmpty()) {
                continue;
            }
        }
        return true;
    }
}

bool ZelXMLParser::readDeclaration(ZelText& stream, ZelString& pending)
{
    ZelString line;
    if (!nextLine(stream, pending, line)) {
        return false;
    }
    const long open = indexOf(line, "<?");
    if (open < 0) {
        return false;
    }
    // Gathered apart, so that a declaration over many lines is copied once
    // per line, not once per line for every line before it.
    std::string text(line.c_str() + open + 2);
    std::size_t close = text.find("?>");
    while (close == std::string::npos) {
        if (!nextLine(stream, pending, line)) {
            return false;
        }
        const std::size_t searched = text.size() < 1 ? 0 : text.size() - 1;
        text += ' ';
        text.append(line.c_str(), static_cast<std::size_t>(line.getLength()));
        close = text.find("?>", searched);
    }
    pending = text.c_str() + close + 2;
    ZelTokenizer tokens(text.substr(0, close).c_str(), " =\"", '\0');
    ZelString token;
    if (!tokens.firstToken(token) || token != "xml") {
        return false;
    }
    bool versionOk = false;
    bool encodingOk = false;
    while (tokens.nextToken(token)) {
        ZelString value;
        if (token == "version" && tokens.nextToken(value)) {
            versionOk = value == m_version;
        } else if (token == "encoding" && tokens.nextToken(value)) {
            value.toUpper();
            encodingOk = value == m_encoding;
        }
    }
    return versionOk && encodingOk;
}

bool ZelXMLParser::peekStartTag(ZelText& stream, ZelString& name, ZelString& pending)
{
    ZelString line;
    do {
        if (!nextLine(stream, pending, line)) {
            return false;
        }
    } while (line.c_str()[0] != '<');
    if (line.c_str()[1] == '/') {
        pending = line;
        return false;
    }
    m_tokenizer = line;
    if (!m_tokenizer.firstToken(name)) {
        pending = line;
        return false;
    }
    m_lastTag = name;
    pending = m_tokenizer.getRemainder();
    pending.trimLeft(" ");
    return true;
}

bool ZelXMLParser::readStartTag(const ZelString& expected, ZelText& stream, ZelString& pending)
{
    ZelString name;
    if (!peekStartTag(stream, name, pending)) {
        return false;
    }
    if (name == expected) {
        return true;
    }
    pending = ZelString("<") + name + " " + pending;
    return false;
}

bool ZelXMLParser::readEndTag(const ZelString& expected, ZelText& stream, ZelString& pending)
{
    ZelString line;
    do {
        if (!nextLine(stream, pending, line)) {
            return false;
        }
    } while (line.c_str()[0] != '<');
    if (line.c_str()[1] != '/') {
        pending = line;
        return false;
    }
    m_tokenizer = line;
    ZelString name;
    if (!m_tokenizer.firstToken(name) || name != expected) {
        return false;
    }
    pending = m_tokenizer.getRemainder();
    pending.trimLeft(" ");
    if (pending.c_str()[0] == '>') {
        pending.erase(0, 1);
    }
    return true;
}

bool ZelXMLParser::checkStartTagEnd(ZelString& pending, bool& empty)
{
    empty = true;
    if (startsWith(pending, "/>")) {
        pending.erase(0, 2);
        return false;
    }
    if (indexOf(pending, ">") >= 0) {
        if (pending.c_str()[0] == '>') {
            pending.erase(0, 1);
        }
        return true;
    }
    DebugInfo::reportAssert("ZelXMLParser.cpp", 480);
    empty = false;
    return false;
}

bool ZelXMLParser::readAttributeText(ZelText& stream, ZelString& pending, ZelString& attributes)
{
    // The lines are gathered apart and handed over once (see
    // readPhysicalLine).
    ZelString line = pending;
    attributes.clear();
    pending.clear();
    std::string text;
    for (;;) {
        long end = indexOf(line, ">");
        if (end >= 0) {
            if (end > 0 && line[end - 1] == '/') {
                --end;
            }
            if (!text.empty()) {
                text += ' ';
            }
            text.append(line.c_str(), static_cast<std::size_t>(end));
            if (!text.empty()) {
                attributes = text.c_str();
            }
            pending = tail(line, end);
            return true;
        }
        if (!isBlankText(line)) {
            if (!text.empty()) {
                text += ' ';
            }
            text.append(line.c_str(), static_cast<std::size_t>(line.getLength()));
        }
        if (!nextLine(stream, pending, line)) {
            if (!text.empty()) {
                attributes = text.c_str();
            }
            return false;
        }
    }
}

bool ZelXMLParser::findAttribute(const ZelString& attributes, const ZelString& name, ZelString& value)
{
    // Pieces between double quotes alternate: name=, value, name=, value ...
    const char* text = attributes.c_str();
    for (;;) {
        const char* quote = std::strchr(text, '"');
        if (quote == nullptr) {
            return false;
        }
        const char* valueEnd = std::strchr(quote + 1, '"');
        if (valueEnd == nullptr) {
            return false;
        }
        ZelString piece = ZelString(text).left(quote - text);
        piece.trimLeft(" ");
        long equals = -1;
        if (piece.findChar('=', 0, equals)) {
            piece = piece.left(equals);
        }
        piece.trimRight(" ");
        if (piece == name) {
            value = XMLCharacterReferences::decode(quote + 1, valueEnd - quote - 1);
            return true;
        }
        text = valueEnd + 1;
    }
}

bool ZelXMLParser::skipToEndTag(const ZelString& name, ZelText& stream, ZelString& pending)
{
    const ZelString endTag = ZelString("</") + name + ">";
    long at = indexOf(pending, endTag);
    if (at >= 0) {
        pending = tail(pending, at);
    } else {
        ZelString line;
        do {
            if (!readPhysicalLine(stream, line)) {
                pending.clear();
                return false;
            }
            at = indexOf(line, endTag);
        } while (at < 0);
        pending = tail(line, at);
    }
    return readEndTag(name, stream, pending);
}

bool ZelXMLParser::readTextValue(ZelText& stream, ZelString& value, ZelString& pending)
{
    // A value that follows its start tag keeps its leading blanks.
    ZelString line;
    if (!isBlankText(pending)) {
        line = pending;
        pending.clear();
    } else if (!nextLine(stream, pending, line)) {
        return false;
    }
    ZelString trimmed = line;
    trimmed.trimLeft(" \t");
    if (trimmed.c_str()[0] == '<' && trimmed.c_str()[1] != '/') {
        value.clear();
        pending = trimmed;
        return true;
    }
    const long end = indexOf(line, "</");
    if (end < 0) {
        return false;
    }
    value = XMLCharacterReferences::decode(line.c_str(), end);
    pending = tail(line, end);
    return true;
}

bool ZelXMLParser::readBoolValue(ZelText& stream, bool& value, ZelString& pending)
{
    ZelString line;
    if (!nextLine(stream, pending, line)) {
        return false;
    }
    m_tokenizer = line;
    ZelString token;
    if (!m_tokenizer.firstToken(token)) {
        return false;
    }
    if (token == "true" || token == "1") {
        value = true;
    } else if (token == "false" || token == "0") {
        value = false;
    } else {
        return false;
    }
    pending = m_tokenizer.getRemainder();
    pending.trimLeft(" ");
    return true;
}

const char* ZelXMLParser::boolText(bool value, bool numeric)
{
    if (numeric) {
        return value ? "1" : "0";
    }
    return value ? "true" : "false";
}
