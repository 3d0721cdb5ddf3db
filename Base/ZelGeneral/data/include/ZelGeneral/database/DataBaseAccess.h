// DataBaseAccess: the handle through which code reads, writes and subscribes
// to database items. It holds the program's database (not owned) and
// forwards every call to it once, adding no checks, locks or retries;
// copies share the database.
//
//     DataBaseAccess db;
//     bool ok = false;
//     const std::int32_t count = db.getLong(DataBaseIdent(itemId, -1, 0), ok);
//     db.setFloat(DataBaseIdent(otherId, -1, 0), 0.5);
//
// Failed reads answer false or 0, refused writes change nothing (ZelDataBase.h).
#ifndef ZELGENERAL_DATABASE_DATABASEACCESS_H
#define ZELGENERAL_DATABASE_DATABASEACCESS_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/database/ZelDataBase.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class DataBaseAccess {
public:
    // The database of the GlobalDataBaseFactory; the built-in stand-alone
    // database when none was registered.
    DataBaseAccess();
    // The given database; null takes the factory's, as above.
    explicit DataBaseAccess(ZelDataBase* database);

    // The value, 0 or false when the read failed (ok false).
    std::int32_t getLong(const DataBaseIdent& key, bool& ok);
    std::uint16_t getWord(const DataBaseIdent& key, bool& ok);
    bool getBool(const DataBaseIdent& key, bool& ok);
    float getFloat(const DataBaseIdent& key, bool& ok);
    // Reads into out and answers it.
    ZelString& getString(const DataBaseIdent& key, bool& ok, ZelString& out);
    ZelStringUC& getStringUC(const DataBaseIdent& key, bool& ok, ZelStringUC& out);

    // The database's answer, with its error code.
    bool getBool(const DataBaseIdent& key, bool& out, int& error);
    bool getLong(const DataBaseIdent& key, std::int32_t& out, int& error);
    bool getWord(const DataBaseIdent& key, std::uint16_t& out, int& error);
    bool getDWord(const DataBaseIdent& key, std::uint32_t& out, int& error);
    bool getDouble(const DataBaseIdent& key, double& out, int& error);
    bool getStringUC(const DataBaseIdent& key, ZelStringUC& out, int& error);
    // out must hold the item's element count.
    bool getLongVector(const DataBaseIdent& key, ZelVector<std::int32_t>& out);
    bool getDWordVector(const DataBaseIdent& key, ZelVector<std::uint32_t>& out, int& error);

    void setLong(const DataBaseIdent& key, std::int32_t value);
    void setBool(const DataBaseIdent& key, bool value);
    void setWord(const DataBaseIdent& key, std::uint16_t value);
    void setDWord(const DataBaseIdent& key, std::uint32_t value);
    // Stored as the nearest float.
    void setFloat(const DataBaseIdent& key, const double& value);
    void setDouble(const DataBaseIdent& key, const double& value);
    void setString(const DataBaseIdent& key, const ZelString& text);
    void setStringUC(const DataBaseIdent& key, const ZelStringUC& text);
    void setLongVector(const DataBaseIdent& key, const ZelVector<std::int32_t>& values, bool checkLimits,
                       bool propagate);
    void setDWordVector(const DataBaseIdent& key, const ZelVector<std::uint32_t>& values, bool checkLimits,
                        bool propagate);

    void subscribe(const DataBaseIdent& key, const ProcessIdent& process, bool always, bool mail);
    void unsubscribe(const DataBaseIdent& key, const ProcessIdent& process, bool mail);

    std::int32_t getType(const DataBaseIdent& key);
    std::int32_t getNumberOfItems(const DataBaseIdent& key);
    bool isValid(const DataBaseIdent& key);

    void setModuleConnected(HwUnitNo unit, bool connected);

    // The database the handle works on (for the typed variables,
    // TypedDataBaseVariable.h).
    ZelDataBase* getDataBase() const { return m_pDataBase; }

private:
    ZelDataBase* m_pDataBase;
};

#endif
