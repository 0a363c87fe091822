// The groups a writer sends as ASCII DXF (code line, value line, each ending in
// CR LF) written on as binary DXF of the release they are of: the sentinel, then
// each group's code and its value as its code's kind says (dxf_binary_reader.h).
// The codes are a byte long (255 and two bytes for a larger one) when the file's
// $ACADVER is AC1009 or before, or when it has none, as readers take such a file;
// two bytes otherwise. The groups before that variable's value are held until it
// is known. Every value that a binary file gave as text comes out as the bytes it
// was read from.
#pragma once
#include "dxfwrite/dxf_stream.h"

#include <string>
#include <utility>
#include <vector>

class DxfBinarySink : public DxfSink {
public:
    explicit DxfBinarySink(DxfSink& target) : m_target(target) {}

    bool write(const char* data, size_t size) override;
    // What is still held goes out; false once any write to the target has failed.
    bool finish();

private:
    void takeLine(const char* line, size_t size);
    void takeGroup(int code, const char* value, size_t size);
    void decide(bool shortCodes);
    void encode(int code, const char* value, size_t size);
    void encodeBinary(int code, const char* digits, size_t size);
    void flush();

    DxfSink& m_target;
    std::string m_carry;
    int m_code = 0;
    bool m_codeRead = false;
    bool m_valueNext = false;
    bool m_decided = false;
    bool m_shortCodes = false;
    bool m_versionNext = false;
    std::vector<std::pair<int, std::string>> m_held;
    std::string m_out;
    bool m_failed = false;
};
