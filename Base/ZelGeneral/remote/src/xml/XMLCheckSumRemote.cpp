#include "ZelGeneral/xml/XMLCheckSumRemote.h"

#include <string>

#include "Hw/file_shell.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"
#include "ZelBasic/xml/XmlFileCheckSum.h"

XMLCheckSumRemote* XMLCheckSumRemote::instance()
{
    return Singleton<XMLCheckSumRemote>::getInstance();
}

XMLCheckSumRemote::XMLCheckSumRemote() : RemoteObject(kObjectId, &m_request, &m_reply) {}

XMLCheckSumRemote::~XMLCheckSumRemote()
{
    withdraw();
}

void XMLCheckSumRemote::execute()
{
    if (m_request.getCommand() != XMLCheckSumRequest::kCheckFile) {
        DebugInfo::reportAssert("XMLCheckSumProxy", 97);
        return;
    }
    XmlFileCheckSum check(m_request.getElementName(), m_request.isDecimal());
    // The checker opens the file itself: it gets the name the file system
    // knows, not the framework's backslash name.
    const ZelString path = m_request.getFile().getFullPath(false);
    const std::string native = path.isEmpty() ? std::string() : FSH_getNativePath(path.c_str());
    m_reply.setResult(check.verify(native.c_str()));
}
