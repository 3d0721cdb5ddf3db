// XMLElement: one element of an XML document described as a tree of element
// objects bound to the program's own variables. The same tree writes a
// document from the variables and reads a document back into them.
//
// Writing gives one element per line, indented with tabs when asked, with
// values and attribute values escaped (XMLCharacterReferences). Reading is
// driven by the tree: elements are expected in tree order, optional ones may
// be missing, unknown ones are skipped; values are decoded, so a document
// read and written again comes out unchanged.
//
// A failed read answers false (variables read so far stay changed) and
// leaves a description in getReadError().
#ifndef ZELBASIC_XML_XMLELEMENT_H
#define ZELBASIC_XML_XMLELEMENT_H

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/xml/ZelXMLParser.h"

class ZelText;

// An attribute: its name and the text its value is bound to (not owned).
struct XMLArgument {
    XMLArgument(const char* argumentName, ZelString* argumentValue) : name(argumentName), value(argumentValue) {}
    ZelString name;
    ZelString* value;
};

class XMLElement {
public:
    XMLElement(const char* name, int required);
    XMLElement(const char* name, int required, bool enabled);
    XMLElement(const XMLElement&) = delete;
    XMLElement& operator=(const XMLElement&) = delete;

    // True when any child has content; an element without content is only
    // written when it is required (as <name/>).
    virtual bool hasContent() const;
    virtual ~XMLElement();
    // Writes the element at the level (tabs when indent is set); a disabled
    // element writes nothing. False when the stream refused a line.
    virtual bool write(ZelText& stream, bool indent, int level);
    // Passes the call to every child.
    virtual void hook(int value);
    // Reads the children in tree order (the start tag and its attributes are
    // done already).
    virtual bool readContent(ZelText& stream, ZelString& pending);
    // Writes every child at level + 1.
    virtual bool writeContent(ZelText& stream, bool indent, int level);
    // Called on every element of the tree before a document is read.
    virtual void resetBeforeRead();

    // Reads the element whose start tag name has just been recognized;
    // pending holds the rest of that line.
    bool read(ZelText& stream, ZelString& pending);
    // Calls resetBeforeRead on this element and all its descendants.
    void resetTree();

    // Appends a child (not owned; null is ignored). A prefix of this element
    // is given to the child and all its descendants.
    void addChild(XMLElement* child);
    // Adds an attribute bound to a text (not owned); it is written when the
    // text is not empty and assigned when it is read.
    void addAttribute(const char* name, ZelString* value);
    // With a non-empty prefix: on this element (name becomes prefix:name)
    // and/or recursively on all descendants.
    void setPrefix(const char* prefix, bool self, bool children);

    const ZelString& getName() const { return m_name; }
    const ZelString& getPrefix() const { return m_prefix; }
    bool isRequired() const { return m_required != 0; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isTagless() const { return m_tagless; }
    // A tagless element has no tag of its own: its content is written at
    // its parent's level and read without tags.
    void setTagless(bool tagless) { m_tagless = tagless; }
    bool isInline() const { return m_inline; }
    const ZelList<XMLElement*>& getChildren() const { return m_children; }

    // What made the last read fail (empty after a good read).
    const ZelString& getReadError() const { return m_readError; }

protected:
    void setInline(bool isInline) { m_inline = isInline; }
    ZelXMLParser& parser() { return m_parser; }
    // Records the error (printf-style, at most 399 characters) and returns
    // false.
    bool failRead(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Takes over the error of a child whose read failed; returns false.
    bool failFrom(const XMLElement& child);
    // Passes over an unknown element whose start tag name was just read.
    bool skipUnknown(const ZelString& tag, ZelText& stream, ZelString& pending);

private:
    bool writeTabs(ZelText& stream, bool indent, int level);
    void assignAttributes(const ZelString& attributes);
    // Tries to read the child at node; steps node on when it is done with it.
    bool readChild(ZelList<XMLElement*>::Node*& node, ZelText& stream, ZelString& pending);

    bool m_enabled;
    bool m_tagless;
    bool m_inline;
    ZelString m_prefix;
    int m_required;
    ZelString m_scratch;
    ZelXMLParser m_parser;
    ZelString m_attributeText;
    ZelString m_tagSeen;
    ZelList<XMLElement*> m_children;
    ZelList<XMLArgument*> m_attributes;
    ZelString m_name;
    ZelString m_readError;
};

#endif
