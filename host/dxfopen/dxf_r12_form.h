// What the host's writer gives in the form of release 2000 (a record, an entity,
// a block it adds to a drawing) in the form of release 12: without the subclass
// markers, owners and groups that release lacks, a light polyline as a POLYLINE
// with its VERTEXes and SEQEND, and without handles in a file that has none.
#pragma once
#include "dxfwrite/dxf_stream.h"

#include <functional>
#include <string>
#include <vector>

struct DxfTextGroup {
    int code;
    std::string value;
};
// The groups of text as a DxfStream writes them, object by object (each from its
// group 0 to the next).
void dxfEachObject(const std::string& text,
                   const std::function<void(const std::vector<DxfTextGroup>&)>& take);

// The text of whole objects as a DxfStream writes them, held until converted.
class DxfHeldText : public DxfSink {
public:
    bool write(const char* data, size_t size) override {
        m_text.append(data, size);
        return true;
    }
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

// The handles a release 12 form of these objects needs beyond theirs: a closed
// polyline of the host (four points) as VERTEXes and SEQEND.
const int kDxfR12PolylineHandles = 5;
// Whether release 12 has entities of that type (a light polyline is written as a
// POLYLINE; a block's start and end count as entities).
bool isDxfRelease12Entity(const std::string& type);

class DxfR12Form {
public:
    // handles: whether the file has handles, so that what is added has them too;
    // next: the first handle for the parts of polylines.
    DxfR12Form(DxfStream& out, bool handles, DxfHandle& next)
        : m_out(out), m_handles(handles), m_next(next) {}
    // The objects in text (groups in the file's encoding) into the stream.
    void write(const std::string& text);
    // One object (a record, a block's start or end, an entity) in release 12's form.
    void object(const std::vector<DxfTextGroup>& groups);
    void group(int code, const std::string& value) { m_out.raw(code, value.data(), value.size()); }
    void handle(int code, DxfHandle value) { m_out.handle(code, value); }

private:
    void polyline(const std::vector<DxfTextGroup>& groups);
    void newHandle();

    DxfStream& m_out;
    bool m_handles;
    DxfHandle& m_next;
};
