// helvikfbd::FbdUploadSubject: the listeners of an engine's upload
// messages, in registration order. A listener is added once (a second add
// is ignored) and is not owned.
#ifndef HELVIKFBD_FBDUPLOADSUBJECT_H
#define HELVIKFBD_FBDUPLOADSUBJECT_H

#include "HelvikFbd/FbdFormats.h"
#include "HelvikFbd/FbdMemory.h"

namespace helvikfbd {

class IFbdUploadListener {
public:
    // The 19-byte message; called on the engine's thread.
    virtual void uploadMessage(const FbdUploadMessage& message) = 0;

protected:
    ~IFbdUploadListener() = default;
};

class FbdUploadSubject {
public:
    FbdUploadSubject();
    FbdUploadSubject(const FbdUploadSubject&) = delete;
    FbdUploadSubject& operator=(const FbdUploadSubject&) = delete;

    void add(IFbdUploadListener* listener);
    void remove(IFbdUploadListener* listener);
    void notify(const FbdUploadMessage& message) const;

private:
    FbdList<IFbdUploadListener*> m_listeners;
};

} // namespace helvikfbd

#endif
