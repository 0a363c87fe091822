#include "bench/check_figures.h"

#include "bench/beside_program.h"
#include "bench/bench_drawing.h"
#include "bench/check_drawing_file.h"
#include "bench/figure_line.h"
#include "tests/support/stopwatch.h"

#include "hostapi/block_table.h"
#include "hostapi/entity.h"
#include "inspect/dxf_open_api.h"
#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"

#include <stdio.h>

#include <string>
#include <vector>

namespace {

const int kObjects = 100000;
const int kLayers = 1000;
const int kCheckRounds = 7;
// Even, so that each side goes first as often.
const int kMoveRounds = 6;
const double kCheckTarget = 1.20;
const char kCommand[] = "LAYERVORGABEPRUEFEN";

std::string DrawingBesideProgram() {
    return BesideProgram("pruefen.dxf");
}

AcDbDatabase* Drawing() {
    return acdbHostApplicationServices()->workingDatabase();
}

AcDbObjectId LayerId(const char* name) {
    AcDbObjectId id;
    AcDbLayerTable* table = nullptr;
    if (Drawing()->getSymbolTable(table, AcDb::kForRead) == Acad::eOk) {
        table->getAt(name, id);
        table->close();
    }
    return id;
}

// Visits every entity of model space, open for read.
template <class Visit> bool WalkModelSpace(Visit visit) {
    AcDbBlockTable* blocks = nullptr;
    if (Drawing()->getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) {
        return false;
    }
    AcDbBlockTableRecord* modelSpace = nullptr;
    const bool opened = blocks->getAt(ACDB_MODEL_SPACE, modelSpace, AcDb::kForRead) == Acad::eOk;
    blocks->close();
    if (!opened) {
        return false;
    }
    AcDbBlockTableRecordIterator* iterator = nullptr;
    modelSpace->newIterator(iterator);
    for (; iterator && !iterator->done(); iterator->step()) {
        AcDbEntity* entity = nullptr;
        if (iterator->getEntity(entity, AcDb::kForRead) == Acad::eOk) {
            visit(entity);
            entity->close();
        }
    }
    delete iterator;
    modelSpace->close();
    return true;
}

// The floor of the check: each entity's layer against a target fixed in advance.
bool CheckFloor(AcDbObjectId target, int& notOnTarget) {
    notOnTarget = 0;
    return WalkModelSpace([&](AcDbEntity* entity) {
        if (entity->layerId() != target) {
            ++notOnTarget;
        }
    });
}

struct Move {
    AcDbObjectId object;
    AcDbObjectId layer;
};

// The objects the module moves, each with its layer: hatches and texts off the
// locked layer, the hatches first. Moved one category after the other, as the
// module moves them, the same calls take less than in the drawing's order, where
// the two layers alternate (5.3-8 ms against 8-15 ms).
std::vector<Move> MovesOfTheFloor() {
    const AcDbObjectId locked = LayerId("L00000");
    const AcDbObjectId hatches = LayerId("Schraffur");
    const AcDbObjectId texts = LayerId("Text");
    std::vector<Move> moves, textMoves;
    WalkModelSpace([&](AcDbEntity* entity) {
        if (entity->layerId() == locked) {
            return;
        }
        if (entity->isKindOf(AcDbHatch::desc())) {
            moves.push_back({entity->objectId(), hatches});
        } else if (entity->isKindOf(AcDbText::desc())) {
            textMoves.push_back({entity->objectId(), texts});
        }
    });
    moves.insert(moves.end(), textMoves.begin(), textMoves.end());
    return moves;
}

bool MoveFloor(const std::vector<Move>& moves) {
    bool all = true;
    for (const Move& move : moves) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, move.object, AcDb::kForWrite) != Acad::eOk) {
            return false;
        }
        all = entity->setLayer(move.layer) == Acad::eOk && all;
        entity->close();
    }
    return all;
}

// The answer to the question, and the moment it was given: what follows is the move.
struct TimedAnswer {
    const char* answer;
    LARGE_INTEGER givenAt;
    bool given;
};

const char* GiveAnswer(void* context) {
    TimedAnswer* timed = static_cast<TimedAnswer*>(context);
    if (timed->given) {
        return nullptr;
    }
    timed->given = true;
    QueryPerformanceCounter(&timed->givenAt);
    return timed->answer;
}

double SecondsSince(const LARGE_INTEGER& start) {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return double(now.QuadPart - start.QuadPart) / double(frequency.QuadPart);
}

// The command answered; seconds from its start, or with fromAnswer from the answer.
double RunCheck(const char* answer, bool fromAnswer, bool& ok) {
    TimedAnswer timed{answer, {}, false};
    hostSetWholeLineReader(&GiveAnswer, &timed);
    Stopwatch watch;
    ok = hostRunCommand(kCommand) == kHostCommandEnded && timed.given && ok;
    const double seconds = fromAnswer ? SecondsSince(timed.givenAt) : watch.seconds();
    hostSetWholeLineReader(nullptr, nullptr);
    hostClearTranscript();
    return seconds;
}

bool OpenDrawing() {
    return hostOpenDrawingDxf(DrawingBesideProgram().c_str());
}

void Print(const char* what, double module, double floor, double ratio) {
    char detail[128];
    snprintf(detail, sizeof detail, "module %.1f ms, floor %.1f ms (target %.2f, %s)", module * 1e3,
             floor * 1e3, kCheckTarget, Verdict(ratio <= kCheckTarget));
    PrintFigure(what, detail, ratio);
}

double CheckFigure(bool& ok) {
    ok = OpenDrawing() && ok;
    const AcDbObjectId target = LayerId("L00001");
    int notOnTarget = 0;
    RunCheck("Nein", false, ok);
    ok = CheckFloor(target, notOnTarget) && ok;
    std::vector<double> module, floor, ratios;
    for (int round = 0; round < kCheckRounds; ++round) {
        double m = 0, f = 0;
        for (int side = 0; side < 2; ++side) {
            if ((side + round) % 2 == 0) {
                m = RunCheck("Nein", false, ok);
            } else {
                Stopwatch watch;
                ok = CheckFloor(target, notOnTarget) && ok;
                f = watch.seconds();
            }
        }
        module.push_back(m);
        floor.push_back(f);
        ratios.push_back(m / f);
    }
    ok = notOnTarget == kObjects - kObjects / kLayers && !hostDrawingModified() && ok;
    const double ratio = Median(ratios);
    Print("check of 100000 objects, against a walk:", Median(module), Median(floor), ratio);
    return ratio;
}

// U of the module's move, which must take no longer than the move itself.
const double kUndoTarget = 1.0;

struct MoveFigures {
    double move;
    double undo;
};

MoveFigures MoveFigure(bool& ok) {
    std::vector<double> module, floor, ratios, undo, undoRatios;
    for (int round = 0; round < kMoveRounds; ++round) {
        // Each side moves in a drawing opened for it; where an opened drawing lies
        // in memory depends on the one it replaced, so the side that goes first
        // changes from round to round.
        double m = 0, f = 0;
        for (int side = 0; side < 2; ++side) {
            if ((side + round) % 2 == 0) {
                ok = OpenDrawing() && ok;
                m = RunCheck("Ja", true, ok);
                ok = hostDrawingModified() && hostUndoStepCount() == 1 && ok;
                Stopwatch watch;
                ok = hostRunCommand("U") == kHostCommandEnded && ok;
                const double u = watch.seconds();
                ok = hostUndoStepCount() == 0 && !hostDrawingModified() && ok;
                hostClearTranscript();
                undo.push_back(u);
                undoRatios.push_back(u / m);
            } else {
                ok = OpenDrawing() && hostCreateLayer("Schraffur", 3) &&
                     hostCreateLayer("Text", 2) && ok;
                const std::vector<Move> moves = MovesOfTheFloor();
                Stopwatch watch;
                ok = MoveFloor(moves) && ok;
                f = watch.seconds();
            }
        }
        module.push_back(m);
        floor.push_back(f);
        ratios.push_back(m / f);
    }
    const double ratio = Median(ratios);
    Print("move of 66660 objects, against setLayer:", Median(module), Median(floor), ratio);
    const double undoRatio = Median(undoRatios);
    char detail[128];
    snprintf(detail, sizeof detail, "U %.1f ms, move %.1f ms (target %.2f, %s)", Median(undo) * 1e3,
             Median(module) * 1e3, kUndoTarget, Verdict(undoRatio <= kUndoTarget));
    PrintFigure("U of that move, against the move:", detail, undoRatio);
    return {ratio, undoRatio};
}

} // namespace

bool CheckFigures(bool& ok) {
    if (!WriteCheckDrawingFile(DrawingBesideProgram(), kObjects, kLayers)) {
        ok = false;
        return false;
    }
    const double check = CheckFigure(ok);
    const MoveFigures move = MoveFigure(ok);
    hostNewDrawing();
    DeleteFileA(DrawingBesideProgram().c_str());
    return check <= kCheckTarget && move.move <= kCheckTarget && move.undo <= kUndoTarget;
}
