// ZelXMLParser: the reading primitives with which the element tree reads an
// XML document. It is not a general XML parser: it reads the input line by
// line through a ZelText stream and recognizes tags by their first
// characters, which is enough for the documents the element tree writes (one
// element per line, values on the line of their tags).
//
// The state that travels between the primitives is the pending text: the
// unread rest of the current line, owned by the caller and passed to each
// call. "The next line" is the pending text when it holds more than blanks;
// otherwise the next non-empty line of the stream, with tabs turned into
// blanks, leading blanks removed and comments ("<!--" ... "-->", also over
// several lines) cut out. Lines may end in LF or CR LF and may be of any
// length.
//
// Values are decoded (XMLCharacterReferences) as they are read. Every
// primitive answers false on malformed input; none of them throws.
#ifndef ZELBASIC_XML_ZELXMLPARSER_H
#define ZELBASIC_XML_ZELXMLPARSER_H

#include "ZelBasic/Tokenizer.h"
#include "ZelBasic/ZelString.h"

class ZelText;

class ZelXMLParser {
public:
    ZelXMLParser();
    virtual ~ZelXMLParser();

    // "1.0" and "UTF-8": what a declaration must carry.
    const ZelString& getVersion() const { return m_version; }
    const ZelString& getEncoding() const { return m_encoding; }
    // The name of the last start tag recognized.
    const ZelString& getLastTag() const { return m_lastTag; }

    // Reads "<?xml version=... encoding=...?>" (it may span lines); the
    // version must be the parser's, the encoding too, in any case. The text
    // after "?>" becomes pending.
    bool readDeclaration(ZelText& stream, ZelString& pending);

    // Passes over text lines to the next tag. A start tag: true with its
    // name, pending = the rest of the line after the name. An end tag goes
    // back into pending: false. False at the end of the input.
    bool peekStartTag(ZelText& stream, ZelString& name, ZelString& pending);
    // Like peekStartTag, but only a start tag of the expected name succeeds;
    // another one is put back in front of the pending text.
    bool readStartTag(const ZelString& expected, ZelText& stream, ZelString& pending);
    // Passes over text lines to the next tag, which must be the end tag of
    // the expected name; a start tag goes back into pending. Pending becomes
    // the rest after the end tag.
    bool readEndTag(const ZelString& expected, ZelText& stream, ZelString& pending);

    // Pending holds the rest of a start tag from its "/>" or ">" on. "/>":
    // false with empty true (an element without content). ">": removed, true
    // (content follows). Neither: a failed check, false with empty false (a
    // broken tag).
    bool checkStartTagEnd(ZelString& pending, bool& empty);
    // The attribute text of the start tag whose name was just read: the text
    // up to its ">" or "/>", also when the tag continues on following lines.
    // Pending keeps the rest from that "/>" or ">" on. False at the end of
    // the input.
    bool readAttributeText(ZelText& stream, ZelString& pending, ZelString& attributes);
    // Finds the value of one attribute in an attribute text of the form
    // name="value" ...: the decoded value, or false when it is not there.
    static bool findAttribute(const ZelString& attributes, const ZelString& name, ZelString& value);

    // Passes over everything (raw lines) up to "</name>" and reads that end
    // tag. False at the end of the input.
    bool skipToEndTag(const ZelString& name, ZelText& stream, ZelString& pending);

    // The decoded text up to the end tag on the same line; pending keeps the
    // rest from "</" on. A tag that comes first gives an empty value and
    // stays pending. A value without "</" on its line gives false.
    bool readTextValue(ZelText& stream, ZelString& value, ZelString& pending);
    // "true" or "1" gives true, "false" or "0" false, exactly; anything else
    // gives false (the result, not the value).
    bool readBoolValue(ZelText& stream, bool& value, ZelString& pending);
    // "1" / "0" in numeric form, else "true" / "false".
    static const char* boolText(bool value, bool numeric);

private:
    // One physical line without its line end, pieces joined; false at the
    // end of the input.
    static bool readPhysicalLine(ZelText& stream, ZelString& line);
    bool nextLine(ZelText& stream, ZelString& pending, ZelString& line);
    // Cuts the comments out of a line, reading on where one continues.
    static bool cutComments(ZelText& stream, ZelString& line);

    ZelString m_version;
    ZelString m_encoding;
    ZelString m_lastTag;
    ZelTokenizer m_tokenizer;
};

#endif
