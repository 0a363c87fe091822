// Each command asks for its points and texts in order, then puts one entity of
// its kind on the current layer. Locking a layer protects what is on it; new
// entities still go onto the current layer.
#include "drawing/entity_commands.h"
#include "drawing/command_input.h"
#include "drawing/current_layer.h"
#include "drawing/working_drawing.h"

#include "inspect/host_view_core.h"
#include "hostapi/cmdline.h"

#include <math.h>
#include <stdio.h>

namespace {
enum StepKind { kPointStep, kTextStep, kEndOfSteps };
enum Measure {
    kNoMeasure,
    kLinearMeasure,
    kAlignedMeasure,
    kRadiusMeasure,
    kDiameterMeasure,
    kAngleMeasure
};

struct Step {
    StepKind kind;
    const char* prompt;
};

const int kMaxSteps = 5;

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
      {kPointStep, "N\xe4"
                   "chsten Punkt angeben: "},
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
};

double distance(const HostEntityPoint& a, const HostEntityPoint& b) {
    return hypot(b.x - a.x, b.y - a.y);
}

// The value a dimension shows, as its text.
std::string measuredText(Measure measure, const std::vector<HostEntityPoint>& p) {
    const double kPi = 3.14159265358979323846;
    double value = 0;
    switch (measure) {
    case kNoMeasure:
        return std::string();
    case kLinearMeasure: {
        // Horizontal or vertical, whichever way the two points lie further apart.
        double dx = fabs(p[1].x - p[0].x);
        double dy = fabs(p[1].y - p[0].y);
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
        if (value > 180.0) {
            value = 360.0 - value;
        }
        break;
    }
    }
    char text[64];
    snprintf(text, sizeof text, "%.4g", value);
    return text;
}

// Puts the entity onto the current layer; false (with a message) when the
// current layer cannot be read.
bool addEntity(HostEntity entity) {
    if (!readCurrentLayerName(entity.layer)) {
        acutPrintf("\nDer aktuelle Layer ist von einem anderen Vorgang ge\xf6"
                   "ffnet.");
        return false;
    }
    workingDrawing()->hostImpl()->entities.push_back(std::move(entity));
    return true;
}

HostCommandOutcome runEntityCommand(void* context) {
    const EntityCommand& command = *static_cast<const EntityCommand*>(context);
    HostEntity entity;
    entity.kind = command.name;
    for (const Step* step = command.steps; step->kind != kEndOfSteps; ++step) {
        AnswerKind answer;
        if (step->kind == kPointStep) {
            HostEntityPoint point = {};
            bool usable = true;
            answer = askPoint(step->prompt, point, usable);
            if (answer == kAnswerGiven && !usable) {
                return kHostCommandFailed;
            }
            if (answer == kAnswerGiven) {
                entity.points.push_back(point);
            }
        } else {
            answer = askLine(step->prompt, entity.text);
        }
        if (answer == kAnswerCancelled) {
            printCancelled();
            return kHostCommandCancelled;
        }
        if (answer == kAnswerEmpty) {
            // Enter instead of an answer ends the command with nothing drawn.
            return kHostCommandEnded;
        }
    }
    if (command.measure != kNoMeasure) {
        entity.text = measuredText(command.measure, entity.points);
    }
    return addEntity(std::move(entity)) ? kHostCommandEnded : kHostCommandFailed;
}

// LINE draws one line per segment until Enter.
HostCommandOutcome runLine(void*) {
    const char* prompt = "Ersten Punkt angeben: ";
    HostEntityPoint from = {};
    bool haveFrom = false;
    for (;;) {
        HostEntityPoint to = {};
        bool usable = true;
        AnswerKind answer = askPoint(prompt, to, usable);
        if (answer == kAnswerCancelled) {
            printCancelled();
            return kHostCommandCancelled;
        }
        if (answer == kAnswerEmpty) {
            return kHostCommandEnded;
        }
        if (!usable) {
            return kHostCommandFailed;
        }
        if (haveFrom) {
            HostEntity line;
            line.kind = "LINE";
            line.points = {from, to};
            if (!addEntity(std::move(line))) {
                return kHostCommandFailed;
            }
        }
        from = to;
        haveFrom = true;
        prompt = "N\xe4"
                 "chsten Punkt angeben: ";
    }
}
} // namespace

void registerEntityCommands() {
    for (const EntityCommand& command : kEntityCommands) {
        hostAddBuiltinCommand(command.name, runEntityCommand, const_cast<EntityCommand*>(&command),
                              0);
    }
    hostAddBuiltinCommand("LINE", runLine, nullptr, 0);
}
