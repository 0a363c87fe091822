// A result buffer from the host, given back with acutRelRb when it goes out of scope.
#pragma once
#include "host/sysvars.h"

class ResultBuffer {
public:
    explicit ResultBuffer(int type) : m_rb(acutNewRb(type)) {}
    ~ResultBuffer() {
        if (m_rb) {
            acutRelRb(m_rb);
        }
    }
    ResultBuffer(const ResultBuffer&) = delete;
    ResultBuffer& operator=(const ResultBuffer&) = delete;

    resbuf* get() const { return m_rb; }

private:
    resbuf* m_rb;
};
