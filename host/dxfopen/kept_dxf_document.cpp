/*
 * Lets a save write the DXF file an opened drawing came from back whole, in the release it was
 * read in or in another one. writeAs checks the release asked for and stores it together with what
 * a save in it would lack. writeBack reads that choice later, streams the file into the caller's
 * sink and counts what is written. A save converted to release 12 also notes what it had to leave
 * out.
 */
#include "dxfopen/kept_dxf_document.h"
#include "dxfopen/dxf_binary_sink.h"
#include "dxfopen/dxf_r12_downgrade.h"
#include "dxfopen/dxf_r12_form.h"
#include "dxfopen/dxf_read_facts.h"
#include "dxfopen/dxf_write_back.h"
#include "dxf/dxf_written_count.h"

#include <windows.h>

namespace {
class DrawingSinkStream : public DxfSink {
public:
    explicit DrawingSinkStream(DrawingFileSink& sink) : m_sink(sink) {}
    bool write(const char* data, size_t size) override { return m_sink.write(data, size); }

private:
    DrawingFileSink& m_sink;
};
} // namespace

// m_lacked is computed from document, not from read, which has been moved from by then; this
// relies on document being declared before m_lacked.
KeptDxfDocument::KeptDxfDocument(std::unique_ptr<DxfReadDocument> read,
                                 DxfDrawingLinks drawingLinks)
    : document(std::move(read)), links(std::move(drawingLinks)),
      m_lacked(dxfWriteBackLacks(*document)) {}

std::string KeptDxfDocument::lackedOnSave() const {
    return m_lacked;
}

// A file of release 12 in its own form or converted to release 2000; a later one
// in its own release or as one of release 12.
bool KeptDxfDocument::writeAs(const std::string& release) {
    const bool release12 = isDxfBeforeRelease2000(*document);
    const std::string read = document->release();
    DxfSaveRelease chosen = DxfSaveRelease::AsRead;
    if (lstrcmpiA(release.c_str(), "R12") == 0) {
        chosen = DxfSaveRelease::R12;
    } else if (lstrcmpiA(release.c_str(), "R2000") == 0 && (release12 || read == "AC1015")) {
        // A file read as AC1015 already has the release asked for and stays AsRead; one read as
        // AC1032 cannot become R2000 and is refused below.
        chosen = release12 ? DxfSaveRelease::R2000 : DxfSaveRelease::AsRead;
    } else if (lstrcmpiA(release.c_str(), "R2018") != 0 || read != "AC1032") {
        return false;
    }
    // Refused only if the new release would bring a loss where there was none so far. Until this
    // check passes the earlier choice stays untouched.
    std::string lacked = dxfWriteBackLacks(*document, chosen);
    if (!lacked.empty() && m_lacked.empty()) {
        return false;
    }
    m_release = int(chosen);
    m_lacked = lacked;
    return true;
}

bool KeptDxfDocument::writeBack(const AcDbDatabase& drawing, DrawingFileSink& sink,
                                DrawingWritten& written) const {
    DrawingSinkStream stream(sink);
    const DxfSaveRelease release = DxfSaveRelease(m_release);
    // Cleared on every save, so that words from an earlier conversion do not outlive it.
    m_leftOut.clear();
    auto write = [&](DxfSink& into) {
        if (release != DxfSaveRelease::R12 || isDxfBeforeRelease2000(*document)) {
            return writeDxfBack(*document, links, drawing, into, release);
        }
        // The conversion works on finished text, so the file is written to memory first; if that
        // fails, nothing reaches the sink.
        DxfHeldText held;
        DxfLeftOut leftOut;
        const bool written = writeDxfBack(*document, links, drawing, held) &&
                             writeDxfAsRelease12(held.text(), into, leftOut);
        m_leftOut = leftOut.words();
        return written;
    };
    // Counted in the text form, before a binary file's groups are turned into bytes.
    if (!document->binary()) {
        DxfWrittenCount counted(stream);
        const bool done = write(counted);
        written = counted.written();
        return done;
    }
    DxfBinarySink binary(stream);
    DxfWrittenCount counted(binary);
    const bool done = write(counted);
    written = counted.written();
    // finish comes first so that it runs even after a failed write.
    return binary.finish() && done;
}
