// GlobalDataBaseFactory: the program's IDataBaseFactory. The start-up
// registers the database once, before other threads use it; every access
// handle then reaches that database:
//
//     GlobalDataBaseFactory::instance()->setDataBase(database);
//
// A program that registers none gets, at the first getDataBase, a
// StandAloneDataBase over the program's DataBaseTable and NV-RAM proxy, with
// the line "The built in StandAlone database is used.\n" on the print hook.
// Registration and lookup take no lock. Nothing is ever unregistered or
// deleted.
#ifndef ZELGENERAL_DATABASE_GLOBALDATABASEFACTORY_H
#define ZELGENERAL_DATABASE_GLOBALDATABASEFACTORY_H

#include <atomic>

#include "ZelGeneral/database/IDataBaseFactory.h"

class GlobalDataBaseFactory : public IDataBaseFactory {
public:
    // Created on first use under the singleton lock, never destroyed.
    static GlobalDataBaseFactory* instance();

    // Nothing registered.
    GlobalDataBaseFactory();
    GlobalDataBaseFactory(const GlobalDataBaseFactory&) = delete;
    GlobalDataBaseFactory& operator=(const GlobalDataBaseFactory&) = delete;

    ZelDataBase* getDataBase() override;
    // With one registered already: throws AssertNotNullFailure
    // ("GlobalDataBaseFactory::!m_pDataBase") and keeps the first.
    void setDataBase(ZelDataBase* database) override;
    bool hasDataBase() override;

private:
    std::atomic<ZelDataBase*> m_pDataBase;
};

#endif
