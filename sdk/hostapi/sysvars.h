// System variables and result buffers.
#pragma once
#include "hostapi/host_api.h"
#include "hostapi/lisp.h"

#define RTNONE 5000
#define RTREAL 5001
#define RTPOINT 5002
#define RTSHORT 5003
#define RTANG 5004
#define RTSTR 5005
#define RTLONG 5010

typedef double ads_point[3];

union ads_u_val {
    double rreal;
    double rpoint[3];
    short rint;
    char* rstring;
    Adesk::Int32 rlong;
};

struct resbuf {
    resbuf* rbnext;
    short restype;
    ads_u_val resval;
};

// A new result buffer of the type; released with acutRelRb (which also releases
// a text value the host put into it).
HOST_API resbuf* acutNewRb(int type);
HOST_API int acutRelRb(resbuf* rb);
// Reads a system variable into the buffer; the host sets the buffer's type to the
// variable's type. Returns RTNORM, or RTERROR for an unknown variable.
HOST_API int acedGetVar(const char* name, resbuf* result);
HOST_API int acedSetVar(const char* name, const resbuf* value);

// A result buffer from the host, given back with acutRelRb when it goes out of scope.
class AcResultBuffer {
public:
    explicit AcResultBuffer(int type) : m_rb(acutNewRb(type)) {}
    ~AcResultBuffer() {
        if (m_rb) {
            acutRelRb(m_rb);
        }
    }
    AcResultBuffer(const AcResultBuffer&) = delete;
    AcResultBuffer& operator=(const AcResultBuffer&) = delete;

    resbuf* get() const { return m_rb; }

private:
    resbuf* m_rb;
};
