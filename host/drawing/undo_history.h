// The undo of one drawing: a step per command that changed it, and where U and
// REDO stand among them. While a command runs, the drawing tells it what is about
// to change: an object opened for write (its state is taken then, once per step),
// the records made (counted at the ends of their tables when the command is over)
// and the current layer (compared then). So a loaded module, which only opens and
// closes objects, needs no undo code of its own: what its reactors do during the
// command is part of the command's step.
#pragma once
#include "drawing/undo_step.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class UndoHistory {
public:
    explicit UndoHistory(AcDbDatabase& drawing) : m_drawing(drawing) {}
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    // A command begins and ends; a command that changed nothing is no step, and
    // one that did takes the place of every step undone before it.
    void commandBegins(const char* command);
    void commandEnds();

    // The object is opened for write, and closed after it.
    void noteOpenForWrite(AcDbObject& object);
    void noteClosedAfterWrite(const AcDbObject& object);
    // The drawing changed. Outside a command nobody can undo that, and no step is
    // undone or redone on top of it: the list is forgotten, and no step leads back
    // to what was saved.
    void noteChange();
    // The drawing is the file it was saved to, or made, or read from.
    void noteSaved();

    // Undoes up to count steps, newest first, and names each; REDO redoes them as
    // one. False, with nothing done, while an object of the drawing is open.
    bool undo(int count, std::vector<std::string>& undone);
    // Redoes what the last U or UNDO undid that is not redone yet.
    bool redo(std::vector<std::string>& redone);

    int undoableSteps() const { return int(m_position); }
    int redoableSteps() const { return int(m_steps.size() - m_position); }
    size_t bytes() const;
    size_t objects() const;

private:
    void openStep(const std::string& command);
    void startUndoCommand();
    void endUndoCommand();
    void finishStep(UndoStep& step);
    void dropUndone();
    void forgetAll();
    void forgetMarks();
    void takeBack(UndoStep& step);
    void bringBack(UndoStep& step);
    // After an undo or a redo: changed unless it stands where it was saved.
    void settle();

    AcDbDatabase& m_drawing;
    std::vector<std::unique_ptr<UndoStep>> m_steps;
    // The steps before it are done, the ones from it on undone.
    size_t m_position = 0;
    // Where the drawing was saved, made or read; -1 when no step leads back there.
    long m_savedAt = 0;
    // The steps each U or UNDO undid, for REDO.
    std::vector<size_t> m_undoGroups;

    // The step of the command that runs.
    std::unique_ptr<UndoStep> m_open;
    size_t m_entitiesAtBegin = 0;
    size_t m_layersAtBegin = 0;
    size_t m_linetypesAtBegin = 0;
    AcDbObjectId m_currentLayerAtBegin;
    // The records whose state the step took; an entity carries the serial of the
    // step that took its look, which counts from 1 to 255 and then starts again.
    std::unordered_set<const AcDbObject*> m_recordsTaken;
    unsigned char m_serial = 0;
    // An undo or redo is being done: what it changes is no step.
    bool m_applying = false;
    // The command that runs is U, UNDO or REDO.
    bool m_stepIsUndo = false;
};
