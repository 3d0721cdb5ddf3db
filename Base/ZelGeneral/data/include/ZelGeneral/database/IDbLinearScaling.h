// IDbLinearScaling: writes a number into a database item after mapping an
// input range onto the item's own range (its minValue and maxValue in the
// table), as a progress indicator:
//
//     scaling->setIdent(DataBaseIdent(progressItemId, -1, 0));
//     scaling->setRange(0, fileCount, 0);
//     scaling->write(filesCopied);
#ifndef ZELGENERAL_DATABASE_IDBLINEARSCALING_H
#define ZELGENERAL_DATABASE_IDBLINEARSCALING_H

struct DataBaseIdent;

class IDbLinearScaling {
public:
    // The target element; its value kind comes from the table.
    virtual void setIdent(const DataBaseIdent& key) = 0;
    // Writes (input + inputOffset) x factor + the item's minValue.
    virtual void write(double input) = 0;
    // inputLow..inputHigh onto the item's minValue..maxValue.
    virtual void setRange(double inputLow, double inputHigh, double inputOffset) = 0;

protected:
    ~IDbLinearScaling() = default;
};

#endif
