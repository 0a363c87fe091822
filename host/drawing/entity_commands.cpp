// Each command asks for its points and texts in order, then puts one entity of
// its kind on the current layer. Locking a layer protects what is on it; new
// entities still go onto the current layer. LINE, XLINE and RAY instead put one
// entity per point until Enter.
#include "drawing/entity_commands.h"
#include "drawing/command_input.h"
#include "drawing/current_layer.h"
#include "drawing/model_space.h"

#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"
#include "hostapi/cmdline.h"

#include <math.h>
#include <stdio.h>

namespace {
// What a step asks for, and so what answerStep adds to the entity: a point or a text.
enum StepKind {
    kPointStep,
    // Points until Enter (or until the entity holds as many as it can show), then
    // on to the next step.
    kMorePointsStep,
    kTextStep,
    // A radius about the point before; kept as the point on the circle at angle 0.
    kRadiusStep,
    // Closes every steps array; the loops over steps stop at it and do not count up to kMaxSteps.
    kEndOfSteps
};
// How measuredText gets a dimension's value from its points; kNoMeasure leaves the entity's text
// as it is.
enum Measure {
    kNoMeasure,
    kLinearMeasure,
    kAlignedMeasure,
    kRadiusMeasure,
    kDiameterMeasure,
    kAngleMeasure,
    kArcLengthMeasure
};

// One prompt of a command; the prompt is null only in the closing step.
struct Step {
    StepKind kind;
    const char* prompt;
};

// Four prompts, as DIMANGULAR and LEADER have, and the closing step. A command with a fifth prompt
// needs this raised, or no room is left for kEndOfSteps and the loops run past the array.
const int kMaxSteps = 5;
// Caps the points a kMorePointsStep collects.
const size_t kMaxPoints = HOST_ENTITY_MAX_POINTS;

// A command as data. Its answers land in the entity's points in the order of the steps, and
// measuredText picks them by that position.
struct EntityCommand {
    const char* name;
    Measure measure;
    Step steps[kMaxSteps];
};

const char kFirstExtension[] = "Ursprung der ersten Hilfslinie angeben: ";
const char kSecondExtension[] = "Ursprung der zweiten Hilfslinie angeben: ";
const char kDimensionLine[] = "Position der Ma\xdflinie angeben: ";
const char kCentre[] = "Mittelpunkt des Bogens oder Kreises angeben: ";
const char kOnCircle[] = "Punkt auf dem Bogen oder Kreis angeben: ";
const char kEnterText[] = "Text eingeben: ";
// A hex escape takes in every hex digit after it, so the literal is split before "ch"; otherwise
// the c would become part of the escape. The split prompts further down have the same reason.
const char kNextPoint[] = "N\xe4"
                          "chsten Punkt angeben: ";

// For a measured command the order of the points matters: the two extension origins, or the centre
// or vertex followed by the points around it, come first. Points after those, such as the position
// of the dimension line, do not enter the value. Entries must stay in place while the host runs,
// because registration hands out their addresses.
const EntityCommand kEntityCommands[] = {
    {"BHATCH", kNoMeasure, {{kPointStep, "Internen Punkt w\xe4hlen: "}, {kEndOfSteps, nullptr}}},
    {"HATCH", kNoMeasure, {{kPointStep, "Internen Punkt w\xe4hlen: "}, {kEndOfSteps, nullptr}}},
    {"DIMLINEAR",
     kLinearMeasure,
     {{kPointStep, kFirstExtension},
      {kPointStep, kSecondExtension},
      {kPointStep, kDimensionLine},
      {kEndOfSteps, nullptr}}},
    {"DIMALIGNED",
     kAlignedMeasure,
     {{kPointStep, kFirstExtension},
      {kPointStep, kSecondExtension},
      {kPointStep, kDimensionLine},
      {kEndOfSteps, nullptr}}},
    {"DIMORDINATE",
     kNoMeasure,
     {{kPointStep, "Position des Elements angeben: "},
      {kPointStep, "Endpunkt der F\xfchrungslinie angeben: "},
      {kEndOfSteps, nullptr}}},
    {"DIMRADIUS",
     kRadiusMeasure,
     {{kPointStep, kCentre},
      {kPointStep, kOnCircle},
      {kPointStep, kDimensionLine},
      {kEndOfSteps, nullptr}}},
    {"DIMDIAMETER",
     kDiameterMeasure,
     {{kPointStep, kCentre},
      {kPointStep, kOnCircle},
      {kPointStep, kDimensionLine},
      {kEndOfSteps, nullptr}}},
    {"DIMANGULAR",
     kAngleMeasure,
     {{kPointStep, "Scheitelpunkt des Winkels angeben: "},
      {kPointStep, "Ersten Endpunkt des Winkels angeben: "},
      {kPointStep, "Zweiten Endpunkt des Winkels angeben: "},
      {kPointStep, "Position des Ma\xdf"
                   "bogens angeben: "},
      {kEndOfSteps, nullptr}}},
    {"QDIM",
     kLinearMeasure,
     {{kPointStep, "Ersten Punkt angeben: "},
      {kPointStep, "Zweiten Punkt angeben: "},
      {kPointStep, kDimensionLine},
      {kEndOfSteps, nullptr}}},
    {"DIMBASLINE",
     kLinearMeasure,
     {{kPointStep, kFirstExtension},
      {kPointStep, kSecondExtension},
      {kPointStep, kDimensionLine},
      {kEndOfSteps, nullptr}}},
    {"DIMCONTINUE",
     kLinearMeasure,
     {{kPointStep, kFirstExtension},
      {kPointStep, kSecondExtension},
      {kPointStep, kDimensionLine},
      {kEndOfSteps, nullptr}}},
    {"QLEADER",
     kNoMeasure,
     {{kPointStep, "Ersten F\xfchrungspunkt angeben: "},
      {kPointStep, kNextPoint},
      {kTextStep, kEnterText},
      {kEndOfSteps, nullptr}}},
    {"DIMCENTER", kNoMeasure, {{kPointStep, kCentre}, {kEndOfSteps, nullptr}}},
    {"MTEXT",
     kNoMeasure,
     {{kPointStep, "Erste Ecke angeben: "},
      {kPointStep, "Entgegengesetzte Ecke angeben: "},
      {kTextStep, kEnterText},
      {kEndOfSteps, nullptr}}},
    {"TEXT",
     kNoMeasure,
     {{kPointStep, "Startpunkt des Textes angeben: "},
      {kTextStep, kEnterText},
      {kEndOfSteps, nullptr}}},
    {"CIRCLE",
     kNoMeasure,
     {{kPointStep, "Mittelpunkt angeben: "},
      {kRadiusStep, "Radius angeben: "},
      {kEndOfSteps, nullptr}}},
    {"RECTANG",
     kNoMeasure,
     {{kPointStep, "Ersten Eckpunkt angeben: "},
      {kPointStep, "Anderen Eckpunkt angeben: "},
      {kEndOfSteps, nullptr}}},
    {"LEADER",
     kNoMeasure,
     {{kPointStep, "Startpunkt der F\xfchrungslinie angeben: "},
      {kPointStep, kNextPoint},
      {kMorePointsStep, "N\xe4"
                        "chsten Punkt angeben oder <Text>: "},
      {kTextStep, kEnterText},
      {kEndOfSteps, nullptr}}},
    {"MLEADER",
     kNoMeasure,
     {{kPointStep, "Position der Pfeilspitze angeben: "},
      {kPointStep, "Position der F\xfchrungslinienanlage angeben: "},
      {kTextStep, kEnterText},
      {kEndOfSteps, nullptr}}},
    {"DIMARC",
     kArcLengthMeasure,
     {{kPointStep, "Mittelpunkt des Bogens angeben: "},
      {kPointStep, "Startpunkt des Bogens angeben: "},
      {kPointStep, "Endpunkt des Bogens angeben: "},
      {kPointStep, "Position der Bogenl\xe4ngenbema\xdf"
                   "ung angeben: "},
      {kEndOfSteps, nullptr}}},
    {"DIMJOGGED",
     kRadiusMeasure,
     {{kPointStep, kCentre},
      {kPointStep, kOnCircle},
      {kPointStep, "Position des Ersatzmittelpunkts angeben: "},
      {kPointStep, "Position des Knicks angeben: "},
      {kEndOfSteps, nullptr}}},
};

double distance(const HostEntityPoint& a, const HostEntityPoint& b) {
    return hypot(b.x - a.x, b.y - a.y);
}

// The value a dimension shows, as its text.
std::string measuredText(Measure measure, const std::vector<HostEntityPoint>& p) {
    // The points are indexed without a check, so callers must supply those the measure reads:
    // three for an angle or arc length, two for the others. A command that ran through all its
    // steps has them; measuredTextOfKind counts first.
    const double kPi = 3.14159265358979323846;
    double value = 0;
    switch (measure) {
    case kNoMeasure:
        return std::string();
    case kLinearMeasure: {
        // Horizontal or vertical, whichever way the two points lie further apart.
        double dx = fabs(p[1].x - p[0].x);
        double dy = fabs(p[1].y - p[0].y);
        // From (0,0) to (30,40) this gives 40, where the aligned measure gives 50.
        value = dx >= dy ? dx : dy;
        break;
    }
    case kAlignedMeasure:
        value = distance(p[0], p[1]);
        break;
    case kRadiusMeasure:
        value = distance(p[0], p[1]);
        break;
    case kDiameterMeasure:
        value = 2 * distance(p[0], p[1]);
        break;
    case kAngleMeasure: {
        double a = atan2(p[1].y - p[0].y, p[1].x - p[0].x);
        double b = atan2(p[2].y - p[0].y, p[2].x - p[0].x);
        value = fabs(b - a) * 180.0 / kPi;
        // Each atan2 lies between -180 and 180 degrees, so the difference may go the long way
        // round: ends at 170 and -170 degrees differ by 340, which becomes 20. The order of the
        // two ends therefore does not matter.
        if (value > 180.0) {
            value = 360.0 - value;
        }
        break;
    }
    case kArcLengthMeasure: {
        // Counter-clockwise from the start to the end, on the circle through the start.
        double a = atan2(p[1].y - p[0].y, p[1].x - p[0].x);
        double b = atan2(p[2].y - p[0].y, p[2].x - p[0].x);
        // The added turn keeps the sweep from being negative: from 90 to 0 degrees it is 270, not
        // -90. Start and end in the same direction give 0, not a full circle.
        double sweep = fmod(b - a + 2 * kPi, 2 * kPi);
        // The end point gives only a direction; its own distance from the centre is not used.
        // Radius 10 over a quarter turn gives 15.71.
        value = distance(p[0], p[1]) * sweep;
        break;
    }
    }
    char text[64];
    // Four significant digits without a unit: 123.456 becomes "123.5", and from 10000 on the
    // exponent form appears, so 12346 becomes "1.235e+04".
    snprintf(text, sizeof text, "%.4g", value);
    return text;
}

// The fewest points a completed command holds. A radius counts because it is stored as a point, so
// CIRCLE has 2; the repeating step does not, as Enter may end it at once, so LEADER has 2 as well.
int pointSteps(const EntityCommand& command) {
    int count = 0;
    for (const Step* step = command.steps; step->kind != kEndOfSteps; ++step) {
        count += step->kind == kPointStep || step->kind == kRadiusStep ? 1 : 0;
    }
    return count;
}

// Puts the entity onto the current layer; false (with a message) when the
// current layer cannot be read or model space is held open elsewhere.
bool addEntity(const HostEntity& entity) {
    std::string layer;
    // Tried before anything is drawn, so a failure here leaves model space untouched.
    if (!readCurrentLayerName(layer)) {
        acutPrintf("\nDer aktuelle Layer ist von einem anderen Vorgang ge\xf6"
                   "ffnet.");
        return false;
    }
    if (!drawIntoModelSpace(entity)) {
        acutPrintf("\nDer Modellbereich ist von einem anderen Vorgang ge\xf6"
                   "ffnet.");
        return false;
    }
    return true;
}

// Asks one step's prompt and takes its answer into the entity.
AnswerKind answerStep(const Step& step, HostEntity& entity) {
    // The entity gains a point only with kAnswerGiven; on the other answers its points stay as
    // they were and the caller decides how to go on.
    switch (step.kind) {
    case kTextStep:
        return askLine(step.prompt, entity.text);
    case kRadiusStep: {
        double radius = 0;
        AnswerKind answer = askPositiveNumber(step.prompt, radius);
        if (answer == kAnswerGiven) {
            // Needs a point step before it, as CIRCLE has. Centre (2,3) with radius 5 stores
            // (7,3), from which the radius can be had again as a distance.
            HostEntityPoint centre = entity.points.back();
            entity.points.push_back(HostEntityPoint{centre.x + radius, centre.y});
        }
        return answer;
    }
    // A single point and each of the repeated points are asked for alike; the repeating is done by
    // runEntityCommand.
    default: {
        HostEntityPoint point = {};
        AnswerKind answer = askPoint(step.prompt, point);
        if (answer == kAnswerGiven) {
            entity.points.push_back(point);
        }
        return answer;
    }
    }
}

// The context is the table entry given at registration. The entity is built up locally and added
// only after the last step, so a cancel or an early Enter leaves the drawing as it was.
HostCommandOutcome runEntityCommand(void* context) {
    const EntityCommand& command = *static_cast<const EntityCommand*>(context);
    HostEntity entity;
    entity.kind = command.name;
    for (const Step* step = command.steps; step->kind != kEndOfSteps; ++step) {
        bool repeats = step->kind == kMorePointsStep;
        // Runs once for an ordinary step, and until one of the breaks for a repeating one.
        do {
            // Tested before asking, so a full entity goes on to the next step without a prompt
            // whose answer would have no place.
            if (repeats && entity.points.size() >= kMaxPoints) {
                break;
            }
            AnswerKind answer = answerStep(*step, entity);
            if (answer == kAnswerCancelled) {
                printCancelled();
                return kHostCommandCancelled;
            }
            if (answer == kAnswerEmpty) {
                // This leaves only the inner loop: Enter at LEADER's repeating step leads on to
                // its text and does not end the command.
                if (repeats) {
                    break;
                }
                // Enter instead of an answer ends the command with nothing drawn.
                return kHostCommandEnded;
            }
        } while (repeats);
    }
    // Only now are the points complete. No measured command in the table has a text step, so no
    // typed text is overwritten.
    if (command.measure != kNoMeasure) {
        entity.text = measuredText(command.measure, entity.points);
    }
    return addEntity(std::move(entity)) ? kHostCommandEnded : kHostCommandFailed;
}

} // namespace

// The name must match exactly, case included. The count is checked against all the command's point
// steps, so DIMLINEAR needs 3 points although its value uses 2; this also keeps measuredText
// within the vector. Points beyond that number are accepted.
std::string measuredTextOfKind(const std::string& kind,
                               const std::vector<HostEntityPoint>& points) {
    for (const EntityCommand& command : kEntityCommands) {
        if (kind == command.name) {
            return static_cast<int>(points.size()) < pointSteps(command)
                       ? std::string()
                       : measuredText(command.measure, points);
        }
    }
    return std::string();
}

namespace {
// Commands that draw one two-point entity per answer until Enter.
struct PointSeries {
    const char* name;
    const char* firstPrompt;
    const char* nextPrompt;
    // Every entity starts at the first point and needs a direction from it
    // (XLINE, RAY); otherwise each starts where the one before ended (LINE).
    bool fromFirst;
};

const PointSeries kPointSeries[] = {
    {"LINE", "Ersten Punkt angeben: ", kNextPoint, false},
    {"XLINE", "Punkt angeben: ", "Durch Punkt angeben: ", true},
    {"RAY", "Startpunkt angeben: ", "Durch Punkt angeben: ", true},
};

// Each entity is added as soon as its second point is known, so a later cancel keeps those already
// drawn. Answers (0,0), (10,0), (10,5) give LINE the pairs (0,0)-(10,0) and (10,0)-(10,5), but
// XLINE and RAY (0,0)-(10,0) and (0,0)-(10,5).
HostCommandOutcome runPointSeries(void* context) {
    const PointSeries& series = *static_cast<const PointSeries*>(context);
    const char* prompt = series.firstPrompt;
    HostEntityPoint from = {};
    bool haveFrom = false;
    for (;;) {
        HostEntityPoint to = {};
        std::string text;
        // The check itself parses the answer into to, so the accepted point is there after the
        // call and the text is not needed again.
        AnswerKind answer = askUntilTaken(prompt, text, [&](const std::string& given) {
            if (!parsePoint(given.c_str(), to)) {
                acutPrintf("\nUng\xfcltige Punktangabe: \"%s\" (erwartet: x,y)", given.c_str());
                return false;
            }
            // An exact comparison, made only once there is a first point to compare with. LINE
            // needs no direction and accepts the same point again.
            if (haveFrom && series.fromFirst && to.x == from.x && to.y == from.y) {
                acutPrintf("\nDer Punkt muss vom ersten Punkt verschieden sein.");
                return false;
            }
            return true;
        });
        if (answer == kAnswerCancelled) {
            printCancelled();
            return kHostCommandCancelled;
        }
        // Enter is the normal way out, also at the first prompt, where nothing has been drawn yet.
        if (answer == kAnswerEmpty) {
            return kHostCommandEnded;
        }
        // The first answer draws nothing; it only becomes the start.
        if (haveFrom) {
            HostEntity entity;
            entity.kind = series.name;
            entity.points = {from, to};
            if (!addEntity(std::move(entity))) {
                return kHostCommandFailed;
            }
        }
        // The first point is taken by every series; after that only LINE moves its start on, while
        // XLINE and RAY keep theirs.
        if (!haveFrom || !series.fromFirst) {
            from = to;
        }
        haveFrom = true;
        prompt = series.nextPrompt;
    }
}
} // namespace

void registerEntityCommands() {
    // The loops go by reference because the host is given the address of the entry; the address of
    // a loop copy would soon be invalid. The const_cast only fits the entry to the untyped
    // context, and the run functions read it as const again.
    for (const EntityCommand& command : kEntityCommands) {
        hostAddBuiltinCommand(command.name, runEntityCommand, const_cast<EntityCommand*>(&command),
                              0);
    }
    for (const PointSeries& series : kPointSeries) {
        hostAddBuiltinCommand(series.name, runPointSeries, const_cast<PointSeries*>(&series), 0);
    }
}
