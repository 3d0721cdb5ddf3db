// XMLCharacterReferences: the escaping of text values and attribute values
// of the XML files, and its reverse.
//
// Escaping, byte by byte: '"' "&quot;", '&' "&amp;", '\'' "&apos;", '<'
// "&lt;", '>' "&gt;"; a byte below 0x20 or from 0x80 up "&#" and its unsigned
// decimal value and ";"; every other byte as it is. So a value never holds a
// line end, a quote or a tag character in the file.
//
// Decoding turns the five entity references and every decimal ("&#233;") or
// hexadecimal ("&#xE9;") character reference back: a number up to 255 is that
// byte (which is how the escaping writes each byte), a larger one the UTF-8
// form of that code point. Anything that is not a well-formed reference stays
// as it is. decode(escape(t)) == t for every text t.
#ifndef ZELBASIC_XML_XMLCHARACTERREFERENCES_H
#define ZELBASIC_XML_XMLCHARACTERREFERENCES_H

#include "ZelBasic/ZelString.h"

class XMLCharacterReferences {
public:
    // Escapes at most maxLength bytes of text (all for a negative maxLength).
    static ZelString escape(const char* text, long maxLength = -1);
    static ZelString decode(const char* text, long length);
};

#endif
