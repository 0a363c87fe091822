// What a drawing read from a file keeps of that file beyond the host's own
// records. The drawing only owns it; the reader that made it knows what it holds,
// and so how to write the drawing back into that file's form.
#pragma once
#include <stddef.h>
#include <string>

class AcDbDatabase;

// Where a drawing's file goes as it is written, piece by piece.
class DrawingFileSink {
public:
    // False when the bytes could not all be written; nothing more is sent then.
    virtual bool write(const char* data, size_t size) = 0;

protected:
    ~DrawingFileSink() = default;
};

// The layers and entities a save wrote into the file.
struct DrawingWritten {
    int layers = 0;
    int entities = 0;
};

struct KeptDrawingFile {
    virtual ~KeptDrawingFile() = default;
    // What a save of the drawing would lose of the file, in words that begin the
    // sentence "... gingen verloren", so it is refused; empty when writeBack writes
    // the file back whole.
    virtual std::string lackedOnSave() const = 0;
    // The file again, everything it held, with the drawing's own records (drawing
    // is the one that keeps this) over the ones read. Only when nothing is lacked;
    // false when the sink refused a write. written is what went into the file.
    virtual bool writeBack(const AcDbDatabase& drawing, DrawingFileSink& sink,
                           DrawingWritten& written) const = 0;
    // Whether the file can be written in that release ("R12", "R2000", "R2018");
    // when it can, the saves from now on write it so.
    virtual bool writeAs(const std::string& release) = 0;
    // What the last writeBack left out because its release cannot hold it, in
    // words ("2 SPLINE, Abschnitt OBJECTS"); empty when nothing.
    virtual std::string leftOutOnSave() const = 0;
};
