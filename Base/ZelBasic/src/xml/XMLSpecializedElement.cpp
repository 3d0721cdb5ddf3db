/*
 * Leaf elements that tie one string, bool, list index or date to an XML value. Reading takes the
 * text through the parser, converts it and stores it in the bound variable; writing goes the other
 * way. The variables are reached by pointer and must outlive the element's use of them. With a
 * null pointer the value is still taken from the stream, so that the end tag can follow, but it is
 * not kept. The list index type builds on the string type, with a string of its own as go-between.
 */
#include "ZelBasic/xml/XMLSpecializedElement.h"
#include "DecimalToken.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Tokenizer.h"
#include "ZelBasic/ZelText.h"
#include "ZelBasic/xml/XMLCharacterReferences.h"

namespace {

const char* const kXMLSpecializedElementSource = "XMLSpecializedElement.cpp";


} // namespace

// ---- XMLStringElement

XMLStringElement::XMLStringElement(const char* name, ZelString* text, int required, int maxLength)
    : XMLElement(name, required), m_text(text), m_maxLength(maxLength < 1 ? 1 : maxLength)
{
    // Keeps start tag, value and end tag on one line; readContent refuses a value that runs past
    // its line.
    setInline(true);
}

bool XMLStringElement::hasContent() const
{
    return m_text != nullptr && !m_text->isEmpty();
}

bool XMLStringElement::readContent(ZelText& stream, ZelString& pending)
{
    ZelString value;
    if (!parser().readTextValue(stream, value, pending)) {
        return failRead("<%.60s>: the value does not end on its line", getName().c_str());
    }
    if (m_text == nullptr) {
        DebugInfo::reportAssert(kXMLSpecializedElementSource, 82);
        return true;
    }
    *m_text = value.left(m_maxLength - 1);
    return true;
}

bool XMLStringElement::writeContent(ZelText& stream, bool, int)
{
    if (m_text == nullptr) {
        DebugInfo::reportAssert(kXMLSpecializedElementSource, 82);
        return true;
    }
    // The limit counts characters before escaping: an m_maxLength of 16 lets 15 through. The
    // constructor keeps it at 1 or more, as a limit of -1 here would make escape take the whole
    // text.
    return stream.writeLine(XMLCharacterReferences::escape(*m_text, m_maxLength - 1), false);
}

// ---- XMLBoolElement

XMLBoolElement::XMLBoolElement(const char* name, bool* value, int required, bool numeric)
    : XMLElement(name, required), m_value(value), m_numeric(numeric)
{
    setInline(true);
}

// False is a value too, so the binding alone decides whether there is content.
bool XMLBoolElement::hasContent() const
{
    return m_value != nullptr;
}

bool XMLBoolElement::readContent(ZelText& stream, ZelString& pending)
{
    bool value = false;
    if (!parser().readBoolValue(stream, value, pending)) {
        return failRead("<%.60s>: the value is not true, false, 1 or 0", getName().c_str());
    }
    if (m_value == nullptr) {
        DebugInfo::reportAssert(kXMLSpecializedElementSource, 693);
        return true;
    }
    *m_value = value;
    return true;
}

bool XMLBoolElement::writeContent(ZelText& stream, bool, int)
{
    if (m_value == nullptr) {
        DebugInfo::reportAssert(kXMLSpecializedElementSource, 693);
        return true;
    }
    // m_numeric matters for output alone; input is accepted in either form.
    return stream.writeLine(ZelXMLParser::boolText(*m_value, m_numeric), false);
}

// ---- XMLEnumElement

XMLEnumElement::XMLEnumElement(const char* name, int* index, const ZelVector<ZelString>* names, int required)
    : XMLStringElement(name, nullptr, required), m_index(index), m_names(names), m_reported(false)
{
    // Bound here because m_ownText is not yet constructed when the base constructor runs.
    setText(&m_ownText);
}

bool XMLEnumElement::hasContent() const
{
    return m_index != nullptr;
}

bool XMLEnumElement::readContent(ZelText& stream, ZelString& pending)
{
    if (!XMLStringElement::readContent(stream, pending)) {
        return false;
    }
    if (m_index == nullptr) {
        DebugInfo::reportAssert(kXMLSpecializedElementSource, 732);
        return true;
    }
    *m_index = -1;
    if (m_names != nullptr) {
        for (long i = 0; i < m_names->getSize(); ++i) {
            if ((*m_names)[i] == m_ownText) {
                *m_index = static_cast<int>(i);
                return true;
            }
        }
    }
    // An unknown name is no read error: the index stays -1, and it is reported once until
    // resetBeforeRead clears the flag.
    if (!m_reported) {
        m_reported = true;
        DebugInfo::reportAssert(kXMLSpecializedElementSource, 763);
    }
    return true;
}

bool XMLEnumElement::writeContent(ZelText& stream, bool indent, int level)
{
    if (m_index == nullptr) {
        DebugInfo::reportAssert(kXMLSpecializedElementSource, 732);
        return true;
    }
    // An index outside the list gives an element without text, since the start tag is already
    // written by now.
    if (m_names == nullptr || *m_index < 0 || *m_index >= m_names->getSize()) {
        return true;
    }
    m_ownText = (*m_names)[*m_index];
    return XMLStringElement::writeContent(stream, indent, level);
}

void XMLEnumElement::resetBeforeRead()
{
    m_reported = false;
}

// ---- XMLDateElement

XMLDateElement::XMLDateElement(const char* name, ZelDateTime* date, int required)
    : XMLElement(name, required), m_date(nullptr)
{
    setInline(true);
    setDate(date);
}

// A null date or one equal to a default ZelDateTime switches the element off, and write then
// leaves it out. The test runs at binding, so a date changed later needs another call.
void XMLDateElement::setDate(ZelDateTime* date)
{
    m_date = date;
    setEnabled(date != nullptr && *date != ZelDateTime());
}

bool XMLDateElement::hasContent() const
{
    return true;
}

bool XMLDateElement::readContent(ZelText& stream, ZelString& pending)
{
    ZelString text;
    if (!parser().readTextValue(stream, text, pending)) {
        return failRead("<%.60s>: the value does not end on its line", getName().c_str());
    }
    if (m_date == nullptr) {
        return true;
    }
    ZelTokenizer tokens(text.c_str(), "-", '\0');
    long numbers[3] = {};
    int count = 0;
    ZelString token;
    // For 2024-03-07 the numbers are 2024, 3 and 7. A fourth token, or one that is no number, sets
    // count to -1, which the test below refuses.
    for (bool more = tokens.firstToken(token); more; more = tokens.nextToken(token)) {
        if (count == 3 || !zel::detail::readDecimalToken(token, numbers[count])) {
            count = -1;
            break;
        }
        ++count;
    }
    if (count != 3 || numbers[0] < 1970 || numbers[0] > 0xFFFF || numbers[1] > 0xFFFF || numbers[2] > 0xFFFF) {
        return failRead("<%.60s>: '%.60s' is not a date year-month-day from 1970 on", getName().c_str(),
                        text.c_str());
    }
    m_date->setDateTime(ZelSystemTime(numbers[0], numbers[1], numbers[2]));
    // The element may have been switched off at binding for want of a date; now that it has one,
    // write must show it.
    setEnabled(true);
    return true;
}

bool XMLDateElement::writeContent(ZelText& stream, bool, int)
{
    if (m_date == nullptr) {
        DebugInfo::reportAssert(kXMLSpecializedElementSource, 901);
        return true;
    }
    const ZelSystemTime time = m_date->toSystemTime();
    ZelString text;
    text.format("%d-%.2d-%.2d", time.year, time.month, time.day);
    return stream.writeLine(text, false);
}
