// kalder::misc::KeptObjects: objects of any type that an assembly builds and
// that only the objects built on them use, owned together and destroyed in
// reverse order of keeping.
//
//     KeptObjects parts;
//     auto* sensor = parts.keep(new SensorAnalogHigh(...));
#ifndef MISC_KEPTOBJECTS_H
#define MISC_KEPTOBJECTS_H

#include <memory>
#include <vector>

namespace kalder::misc {

class KeptObjects {
public:
    KeptObjects() = default;
    ~KeptObjects()
    {
        while (!m_objects.empty()) {
            m_objects.pop_back();
        }
    }
    KeptObjects(const KeptObjects&) = delete;
    KeptObjects& operator=(const KeptObjects&) = delete;

    // Owns the object from now on and hands it back; it is deleted as the
    // type kept, which must be the type it was made as.
    template <class T>
    T* keep(T* object)
    {
        m_objects.emplace_back(object, [](void* p) { std::default_delete<T>()(static_cast<T*>(p)); });
        return object;
    }

private:
    std::vector<std::unique_ptr<void, void (*)(void*)>> m_objects;
};

} // namespace kalder::misc

#endif
