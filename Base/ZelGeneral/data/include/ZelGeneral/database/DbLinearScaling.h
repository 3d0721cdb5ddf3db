// DbLinearScaling: the IDbLinearScaling of the program's database. The kind
// of the target decides the write: long (truncated toward zero; beyond the
// 32-bit range the smallest long), float, word (truncated, low 16 bits),
// dword (truncated, low 32 bits) or double; bools, texts and unknown ids are
// never written. The value is not clamped: the database's limits apply.
// Without setIdent (or for an id the table does not know) nothing is
// written.
#ifndef ZELGENERAL_DATABASE_DBLINEARSCALING_H
#define ZELGENERAL_DATABASE_DBLINEARSCALING_H

#include <cstdint>

#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/database/IDataBaseTable.h"
#include "ZelGeneral/database/IDbLinearScaling.h"
#include "ZelGeneral/database/ZelDataBase.h"

class DbLinearScaling : public IDbLinearScaling {
public:
    // Over the table and the database (neither owned); null takes the
    // program's DataBaseTable, or the database of the GlobalDataBaseFactory
    // at each write. Key (-1, -3, 0), factor 1, offsets 0, kind -1.
    explicit DbLinearScaling(IDataBaseTable* table = nullptr, ZelDataBase* database = nullptr);
    virtual ~DbLinearScaling();

    void setIdent(const DataBaseIdent& key) override;
    void write(double input) override;
    // The range must not be empty; the table reports an unknown id.
    void setRange(double inputLow, double inputHigh, double inputOffset) override;

private:
    IDataBaseTable& table();

    DataBaseIdent m_ident;
    double m_factor;
    double m_offset;
    double m_inputOffset;
    std::int32_t m_type;
    IDataBaseTable* m_pTable;
    ZelDataBase* m_pDataBase;
};

#endif
