// The value elements of the XML element tree. Each is written inline (<n>value</n>
// on one line) and holds a pointer to the variable it is bound to; the
// pointer may be set later. A missing variable is a failed check (source
// XMLSpecializedElement.cpp) and the element writes no value.
//
//   XMLStringElement  ZelString; written cut to maximum length - 1 and
//                     escaped, read decoded and cut the same way.
//   XMLBoolElement    bool; "1"/"0" in numeric form, else "true"/"false";
//                     reads any of the four.
//   XMLEnumElement    an index into a list of names; written as the name (no
//                     value for an index outside the list), read as the index
//                     of the first equal name or -1 (reported once per read
//                     of the document).
//   XMLDateElement    ZelDateTime; "%d-%.2d-%.2d" of year, month and day;
//                     written only when the date is set (differs from the
//                     default 1984-01-01 00:00:00).
#ifndef ZELBASIC_XML_XMLSPECIALIZEDELEMENT_H
#define ZELBASIC_XML_XMLSPECIALIZEDELEMENT_H

#include "ZelBasic/ZelDateTime.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelVector.h"
#include "ZelBasic/xml/XMLElement.h"

class XMLStringElement : public XMLElement {
public:
    static constexpr int kDefaultMaxLength = 200;

    XMLStringElement(const char* name, ZelString* text, int required, int maxLength = kDefaultMaxLength);

    // The text is set and not empty.
    bool hasContent() const override;
    bool readContent(ZelText& stream, ZelString& pending) override;
    bool writeContent(ZelText& stream, bool indent, int level) override;

    void setText(ZelString* text) { m_text = text; }
    ZelString* getText() const { return m_text; }
    int getMaxLength() const { return m_maxLength; }

private:
    ZelString* m_text;
    int m_maxLength;
};

class XMLBoolElement : public XMLElement {
public:
    XMLBoolElement(const char* name, bool* value, int required, bool numeric = false);

    // The bool is set.
    bool hasContent() const override;
    bool readContent(ZelText& stream, ZelString& pending) override;
    bool writeContent(ZelText& stream, bool indent, int level) override;

    void setValue(bool* value) { m_value = value; }

private:
    bool* m_value;
    bool m_numeric;
};

class XMLEnumElement : public XMLStringElement {
public:
    XMLEnumElement(const char* name, int* index, const ZelVector<ZelString>* names, int required);

    // The index is set.
    bool hasContent() const override;
    bool readContent(ZelText& stream, ZelString& pending) override;
    bool writeContent(ZelText& stream, bool indent, int level) override;
    // Clears the reported flag.
    void resetBeforeRead() override;

    void setIndex(int* index) { m_index = index; }

private:
    int* m_index;
    const ZelVector<ZelString>* m_names;
    ZelString m_ownText;
    bool m_reported;
};

class XMLDateElement : public XMLElement {
public:
    XMLDateElement(const char* name, ZelDateTime* date, int required);

    // Always.
    bool hasContent() const override;
    // Year-month-day, from 1970 on; the element becomes enabled.
    bool readContent(ZelText& stream, ZelString& pending) override;
    bool writeContent(ZelText& stream, bool indent, int level) override;

    // Binds the date and enables the element only when the date is set.
    void setDate(ZelDateTime* date);

private:
    ZelDateTime* m_date;
};

#endif
