// IPressureValveCharacteristic: the torque valve's output current (0 to
// 1500) that gives a wanted drive pressure; IPressureValvePressureCurrentTable
// is one kept as a table, usable once valid.
#ifndef HYDDRIVE_IPRESSUREVALVECHARACTERISTIC_H
#define HYDDRIVE_IPRESSUREVALVECHARACTERISTIC_H

class IPressureValveCharacteristic {
public:
    virtual ~IPressureValveCharacteristic() = default;
    virtual double getCurrent(double pressure) = 0;
};

class IPressureValvePressureCurrentTable : public IPressureValveCharacteristic {
public:
    virtual bool isValid() const = 0;
};

#endif
