/*
 * Decides whether a read file can be written back whole, and does it: the source ties document,
 * links and drawing together, the plan settles contents and handles, and the writer follows the
 * plan into the sink.
 */
#include "dxfopen/dxf_write_back.h"
#include "dxfopen/dxf_read_facts.h"
#include "dxfopen/dxf_write_back_plan.h"
#include "dxfopen/dxf_write_back_writer.h"

std::string dxfWriteBackLacks(const DxfReadDocument& document, DxfSaveRelease release) {
    const bool release12 = isDxfBeforeRelease2000(document);
    // In its own form a file of release 12 needs only its sections; the tables
    // that get records are added where it lacks them.
    if (release12 && release != DxfSaveRelease::R2000) {
        // A file that fails here is judged again as an upgrade to release 2000. That call skips
        // this branch, so the recursion is one deep.
        return dxfHoldsOwnSections(document) && dxfHandlesFitWriter(document)
                   ? std::string()
                   : dxfWriteBackLacks(document, DxfSaveRelease::R2000);
    }
    const bool upgraded = release12;
    if (!dxfHoldsWhatIsAdded(document, upgraded) ||
        (upgraded ? !dxfUpgradable(document) : !dxfModelSpaceRecord(document)) ||
        !dxfHandlesFitWriter(document)) {
        // The literals are split because a hex escape would take the following c, b or f as a
        // further digit.
        return "Bl\xf6"
               "cke, Objekte anderer Arten und die \xfc"
               "brigen Inhalte der ge\xf6"
               "ffneten Datei";
    }
    return std::string();
}

bool writeDxfBack(const DxfReadDocument& document, const DxfDrawingLinks& links,
                  const AcDbDatabase& drawing, DxfSink& sink, DxfSaveRelease release) {
    const DxfWriteBackSource source(document, links, drawing);
    const DxfWriteBackPlan plan = planDxfWriteBack(source, release);
    return DxfWriteBack(source, plan, sink).write();
}
