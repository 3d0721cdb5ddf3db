// XMLCheckSumRemote: the XML checksum check offered to the other modules as
// remote object -2. For a request with command 1 it checks the named file's
// self-checksum (XmlFileCheckSum with the request's element name and
// decimal flag) and answers the result code; any other command is a failed
// check and the reply keeps the previous result. Runs on the thread of the
// module's remote aid process, one request after the other. The program
// makes one at start-up (instance), before the proxy.
#ifndef ZELGENERAL_XML_XMLCHECKSUMREMOTE_H
#define ZELGENERAL_XML_XMLCHECKSUMREMOTE_H

#include <cstdint>

#include "ZelGeneral/remote/RemoteObject.h"
#include "ZelGeneral/xml/XMLCheckSumObjects.h"

class XMLCheckSumRemote : public RemoteObject {
public:
    static constexpr std::int32_t kObjectId = -2;

    // The program's remote object, created on first use under the singleton
    // lock.
    static XMLCheckSumRemote* instance();

    XMLCheckSumRemote();
    ~XMLCheckSumRemote() override;

    void execute() override;

    const XMLCheckSumRequest& getRequest() const { return m_request; }
    const XMLCheckSumReply& getReply() const { return m_reply; }

private:
    XMLCheckSumRequest m_request;
    XMLCheckSumReply m_reply;
};

#endif
