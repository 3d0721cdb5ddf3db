// ModuleInfo: the common base of the concrete module informations of the
// programs. It keeps the node's module type, number and index, the CAN
// node lists of the two nets (module number and node number, in the order
// added) and two text maps, and installs itself as the node's module
// information, so that getModuleInfo answers it from then on.
//
//     class BaseModuleInfo : public ModuleInfo {
//         BaseModuleInfo() { setModule(type, number, index); addNode(0, 30, 8); ... }
//         ...the operations ModuleInfo leaves to the program...
//     };
#ifndef ZELBASIC_MODULEINFO_H
#define ZELBASIC_MODULEINFO_H

#include <cstdint>

#include "ZelBasic/IModuleInfo.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMapRL.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelVector.h"

class ModuleInfo : public zel::IModuleInfo {
public:
    // One entry of a net's node list.
    struct CanPrioData {
        std::int32_t moduleNumber = 0;
        std::int32_t nodeNumber = 0;
        bool operator==(const CanPrioData& other) const
        {
            return moduleNumber == other.moduleNumber && nodeNumber == other.nodeNumber;
        }
    };

    static constexpr std::int32_t kNets = 2;

    // Registers this object as the program's module information. When one
    // is registered already, that is a failed check and this one is not
    // registered.
    ModuleInfo();
    // The registered module information unregisters itself, so that
    // getModuleInfo never answers a destroyed object.
    ~ModuleInfo() override;
    ModuleInfo(const ModuleInfo&) = delete;
    ModuleInfo& operator=(const ModuleInfo&) = delete;

    void setModule(std::int32_t type, std::int32_t number, std::int32_t index);

    std::int32_t getModuleType() const override { return m_moduleType; }
    std::int32_t getModuleIndex() const override { return m_moduleIndex; }
    std::int32_t getModuleNumber() const override { return m_moduleNumber; }
    // The node of the first entry of the module on net 0 or 1; a module
    // without one is a failed check and answers 0.
    std::int32_t getNodeNumber(std::int32_t net, std::int32_t moduleNumber) const override;
    // The module of the first entry with the node on net 0 or 1; none is a
    // failed check and answers -1.
    std::int32_t getModuleNumberByNode(std::int32_t net, std::int32_t nodeNumber) const override;
    // Sizes the map for the net's list and enters every (module, node); true
    // when the list had an entry.
    bool getNodeNumbers(std::int32_t net, ZelMap<std::int32_t, std::int32_t>& map) const override;
    // getSecondText of the own module number.
    ZelString getOwnSecondText() const override;

    // Whether this object is the registered module information.
    bool isRegistered() const;

protected:
    // Appends an entry to the node list of net 0 or 1 (another net is a
    // failed check).
    void addNode(std::int32_t net, std::int32_t moduleNumber, std::int32_t nodeNumber);

    // The first and the second text map, filled and read by the program's
    // module information.
    ZelMapRL<std::int32_t, ZelString> m_firstTextMap;
    ZelMapRL<std::int32_t, ZelString> m_secondTextMap;

private:
    std::int32_t m_moduleNumber;
    std::int32_t m_moduleType;
    std::int32_t m_moduleIndex;
    ZelVector<ZelList<CanPrioData>> m_nodeLists;
};

// The node's module information: the registered one, else the default one
// (module type 0, index -1, number -1, no nodes, empty texts).
zel::IModuleInfo* getModuleInfo();

#endif
