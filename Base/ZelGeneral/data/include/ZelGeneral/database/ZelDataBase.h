// ZelDataBase: the parameter database as all code sees it. Its operations
// keep this order in every implementation (the global database and the
// stand-alone database); code reaches the program's one database through its
// access handle and never names the implementation.
//
//     const DataBaseIdent key(itemId, -1, 0);
//     int error = 0;
//     std::int32_t value = 0;
//     if (db->getLong(value, key, error)) { ... }
//     db->setLong(value + 1, key);
//
// Set operations return nothing: a refused write (unknown id, wrong kind,
// bad index, no write access) is a failed check and leaves the item as it
// was. Get operations answer false with a DataBaseReadError in error. Text
// operations always work on element 0 and do not look at the key's index;
// vector operations need a vector of exactly the item's element count.
// Attribute queries answer -1 or 0 for an unknown id. Nothing throws after
// construction.
#ifndef ZELGENERAL_DATABASE_ZELDATABASE_H
#define ZELGENERAL_DATABASE_ZELDATABASE_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/database/DataBaseReadError.h"
#include "ZelGeneral/database/DataBaseVariable.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class ZelDataBaseImage;

// The number of a hardware unit: a boom unit 0..3.
typedef std::int32_t HwUnitNo;

class ZelDataBase {
public:
    // Binds out to the instance of unit (-1: the own index) when the item
    // exists with that kind; writable tells whether the own module may
    // write it.
    virtual bool getVariable(DataBaseVariable& out, std::int32_t id, std::int32_t unit, std::int32_t kind,
                             bool& writable) = 0;
    // Marks the module's unit not connected, unless the module is alive.
    virtual void disconnectModule(std::int32_t moduleNumber) = 0;
    // The text log of the database messages received.
    virtual void setCanLogging(bool on) = 0;
    // The process gets a DbStatusMail whenever a unit connects or
    // disconnects.
    virtual void addModuleListener(ProcessIdent process) = 0;
    virtual void setModuleConnected(HwUnitNo unit, bool connected) = 0;

    virtual void setDWordVector(const ZelVector<std::uint32_t>& values, const DataBaseIdent& key, bool checkLimits,
                                bool propagate) = 0;
    virtual void setDoubleVector(const ZelVector<double>& values, const DataBaseIdent& key, bool checkLimits,
                                 bool propagate) = 0;
    virtual void setFloat(float value, const DataBaseIdent& key) = 0;
    virtual void setDWord(std::uint32_t value, const DataBaseIdent& key) = 0;
    virtual void setString(const ZelString& text, const DataBaseIdent& key) = 0;
    virtual void setStringUC(const ZelStringUC& text, const DataBaseIdent& key) = 0;
    virtual void setLongVector(const ZelVector<std::int32_t>& values, const DataBaseIdent& key, bool checkLimits,
                               bool propagate) = 0;
    virtual void setFloatVector(const ZelVector<float>& values, const DataBaseIdent& key, bool checkLimits,
                                bool propagate) = 0;
    // Bools have no limits.
    virtual void setBoolVector(const ZelVector<bool>& values, const DataBaseIdent& key, bool propagate) = 0;
    virtual void setWordVector(const ZelVector<std::uint16_t>& values, const DataBaseIdent& key, bool checkLimits,
                               bool propagate) = 0;
    virtual void setWord(std::uint16_t value, const DataBaseIdent& key) = 0;
    virtual void setDouble(const double& value, const DataBaseIdent& key) = 0;
    virtual void setLong(std::int32_t value, const DataBaseIdent& key) = 0;
    virtual void setBool(bool value, const DataBaseIdent& key) = 0;

    virtual bool getDoubleVector(ZelVector<double>& out, const DataBaseIdent& key, int& error) = 0;
    virtual bool getDWordVector(ZelVector<std::uint32_t>& out, const DataBaseIdent& key, int& error) = 0;
    virtual bool getDWord(std::uint32_t& out, const DataBaseIdent& key, int& error) = 0;
    virtual bool getFloat(float& out, const DataBaseIdent& key, int& error) = 0;
    virtual bool getString(ZelString& out, const DataBaseIdent& key, int& error) = 0;
    virtual bool getStringUC(ZelStringUC& out, const DataBaseIdent& key, int& error) = 0;
    virtual bool getLongVector(ZelVector<std::int32_t>& out, const DataBaseIdent& key, int& error) = 0;
    virtual bool getFloatVector(ZelVector<float>& out, const DataBaseIdent& key, int& error) = 0;
    virtual bool getBoolVector(ZelVector<bool>& out, const DataBaseIdent& key, int& error) = 0;
    virtual bool getWordVector(ZelVector<std::uint16_t>& out, const DataBaseIdent& key, int& error) = 0;
    virtual bool getWord(std::uint16_t& out, const DataBaseIdent& key, int& error) = 0;
    virtual bool getDouble(double& out, const DataBaseIdent& key, int& error) = 0;
    virtual bool getLong(std::int32_t& out, const DataBaseIdent& key, int& error) = 0;
    virtual bool getBool(bool& out, const DataBaseIdent& key, int& error) = 0;

    // Change mails (DbParamOrder) of the element for the process; always asks
    // for a mail on every write, changed or not, mail for mails at all.
    virtual void subscribe(const ProcessIdent& process, const DataBaseIdent& key, bool always, bool mail) = 0;
    virtual void unsubscribe(const ProcessIdent& process, const DataBaseIdent& key, bool mail) = 0;

    // Whether the own module type may write the item (isSettable: the same).
    virtual bool isWritable(const DataBaseIdent& key) = 0;
    virtual bool isSettable(const DataBaseIdent& key) = 0;
    // The id exists and the index is valid: 0 for texts, below the element
    // count otherwise; the key's unit holds a reachable copy of the item.
    virtual bool isValid(const DataBaseIdent& key) = 0;
    virtual std::int32_t getNumberOfItems(const DataBaseIdent& key) = 0;
    // The value kind; -1 for an unknown id.
    virtual std::int32_t getType(const DataBaseIdent& key) = 0;
    // The module type that owns the item; -1 for an unknown id.
    virtual std::int32_t getStoragePlace(const DataBaseIdent& key) = 0;

    // Copies every NV-RAM element into the image, or back into the items.
    virtual bool saveImage(ZelDataBaseImage& image) = 0;
    virtual bool loadImage(ZelDataBaseImage& image) = 0;
    virtual bool isUp() = 0;
    // Milliseconds since the element was last written, changed or not; 0
    // when there is no such element.
    virtual std::uint32_t getTimeSinceChange(const DataBaseIdent& key) = 0;
    // The retry budget of reads (default 100).
    virtual void setReadRetries(std::int32_t count) = 0;
    // The pause after each element loadImage writes (default 5 ms).
    virtual void setLoadPause(std::int32_t milliseconds) = 0;
    // loadImage writes whole vectors at once (default off).
    virtual void setBlockLoad(bool on) = 0;

    virtual ~ZelDataBase() = default;
};

// The name of the database interface in the datapoint layer.
typedef ZelDataBase IZelDataBase;

#endif
