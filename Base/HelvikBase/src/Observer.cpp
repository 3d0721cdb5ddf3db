#include "HelvikBase/Observer.h"

#include <mutex>

Observable::Observable() : m_mutex("Observable"), m_observers(), m_changed(false) {}

Observable::~Observable() = default;

void Observable::addObserver(Observer* observer)
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    m_observers.addTail(observer);
}

void Observable::deleteObserver(Observer* observer)
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    ZelList<Observer*>::Position position = nullptr;
    if (m_observers.find(observer, position)) {
        m_observers.removeAt(position);
    }
}

void Observable::notifyObservers()
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    if (m_changed) {
        for (Observer* observer : m_observers) {
            observer->notify(*this);
        }
        m_changed = false;
    }
}
