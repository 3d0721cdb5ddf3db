#include "HelvikBase/PlayedModuleInfo.h"

PlayedModuleInfo::PlayedModuleInfo(zel::IModuleInfo& program, std::int32_t moduleNumber)
    : m_program(program),
      m_number(moduleNumber),
      m_type(program.getModuleTypeOf(moduleNumber)),
      m_index(program.getModuleIndexOf(moduleNumber))
{
}

ZelString PlayedModuleInfo::getModuleName(std::int32_t moduleNumber) const
{
    return m_program.getModuleName(moduleNumber);
}

std::int32_t PlayedModuleInfo::getNodeNumber(std::int32_t net, std::int32_t moduleNumber) const
{
    return m_program.getNodeNumber(net, moduleNumber);
}

std::int32_t PlayedModuleInfo::getModuleIndexOf(std::int32_t moduleNumber) const
{
    return m_program.getModuleIndexOf(moduleNumber);
}

ZelString PlayedModuleInfo::getFirstMapText(std::int32_t first, std::int32_t second) const
{
    return m_program.getFirstMapText(first, second);
}

std::int32_t PlayedModuleInfo::getModuleIndexOrZero() const { return isModuleType1Or6() ? 0 : m_index; }

ZelString PlayedModuleInfo::getOwnSecondText() const { return m_program.getSecondText(m_number); }

std::int32_t PlayedModuleInfo::getModuleNumberOf(std::int32_t moduleType, std::int32_t moduleIndex) const
{
    return m_program.getModuleNumberOf(moduleType, moduleIndex);
}

std::int32_t PlayedModuleInfo::getModuleTypeOf(std::int32_t moduleNumber) const
{
    return m_program.getModuleTypeOf(moduleNumber);
}

ZelString PlayedModuleInfo::getOwnText() const { return m_program.getModuleName(m_number); }

ZelString PlayedModuleInfo::getSecondText(std::int32_t moduleNumber) const
{
    return m_program.getSecondText(moduleNumber);
}

ZelString PlayedModuleInfo::getMainNetName() const { return m_program.getMainNetName(); }

ZelString PlayedModuleInfo::getNetName(std::int32_t moduleNumber) const { return m_program.getNetName(moduleNumber); }

ZelString PlayedModuleInfo::getCurrentNetName() const { return m_program.getMainNetName(); }

std::int32_t PlayedModuleInfo::getModuleNumberByName(const ZelString& name) const
{
    return m_program.getModuleNumberByName(name);
}

std::int32_t PlayedModuleInfo::getModuleNumberByNode(std::int32_t net, std::int32_t nodeNumber) const
{
    return m_program.getModuleNumberByNode(net, nodeNumber);
}

bool PlayedModuleInfo::getNodeNumbers(std::int32_t net, ZelMap<std::int32_t, std::int32_t>& map) const
{
    return m_program.getNodeNumbers(net, map);
}

ZelString PlayedModuleInfo::getSecondMapText(std::int32_t key) const { return m_program.getSecondMapText(key); }

void PlayedModuleInfo::setSecondMapText(std::int32_t key, const ZelString& text)
{
    m_program.setSecondMapText(key, text);
}

void PlayedModuleInfo::setFirstMapText(std::int32_t first, std::int32_t second, const ZelString& text)
{
    m_program.setFirstMapText(first, second, text);
}

bool PlayedModuleInfo::findFirstMapKeys(const ZelString& text, ZelList<std::int32_t>& keys) const
{
    return m_program.findFirstMapKeys(text, keys);
}

std::int32_t PlayedModuleInfo::getModuleNumberBySecondName(const ZelString& name) const
{
    return m_program.getModuleNumberBySecondName(name);
}
