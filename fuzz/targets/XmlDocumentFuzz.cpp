// An XML document read from a file into an element tree that uses every
// kind of element: strings, an enumeration, booleans, a date, attributes
// and a list of repeated elements.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "ZelBasic/ZelCStdFile.h"
#include "ZelBasic/ZelDateTime.h"
#include "ZelBasic/xml/XMLDocument.h"
#include "ZelBasic/xml/XMLMultipleElement.h"
#include "ZelBasic/xml/XMLSpecializedElement.h"

namespace {

struct Machine {
    ZelString id;
    ZelString serial;
    bool active = false;
};

class MachineElement : public XMLMultipleElement {
public:
    explicit MachineElement(std::vector<Machine>& machines)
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
        Machine& machine = m_machines[static_cast<std::size_t>(index)];
        m_id = machine.id;
        m_serial.setText(&machine.serial);
        m_active.setValue(&machine.active);
    }

private:
    std::vector<Machine>& m_machines;
    ZelString m_id;
    XMLStringElement m_serial;
    XMLBoolElement m_active;
};

struct OperatorFile {
    ZelString name;
    ZelString note;
    int level = -1;
    bool admin = false;
    ZelDateTime issued;
    int machineCount = 0;
    std::vector<Machine> machines;
    ZelVector<ZelString> levels{3};

    XMLElement root{"operators", 1};
    XMLElement op{"operator", 1};
    XMLStringElement nameElement{"name", &name, 1};
    XMLStringElement noteElement{"note", &note, 0, 40};
    XMLEnumElement levelElement{"level", &level, &levels, 1};
    XMLBoolElement adminElement{"admin", &admin, 0};
    XMLDateElement issuedElement{"issued", &issued, 0};
    MachineElement machine{machines};
    XMLMultipleElementContainer machineList{"machines", 1, &machine, nullptr, &machineCount};
    XMLDocument document{&root, 1};

    OperatorFile()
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    ZelCStdFile file(fuzz::writeScratchFile("document.xml", data, size).c_str());
    if (!file.open(ZelText::TextRead)) {
        return 0;
    }
    OperatorFile document;
    document.document.read(file);
    file.close();
    return 0;
}
