// An ASCII DXF file as it is written: pairs of group code and value, one per line.
#pragma once
#include <string>

class DxfStream {
public:
    void text(int code, const std::string& value);
    void integer(int code, int value);
    void real(int code, double value);
    // A point as the three codes code, code + 10, code + 20 (z is 0).
    void point(int code, double x, double y);

    const std::string& contents() const { return m_contents; }

private:
    std::string m_contents;
};
