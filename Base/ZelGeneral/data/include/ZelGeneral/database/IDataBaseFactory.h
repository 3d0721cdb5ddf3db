// IDataBaseFactory: where code finds the program's one database.
#ifndef ZELGENERAL_DATABASE_IDATABASEFACTORY_H
#define ZELGENERAL_DATABASE_IDATABASEFACTORY_H

class ZelDataBase;

class IDataBaseFactory {
public:
    // The registered database; the built-in one when none was registered.
    virtual ZelDataBase* getDataBase() = 0;
    // Registers the database (not owned); a second registration throws.
    virtual void setDataBase(ZelDataBase* database) = 0;
    virtual bool hasDataBase() = 0;

protected:
    ~IDataBaseFactory() = default;
};

#endif
