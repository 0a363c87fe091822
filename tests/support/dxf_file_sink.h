// The DXF writer's output into a file, for tests that write a drawing of given
// values and read the file back.
#pragma once
#include <stdio.h>

#include <string>

#include "dxf/dxf_document.h"

namespace dorq_test {

class DxfFileSink : public DxfSink {
public:
    explicit DxfFileSink(const std::string& path) : m_file(fopen(path.c_str(), "wb")) {}
    ~DxfFileSink() {
        if (m_file) {
            fclose(m_file);
        }
    }
    DxfFileSink(const DxfFileSink&) = delete;
    DxfFileSink& operator=(const DxfFileSink&) = delete;
    bool open() const { return m_file != nullptr; }
    bool write(const char* data, size_t size) override {
        return fwrite(data, 1, size, m_file) == size;
    }

private:
    FILE* m_file;
};

} // namespace dorq_test
