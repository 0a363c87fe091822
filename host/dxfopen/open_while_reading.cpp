/*
 * Reads a DXF file on a second thread while the calling thread makes the drawing's entities from
 * what comes through a pipe. Once both are done, the drawing begun is finished only if the whole
 * document gives the same encoding, tables and entity range; otherwise it is dropped and made
 * again from the document. That full making also serves when no thread starts or no entities come.
 */
#include "dxfopen/open_while_reading.h"
#include "dxfopen/drawing_from_dxf.h"
#include "dxfopen/dxf_reading_pipe.h"
#include "dxfread/dxf_document_builder.h"
#include "dxfread/dxf_own_thread.h"
#include "dxfread/dxf_read_file.h"

#include <functional>
#include <windows.h>

namespace {
// The making stops taking entities when it leaves early (out of memory), so that
// the reading never waits for it.
class StopTaking {
public:
    explicit StopTaking(DxfReadingPipe& pipe) : m_pipe(pipe) {}
    StopTaking(const StopTaking&) = delete;
    StopTaking& operator=(const StopTaking&) = delete;
    ~StopTaking() { m_pipe.stop(); }

private:
    DxfReadingPipe& m_pipe;
};

// Whether what was made while the file was read is what the whole file gives.
bool madeAsWhole(const DxfReadingPipe& pipe, DxfReadDocument& document) {
    // Taken before chooseEncoding, which may change the document's code page: entities made under
    // 1252 do not count when the whole file gives 1251.
    const unsigned encodingWhileRead = document.decoder().codePage();
    DxfDocumentBuilder::chooseEncoding(document);
    const DxfObjectRange entities = document.entities();
    return document.decoder().codePage() == encodingWhileRead &&
           pipe.handedOver() == entities.count &&
           (entities.count == 0 || pipe.firstIndex() == entities.first) &&
           dxfSameTables(pipe.tables(), dxfTablesOf(document));
}
} // namespace

std::unique_ptr<AcDbDatabase> openDxfDrawing(const std::string& name, const std::string& path,
                                             std::string& failureLine, DxfReadRepairs& repairs,
                                             DxfOpening opening) {
    if (opening == DxfOpening::AfterReading) {
        std::unique_ptr<DxfReadDocument> document = readDxfFile(name, failureLine);
        if (!document) {
            return nullptr;
        }
        repairs = document->repairs();
        return drawingFromDxf(std::move(document), path);
    }
    DxfReadingPipe pipe;
    std::unique_ptr<DxfReadDocument> document;
    std::string failure;
    DxfOwnThread reading([&] {
        document = readDxfFile(name, failure, kDxfLargestFile, &pipe);
        // Comes after a failed reading too, as this tells the taker that nothing more follows.
        pipe.ended();
    });
    std::unique_ptr<DrawingFromDxf> making;
    if (reading.started()) {
        // Its scope closes before the join below, so stop() is called before this thread waits for
        // the reading.
        StopTaking stop(pipe);
        if (pipe.waitForEntities()) {
            making.reset(new DrawingFromDxf(pipe.document(), pipe.tables()));
            uint32_t index = 0;
            DxfObject object = {};
            while (pipe.next(index, object)) {
                making->addEntity(index, object);
            }
        }
    } else {
        document = readDxfFile(name, failure);
    }
    // document and failure are written on the reading's thread, so neither is looked at before the
    // join.
    reading.join();
    if (!document) {
        failureLine = failure;
        return nullptr;
    }
    repairs = document->repairs();
    if (making && madeAsWhole(pipe, *document)) {
        return making->finish(std::move(document), path);
    }
    making.reset();
    return drawingFromDxf(std::move(document), path);
}
