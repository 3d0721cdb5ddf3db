// An operator file read and written as an XML document, for the document's
// tests and its fuzz target.
#ifndef ZELBASICTEST_OPERATORDOCUMENT_H
#define ZELBASICTEST_OPERATORDOCUMENT_H

#include <cstddef>
#include <vector>

#include "ZelBasic/ZelDateTime.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelText.h"
#include "ZelBasic/ZelVector.h"
#include "ZelBasic/xml/XMLDocument.h"
#include "ZelBasic/xml/XMLMultipleElement.h"
#include "ZelBasic/xml/XMLSpecializedElement.h"

namespace xmltest {

struct MachineRecord {
    ZelString id;
    ZelString serial;
    bool active = false;
};

// One <machine> of the list, bound to the selected entry of a vector.
class MachineElement : public XMLMultipleElement {
public:
    explicit MachineElement(std::vector<MachineRecord>& machines)
        : XMLMultipleElement("machine", 1), m_machines(machines), m_serial("serial", nullptr, 0),
          m_active("active", nullptr, 1, true)
    {
        addAttribute("id", &m_id);
        addChild(&m_serial);
        addChild(&m_active);
    }
    void select(int index) override
    {
        if (index >= static_cast<int>(m_machines.size())) {
            m_machines.resize(static_cast<std::size_t>(index) + 1);
        }
        MachineRecord& machine = m_machines[static_cast<std::size_t>(index)];
        m_selected = &machine;
        m_id = machine.id;
        m_serial.setText(&machine.serial);
        m_active.setValue(&machine.active);
    }
    // The attribute text is bound to a scratch copy; hand it over after a read.
    void keepId() { m_selected->id = m_id; }

private:
    std::vector<MachineRecord>& m_machines;
    MachineRecord* m_selected = nullptr;
    ZelString m_id;
    XMLStringElement m_serial;
    XMLBoolElement m_active;
};

// Copies the id attribute into the machine after each item is read.
class MachineElementWithId : public MachineElement {
public:
    using MachineElement::MachineElement;
    bool readContent(ZelText& stream, ZelString& pending) override
    {
        keepId();
        return MachineElement::readContent(stream, pending);
    }
};

// An operator file: the operator, its level and its machines, in an element
// tree that uses every kind of element: strings (the note at most
// noteMaxLength characters), an enumeration, booleans, a date, attributes
// and a list of repeated elements.
struct OperatorDocument {
    ZelString name;
    ZelString note;
    int level = -1;
    bool admin = false;
    ZelDateTime issued;
    int machineCount = 0;
    std::vector<MachineRecord> machines;
    ZelVector<ZelString> levels{3};

    XMLElement root{"operators", 1};
    XMLElement op{"operator", 1};
    XMLStringElement nameElement{"name", &name, 1};
    XMLStringElement noteElement;
    XMLEnumElement levelElement{"level", &level, &levels, 1};
    XMLBoolElement adminElement{"admin", &admin, 0};
    XMLDateElement issuedElement{"issued", &issued, 0};
    MachineElementWithId machine{machines};
    XMLMultipleElementContainer machineList{"machines", 1, &machine, nullptr, &machineCount};
    XMLDocument document{&root, 1};

    explicit OperatorDocument(int noteMaxLength = XMLStringElement::kDefaultMaxLength)
        : noteElement("note", &note, 0, noteMaxLength)
    {
        levels[0] = "operator";
        levels[1] = "service";
        levels[2] = "factory";
        root.addChild(&op);
        op.addChild(&nameElement);
        op.addChild(&noteElement);
        op.addChild(&levelElement);
        op.addChild(&adminElement);
        op.addChild(&issuedElement);
        op.addChild(&machineList);
    }
};

} // namespace xmltest

#endif
