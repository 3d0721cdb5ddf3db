// XMLCheckSumProxy: asks the XML checksum remote object (-2) of another
// module to check one of its XML files. Replies arrive on the thread of
// this module's proxy aid process; verify waits for them. The mutex
// "XMLCheckSumProxy" keeps one request at a time on the proxy's request and
// reply objects. The program makes one at start-up (instance), after the
// remote object.
//
//     std::int32_t result = 0;
//     if (XMLCheckSumProxy::instance()->verify(moduleNumber, "CRC", false, file, 2000, result)) { ... }
#ifndef ZELGENERAL_XML_XMLCHECKSUMPROXY_H
#define ZELGENERAL_XML_XMLCHECKSUMPROXY_H

#include <cstdint>

#include "Hw/ZelMutex.h"
#include "ZelGeneral/remote/ProxyObject.h"
#include "ZelGeneral/xml/XMLCheckSumObjects.h"

class XMLCheckSumProxy : public ProxyObject {
public:
    static constexpr std::int32_t kObjectId = -2;

    // The program's proxy, created on first use under the singleton lock.
    static XMLCheckSumProxy* instance();

    XMLCheckSumProxy();
    ~XMLCheckSumProxy() override;

    // Has the module with that number check the file's self-checksum; true
    // with the result code of XmlFileCheckSum::verify when the answer came
    // within the time-out (the send and the wait have it each).
    bool verify(std::int32_t moduleNumber, const ZelString& elementName, bool decimal, const ZelFileInfo& file,
                std::uint32_t milliseconds, std::int32_t& result);

private:
    XMLCheckSumRequest m_request;
    XMLCheckSumReply m_reply;
    ZelMutex m_mutex;
};

#endif
