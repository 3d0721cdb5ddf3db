/*
 * Keeps one process-wide list of mouse listeners, without duplicates, and calls them in the order
 * they were added.
 */
#include "Gfx/MouseActionListenerList.h"

#include <algorithm>

MouseActionListenerList& MouseActionListenerList::instance()
{
    static MouseActionListenerList s_list;
    return s_list;
}

bool MouseActionListenerList::add(IMouseActionListener* listener)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end()) {
        return false;
    }
    m_listeners.push_back(listener);
    return true;
}

void MouseActionListenerList::remove(IMouseActionListener* listener)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void MouseActionListenerList::notify(int x, int y, int action)
{
    // The lock is held during the calls and is not recursive, so a listener must not add or remove
    // listeners from within onMouseAction.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (IMouseActionListener* listener : m_listeners) {
        listener->onMouseAction(x, y, action);
    }
}
