// Repeated lists in the XML element tree.
//
// XMLMultipleElement stands for one item of a list; its owner implements
// select to point the element's bound variables at the item of that index.
//
// XMLMultipleElementContainer holds the item element, an optional header
// element and a pointer to the item count. Writing: the header, then the
// item element once per item (select(i) before each), then the container's
// own children. Reading: with a header, the header comes first and sets the
// count, and exactly that many items must follow; without a header, items
// are read as long as the next start tag is the item's, and the count becomes
// the number read (a tagless item is read exactly once).
#ifndef ZELBASIC_XML_XMLMULTIPLEELEMENT_H
#define ZELBASIC_XML_XMLMULTIPLEELEMENT_H

#include "ZelBasic/xml/XMLElement.h"

class XMLMultipleElement : public XMLElement {
public:
    using XMLElement::XMLElement;

    // Binds the element's variables to the item of that index.
    virtual void select(int index) = 0;
};

class XMLMultipleElementContainer : public XMLElement {
public:
    // A null item is a failed check (source XMLMultipleElement.cpp); such a
    // container writes and reads no items. Item and header are not owned.
    XMLMultipleElementContainer(const char* name, int required, XMLMultipleElement* item,
                                XMLMultipleElementContainer* header = nullptr, int* count = nullptr);

    // Always.
    bool hasContent() const override;
    bool readContent(ZelText& stream, ZelString& pending) override;
    bool writeContent(ZelText& stream, bool indent, int level) override;
    // Also resets the item and header trees.
    void resetBeforeRead() override;
    // Stores the count pointer and hands it to the header.
    virtual void setCount(int* count);

    int* getCount() const { return m_count; }

private:
    bool readItem(int index, ZelText& stream, ZelString& pending);

    XMLMultipleElement* m_item;
    XMLMultipleElementContainer* m_header;
    int* m_count;
};

#endif
