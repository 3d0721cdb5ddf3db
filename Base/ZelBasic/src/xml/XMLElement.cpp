/*
 * Reads and writes an XML element with its attributes and children. write builds the start tag,
 * lets writeContent run the children and adds the end tag. read starts once the caller has taken
 * the tag name; it handles the attributes, calls readContent and checks the end tag. Derived
 * classes override hasContent, writeContent and readContent for values of their own. pending
 * carries input already fetched but not yet used, so it must be handed on from call to call, and
 * an error text is copied from child to parent.
 */
#include "ZelBasic/xml/XMLElement.h"

#include <cstdarg>
#include <cstdio>

#include "ZelBasic/ZelText.h"
#include "ZelBasic/xml/XMLCharacterReferences.h"

namespace {

void appendTabs(ZelString& line, bool indent, int level)
{
    if (indent) {
        for (int i = 0; i < level; ++i) {
            line.appendChar('\t');
        }
    }
}

} // namespace

XMLElement::XMLElement(const char* name, int required) : XMLElement(name, required, true) {}

XMLElement::XMLElement(const char* name, int required, bool enabled)
    : m_enabled(enabled), m_tagless(false), m_inline(false), m_required(required), m_name(name)
{
}

// Only the XMLArgument objects made by addAttribute are owned here; children are not deleted and
// stay with whoever created them.
XMLElement::~XMLElement()
{
    for (XMLArgument* argument : m_attributes) {
        delete argument;
    }
}

bool XMLElement::hasContent() const
{
    for (const XMLElement* child : m_children) {
        if (child->hasContent()) {
            return true;
        }
    }
    return false;
}

bool XMLElement::write(ZelText& stream, bool indent, int level)
{
    if (!m_enabled) {
        return true;
    }
    const bool content = hasContent();
    // An optional element without content vanishes from the output, while a required one with a
    // tag still appears as an empty tag.
    if (m_required == 0 && !content) {
        return true;
    }
    bool ok = true;
    if (!m_tagless) {
        m_scratch.clear();
        appendTabs(m_scratch, indent, level);
        m_scratch += "<";
        m_scratch += m_name;
        for (const XMLArgument* argument : m_attributes) {
            m_scratch += " ";
            if (argument->value != nullptr && !argument->value->isEmpty()) {
                m_scratch += argument->name;
                m_scratch += "=\"";
                m_scratch += XMLCharacterReferences::escape(*argument->value);
                m_scratch += "\"";
            }
        }
        if (!content) {
            m_scratch += "/>";
            return stream.writeLine(m_scratch, true);
        }
        m_scratch += ">";
        ok = stream.writeLine(m_scratch, !m_inline);
    } else if (level > 0) {
        // A tagless element adds no depth: writeContent passes level + 1, so the children of one
        // at level 2 are written at level 2 themselves.
        --level;
    }
    if (!content) {
        return ok;
    }
    // The call stands before ok in the expression, so a failed start tag does not keep the content
    // from being written.
    ok = writeContent(stream, indent, level) && ok;
    if (!m_tagless) {
        m_scratch.clear();
        if (!m_inline) {
            appendTabs(m_scratch, indent, level);
        }
        m_scratch += "</";
        m_scratch += m_name;
        m_scratch += ">";
        ok = stream.writeLine(m_scratch, true) && ok;
    }
    return ok;
}

void XMLElement::hook(int value)
{
    for (XMLElement* child : m_children) {
        child->hook(value);
    }
}

bool XMLElement::writeContent(ZelText& stream, bool indent, int level)
{
    bool ok = true;
    for (XMLElement* child : m_children) {
        ok = child->write(stream, indent, level + 1) && ok;
    }
    return ok;
}

void XMLElement::resetBeforeRead() {}

void XMLElement::resetTree()
{
    resetBeforeRead();
    for (XMLElement* child : m_children) {
        child->resetTree();
    }
}

bool XMLElement::read(ZelText& stream, ZelString& pending)
{
    m_readError.clear();
    if (!m_tagless) {
        if (!m_parser.readAttributeText(stream, pending, m_attributeText)) {
            return failRead("<%.60s>: the input ends inside the start tag", m_name.c_str());
        }
        assignAttributes(m_attributeText);
        bool empty = false;
        if (!m_parser.checkStartTagEnd(pending, empty)) {
            // For <name/> nothing is left to read: empty makes this a success, and variables bound
            // to the content keep what they held.
            return empty || failRead("<%.60s>: broken start tag", m_name.c_str());
        }
    }
    if (!readContent(stream, pending)) {
        return m_readError.isEmpty() ? failRead("<%.60s>: unreadable content", m_name.c_str()) : false;
    }
    if (!m_tagless && !m_parser.readEndTag(m_name, stream, pending)) {
        return failRead("<%.60s>: end tag </%.60s> missing", m_name.c_str(), m_name.c_str());
    }
    return true;
}

// Each successful readChild call either moves node on or takes an unknown element from the stream,
// so the loop comes to an end.
bool XMLElement::readContent(ZelText& stream, ZelString& pending)
{
    ZelList<XMLElement*>::Node* node = m_children.getHead();
    while (node != nullptr) {
        if (!readChild(node, stream, pending)) {
            return false;
        }
    }
    // A tagless element ends where its children end: what follows belongs
    // to its parent.
    while (!m_tagless && m_parser.peekStartTag(stream, m_tagSeen, pending)) {
        if (!skipUnknown(m_tagSeen, stream, pending)) {
            return false;
        }
    }
    return true;
}

// Handles at most one tagged element of its own and leaves node at the child to try next. Children
// are expected in list order. Take optional a and b, required c, then d: a tag c met while at a is
// read by c, and node moves on to d. A tag d met there is skipped as unknown, because the search
// stops at c.
bool XMLElement::readChild(ZelList<XMLElement*>::Node*& node, ZelText& stream, ZelString& pending)
{
    XMLElement* child = node->value;
    if (child->m_tagless) {
        node = node->next;
        return child->read(stream, pending) || failFrom(*child);
    }
    if (!m_parser.peekStartTag(stream, m_tagSeen, pending)) {
        if (child->m_required != 0) {
            return failRead("<%.60s>: required element <%.60s> missing", m_name.c_str(), child->m_name.c_str());
        }
        node = node->next;
        return true;
    }
    if (m_tagSeen == child->m_name) {
        node = node->next;
        return child->read(stream, pending) || failFrom(*child);
    }
    if (child->m_required == 0) {
        // The element may belong to a later sibling, up to the next required one.
        for (ZelList<XMLElement*>::Node* scan = node->next; scan != nullptr; scan = scan->next) {
            XMLElement* sibling = scan->value;
            if (sibling->m_tagless || m_tagSeen == sibling->m_name) {
                if (sibling->m_tagless) {
                    // peekStartTag has already taken the name off pending. It is put back for the
                    // tagless sibling, which looks for the tag again among its own children.
                    pending = ZelString("<") + m_tagSeen + " " + pending;
                }
                node = scan->next;
                return sibling->read(stream, pending) || failFrom(*sibling);
            }
            if (sibling->m_required != 0) {
                break;
            }
        }
        if (m_tagless) {
            // May belong to the parent: leave it there; the child is missing.
            pending = ZelString("<") + m_tagSeen + " " + pending;
            node = node->next;
            return true;
        }
    }
    // Unknown here: pass over it and try the same child again.
    return skipUnknown(m_tagSeen, stream, pending);
}

bool XMLElement::skipUnknown(const ZelString& tag, ZelText& stream, ZelString& pending)
{
    if (!m_parser.readAttributeText(stream, pending, m_attributeText)) {
        return failRead("<%.60s>: the input ends inside the start tag of <%.60s>", m_name.c_str(), tag.c_str());
    }
    bool empty = false;
    // True means an open element, whose inside must be passed over too; false with empty set means
    // <tag/>, which is already complete.
    if (m_parser.checkStartTagEnd(pending, empty)) {
        if (!m_parser.skipToEndTag(tag, stream, pending)) {
            return failRead("<%.60s>: element <%.60s> is not closed", m_name.c_str(), tag.c_str());
        }
    } else if (!empty) {
        return failRead("<%.60s>: broken start tag of <%.60s>", m_name.c_str(), tag.c_str());
    }
    return true;
}

void XMLElement::assignAttributes(const ZelString& attributes)
{
    for (XMLArgument* argument : m_attributes) {
        ZelString value;
        // An attribute missing from the input leaves its variable as it was.
        if (argument->value != nullptr && ZelXMLParser::findAttribute(attributes, argument->name, value)) {
            *argument->value = value;
        }
    }
}

void XMLElement::addChild(XMLElement* child)
{
    if (child == nullptr) {
        return;
    }
    // A child added after setPrefix gets the prefix here, together with everything below it.
    if (!m_prefix.isEmpty()) {
        child->setPrefix(m_prefix, true, true);
    }
    m_children.addTail(child);
}

void XMLElement::addAttribute(const char* name, ZelString* value)
{
    m_attributes.addTail(new XMLArgument(name, value));
}

void XMLElement::setPrefix(const char* prefix, bool self, bool children)
{
    if (prefix == nullptr || prefix[0] == '\0') {
        return;
    }
    if (self) {
        m_prefix = prefix;
        m_name = ZelString(prefix) + ":" + m_name;
    }
    if (children) {
        for (XMLElement* child : m_children) {
            child->setPrefix(prefix, true, true);
        }
    }
}

// Always returns false, so a caller can record the text and fail in one statement. vsnprintf cuts
// the text at the buffer size.
bool XMLElement::failRead(const char* format, ...)
{
    char text[400];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    m_readError = text;
    return false;
}

bool XMLElement::failFrom(const XMLElement& child)
{
    m_readError = child.m_readError;
    return false;
}
