// DataBaseVariable: the binding through which a datapoint works on a
// database item instance directly, filled by ZelDataBase::getVariable: the
// element count, the instance of the requested unit, for a mirrored item the
// instances of the other units (ended by a null entry), and the database's
// item mutex, to be held while the instances are used.
#ifndef ZELGENERAL_DATABASE_DATABASEVARIABLE_H
#define ZELGENERAL_DATABASE_DATABASEVARIABLE_H

#include <cstdint>

class IDbItem;
class ZelMutexBase;

class DataBaseVariable {
public:
    // Room for the other instances and their null end.
    static constexpr std::int32_t kOtherSlots = 9;

    // Everything empty.
    DataBaseVariable();

    // Clears the other instances. Pointers are not owned.
    void set(std::int32_t numberOfItems, IDbItem* item, ZelMutexBase* mutex);
    // Appends an instance of another unit; when the slots before the null
    // end are used up: failed check, false.
    bool addOtherInstance(IDbItem* item);

    std::int32_t getNumberOfItems() const { return m_numberOfItems; }
    IDbItem* getItem() const { return m_item; }
    // The i-th other instance; null at the end and beyond.
    IDbItem* getOtherInstance(std::int32_t i) const;
    ZelMutexBase* getMutex() const { return m_mutex; }

private:
    std::int32_t m_numberOfItems;
    IDbItem* m_item;
    IDbItem* m_others[kOtherSlots];
    ZelMutexBase* m_mutex;
};

#endif
