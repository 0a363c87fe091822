// What a drawing read from a file keeps of that file beyond the host's own
// records. The drawing only owns it; the reader that made it knows what it holds.
#pragma once

struct KeptDrawingFile {
    virtual ~KeptDrawingFile() = default;
};
