// Observer and Observable: the change notification of simulated items and
// control variables.
//
//     item.addObserver(&model);      // model.update(item) after each change
//     item.setChanged();
//     item.notifyObservers();        // on the thread that changed the item
//
// The observer list and the notification share the mutex "Observable", so
// observers run one at a time, in registration order, under it; an observer
// must not notify the same observable again. setChanged takes no lock.
#ifndef HELVIKBASE_OBSERVER_H
#define HELVIKBASE_OBSERVER_H

#include <atomic>

#include "Hw/ZelMutex.h"
#include "ZelBasic/ZelList.h"

class Observable;

class Observer {
public:
    virtual ~Observer() = default;
    virtual void update(Observable& observable) = 0;
    // Calls update.
    virtual void notify(Observable& observable) { update(observable); }
};

class Observable {
public:
    Observable();
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    // Appends the observer (a second entry of the same one is kept).
    void addObserver(Observer* observer);
    // Removes the first entry of the observer; nothing when absent.
    void deleteObserver(Observer* observer);
    void setChanged() { m_changed = true; }
    bool hasChanged() const { return m_changed; }
    // When changed: notify of every observer in order, then not changed.
    void notifyObservers();

protected:
    ~Observable();

private:
    ZelMutex m_mutex;
    ZelList<Observer*> m_observers;
    std::atomic<bool> m_changed;
};

#endif
