// An ASCII DXF file as it is written: pairs of group code and value, one per line.
// The text goes out to a sink in pieces of a fixed size, so that writing a drawing
// takes the same memory however large the drawing is.
#pragma once
#include <string>

class DxfSink {
public:
    // False when the bytes could not all be written; nothing more is sent then.
    virtual bool write(const char* data, size_t size) = 0;

protected:
    ~DxfSink() = default;
};

// A handle of an object: up to 64 bits, as the format has them.
typedef unsigned long long DxfHandle;

// How the values of text groups reach the file's encoding. Without one they are
// written as the host holds them, in its code page.
class DxfTextEncoding {
public:
    virtual std::string fileText(const std::string& hostText) const = 0;

protected:
    ~DxfTextEncoding() = default;
};

class DxfStream {
public:
    explicit DxfStream(DxfSink& sink, const DxfTextEncoding* encoding = nullptr);
    DxfStream(const DxfStream&) = delete;
    DxfStream& operator=(const DxfStream&) = delete;

    void text(int code, const std::string& value);
    // A value as it stood in a file read before: its bytes, in that file's encoding.
    void raw(int code, const char* value, size_t size);
    void integer(int code, int value);
    void real(int code, double value);
    // A point as the three codes code, code + 10, code + 20 (z is 0).
    void point(int code, double x, double y);
    // A point of a plane entity, as code and code + 10 only.
    void planePoint(int code, double x, double y);
    // An object's handle or a reference to one, in hexadecimal.
    void handle(int code, DxfHandle value);

    // Sends what is still held; false once any write to the sink has failed.
    bool finish();
    bool failed() const { return m_failed; }

private:
    void append(const char* data, size_t size);
    void code(int code);
    void flush();

    DxfSink& m_sink;
    const DxfTextEncoding* m_encoding;
    std::string m_pending;
    bool m_failed = false;
};
