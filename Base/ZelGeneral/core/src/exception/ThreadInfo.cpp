#include "ZelGeneral/exception/ThreadInfo.h"

namespace zel::exception {

ZelString ThreadInfo::toText() const
{
    ZelString text;
    text.format("PId=%d HwU=%d Inst=%d", static_cast<int>(m_ident.getProcessId()),
                static_cast<int>(m_ident.getModuleIndex()), static_cast<int>(m_ident.getInstance()));
    return text;
}

} // namespace zel::exception
