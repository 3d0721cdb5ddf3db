/*
 * Passes each upload message to the registered listeners in the order they were added, ignoring
 * null and repeated additions.
 */
#include "HelvikFbd/FbdUploadSubject.h"

#include <algorithm>

namespace helvikfbd {

FbdUploadSubject::FbdUploadSubject()
{
    m_listeners.reserve(1);
}

void FbdUploadSubject::add(IFbdUploadListener* listener)
{
    if (listener == nullptr || std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end()) {
        return;
    }
    m_listeners.push_back(listener);
}

void FbdUploadSubject::remove(IFbdUploadListener* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void FbdUploadSubject::notify(const FbdUploadMessage& message) const
{
    // A listener must not add or remove listeners from inside its callback, since that would
    // invalidate this loop's iterators.
    for (IFbdUploadListener* listener : m_listeners) {
        listener->uploadMessage(message);
    }
}

} // namespace helvikfbd
