// PlayedModuleInfo: the module information of a module that this program
// plays beside being itself (the simulator playing display module 10). It
// answers the played module's number, type and index, and everything that
// depends on them (its name and description, its net); every other question
// goes to the program's own module information:
//
//     PlayedModuleInfo display(*ModuleInfoProvider::instance()->getModuleInfo(), 10);
//     display.getModuleType();          // 1
//     display.getNodeNumber(0, 10);     // 112, as the program answers
//
// It is never installed as the program's module information. Read-only
// after construction.
#ifndef HELVIKBASE_PLAYEDMODULEINFO_H
#define HELVIKBASE_PLAYEDMODULEINFO_H

#include <cstdint>

#include "ZelBasic/IModuleInfo.h"
#include "ZelBasic/ModuleNumbers.h"

class PlayedModuleInfo : public zel::IModuleInfo {
public:
    // The module number must be one the program's module information knows.
    PlayedModuleInfo(zel::IModuleInfo& program, std::int32_t moduleNumber);

    ZelString getModuleName(std::int32_t moduleNumber) const override;
    std::int32_t getModuleType() const override { return m_type; }
    std::int32_t getModuleIndex() const override { return m_index; }
    std::int32_t getNodeNumber(std::int32_t net, std::int32_t moduleNumber) const override;
    std::int32_t getModuleNumber() const override { return m_number; }
    std::int32_t getModuleIndexOf(std::int32_t moduleNumber) const override;
    ZelString getFirstMapText(std::int32_t first, std::int32_t second) const override;
    // 0 on a display or the CCI, else the index.
    std::int32_t getModuleIndexOrZero() const override;
    bool isModuleType1Or6() const override { return controlunit::isDisplayOrCciType(m_type); }
    ZelString getOwnSecondText() const override;
    std::int32_t getModuleNumberOf(std::int32_t moduleType, std::int32_t moduleIndex) const override;
    std::int32_t getModuleTypeOf(std::int32_t moduleNumber) const override;
    ZelString getOwnText() const override;
    ZelString getSecondText(std::int32_t moduleNumber) const override;
    ZelString getMainNetName() const override;
    ZelString getNetName(std::int32_t moduleNumber) const override;
    // The played module sits on the central net.
    ZelString getCurrentNetName() const override;
    std::int32_t getModuleNumberByName(const ZelString& name) const override;
    std::int32_t getModuleNumberByNode(std::int32_t net, std::int32_t nodeNumber) const override;
    bool getNodeNumbers(std::int32_t net, ZelMap<std::int32_t, std::int32_t>& map) const override;
    ZelString getSecondMapText(std::int32_t key) const override;
    void setSecondMapText(std::int32_t key, const ZelString& text) override;
    void setFirstMapText(std::int32_t first, std::int32_t second, const ZelString& text) override;
    bool findFirstMapKeys(const ZelString& text, ZelList<std::int32_t>& keys) const override;
    std::int32_t getModuleNumberBySecondName(const ZelString& name) const override;

private:
    zel::IModuleInfo& m_program;
    const std::int32_t m_number;
    const std::int32_t m_type;
    const std::int32_t m_index;
};

#endif
