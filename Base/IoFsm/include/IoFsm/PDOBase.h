// PDOBase: one payload of a module's CAN messages. serialize packs
// (toBuffer) or unpacks the payload and answers the bytes used, 0 when it
// refuses.
#ifndef IOFSM_PDOBASE_H
#define IOFSM_PDOBASE_H

class PDOBase {
public:
    virtual ~PDOBase();
    virtual long serialize(unsigned char* buffer, long length, bool toBuffer) = 0;
};

#endif
