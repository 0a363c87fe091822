// The DXF writer's output into a file, for tests that write a drawing of given
// values and read the file back.
#pragma once
#include <stdio.h>

#include <string.h>

#include <string>
#include <vector>

#include "dxfwrite/dxf_document.h"
#include "inspect/host_view_drawing.h"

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

// An entity of given values, for a drawing source of given values: its points as
// x, y pairs.
struct GivenEntity {
    const char* kind;
    const char* layer;
    std::vector<double> xy;
    std::string text;
};

// The index-th of entities as a source hands it to the writer; false past the end.
inline bool GivenEntityAt(const std::vector<GivenEntity>& entities, int index,
                          HostEntityInfo& entity) {
    if (index < 0 || index >= int(entities.size())) {
        return false;
    }
    const GivenEntity& v = entities[size_t(index)];
    memset(&entity, 0, sizeof entity);
    snprintf(entity.kind, sizeof entity.kind, "%s", v.kind);
    snprintf(entity.layer, sizeof entity.layer, "%s", v.layer);
    entity.pointCount = int(v.xy.size() / 2);
    for (int i = 0; i < entity.pointCount; ++i) {
        entity.x[i] = v.xy[size_t(2 * i)];
        entity.y[i] = v.xy[size_t(2 * i + 1)];
    }
    entity.text = v.text.c_str();
    return true;
}

} // namespace dorq_test
