// MouseActionListenerList: the process-wide list of pointer listeners that
// the window thread notifies. Guarded by its own mutex; a listener must not
// call add from inside onMouseAction.
#ifndef GFX_MOUSEACTIONLISTENERLIST_H
#define GFX_MOUSEACTIONLISTENERLIST_H

#include <mutex>
#include <vector>

#include "Gfx/IMouseActionListener.h"

class MouseActionListenerList {
public:
    static MouseActionListenerList& instance();

    // Adds the listener unless it is in the list already (then false).
    bool add(IMouseActionListener* listener);
    // Removes the listener (a listener that goes away before the program).
    void remove(IMouseActionListener* listener);
    // Calls every listener in the order they were added, under the mutex.
    void notify(int x, int y, int action);

private:
    std::mutex m_mutex;
    std::vector<IMouseActionListener*> m_listeners;
};

#endif
