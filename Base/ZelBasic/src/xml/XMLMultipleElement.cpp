/*
 * Reads and writes a run of like elements through one item object, which select points at each
 * index in turn. Output and input share one order: header, items, ordinary children. The count is
 * an int that lives with the caller. A header is bound to the same int, whose value then says how
 * many items to read; without a header the items are counted as they come.
 */
#include "ZelBasic/xml/XMLMultipleElement.h"

#include "ZelBasic/DebugInfo.h"

namespace {
const char* const kXMLMultipleElementSource = "XMLMultipleElement.cpp";
}

XMLMultipleElementContainer::XMLMultipleElementContainer(const char* name, int required, XMLMultipleElement* item,
                                                         XMLMultipleElementContainer* header, int* count)
    : XMLElement(name, required), m_item(item), m_header(header), m_count(nullptr)
{
    if (m_item == nullptr) {
        DebugInfo::reportAssert(kXMLMultipleElementSource, 31);
    }
    setCount(count);
}

void XMLMultipleElementContainer::setCount(int* count)
{
    m_count = count;
    if (m_header != nullptr) {
        m_header->setCount(count);
    }
}

// Always true, so an enabled container without items is written with a start and an end tag, not
// left out.
bool XMLMultipleElementContainer::hasContent() const
{
    return true;
}

bool XMLMultipleElementContainer::writeContent(ZelText& stream, bool indent, int level)
{
    bool ok = true;
    if (m_header != nullptr) {
        ok = m_header->write(stream, indent, level + 1);
    }
    if (m_item != nullptr && m_count != nullptr) {
        for (int i = 0; i < *m_count; ++i) {
            m_item->select(i);
            ok = m_item->write(stream, indent, level + 1) && ok;
        }
    }
    return XMLElement::writeContent(stream, indent, level) && ok;
}

bool XMLMultipleElementContainer::readItem(int index, ZelText& stream, ZelString& pending)
{
    m_item->select(index);
    return m_item->read(stream, pending) || failFrom(*m_item);
}

bool XMLMultipleElementContainer::readContent(ZelText& stream, ZelString& pending)
{
    if (m_count == nullptr) {
        DebugInfo::reportAssert(kXMLMultipleElementSource, 51);
        return failRead("<%.60s>: no item count bound", getName().c_str());
    }
    if (m_item == nullptr) {
        return failRead("<%.60s>: no item element", getName().c_str());
    }
    if (m_header != nullptr) {
        if (!parser().readStartTag(m_header->getName(), stream, pending)) {
            return failRead("<%.60s>: header <%.60s> missing", getName().c_str(), m_header->getName().c_str());
        }
        if (!m_header->read(stream, pending)) {
            return failFrom(*m_header);
        }
        // The header shares m_count, so it must be read before this line; a count of 0 or less
        // reads no items.
        const int count = *m_count;
        for (int i = 0; i < count; ++i) {
            if (!parser().readStartTag(m_item->getName(), stream, pending)) {
                return failRead("<%.60s>: item %d of %d missing", getName().c_str(), i + 1, count);
            }
            if (!readItem(i, stream, pending)) {
                return false;
            }
        }
    } else if (m_item->isTagless()) {
        *m_count = 1;
        // There is no start tag to look for, so exactly one item is read, at index 0.
        if (!readItem(0, stream, pending)) {
            return false;
        }
    } else {
        int count = 0;
        while (parser().readStartTag(m_item->getName(), stream, pending)) {
            // Only items read in full are counted: a failure in the third leaves a count of 2.
            if (!readItem(count, stream, pending)) {
                *m_count = count;
                return false;
            }
            ++count;
        }
        *m_count = count;
    }
    // Ordinary children come after the items, and unknown elements behind them are skipped there.
    return XMLElement::readContent(stream, pending);
}

void XMLMultipleElementContainer::resetBeforeRead()
{
    if (m_item != nullptr) {
        m_item->resetTree();
    }
    if (m_header != nullptr) {
        m_header->resetTree();
    }
}
