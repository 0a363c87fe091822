// The whole working drawing as the inspection shows it, object by object and
// layer by layer, so that a test can hold it against itself at another moment.
#pragma once
#include "inspect/host_view_drawing.h"

#include <sstream>
#include <string>
#include <vector>

// Turns the state of the host's drawing into plain strings, one for each layer, linetype and
// entity plus the name of the current layer, so that two moments can be compared without keeping
// hold of an object. Take walks the host's indexed queries and writes each record into a line;
// differenceTo then compares two pictures by position. Order therefore counts as part of the
// drawing, and a property that is not written into a line cannot show up as a difference.
struct DrawingPicture {
    std::vector<std::string> layers;
    std::vector<std::string> linetypes;
    std::vector<std::string> entities;
    std::string current;

    static DrawingPicture Take() {
        DrawingPicture picture;
        HostLayerInfo layer = {};
        // The query both fills the struct and ends the loop by returning false at the first index
        // without a layer.
        for (int i = 0; hostGetLayerInfoAt(i, &layer); ++i) {
            std::ostringstream line;
            // The flags add a word only where they depart from the plain state, so plotting is
            // noted by its absence. A frozen layer A of colour 3 starts "A colour 3 frozen
            // linetype ".
            line << layer.name << " colour " << layer.colorIndex << (layer.frozen ? " frozen" : "")
                 << (layer.off ? " off" : "") << (layer.locked ? " locked" : "")
                 << (layer.vpdflt ? " vpdflt" : "") << " linetype " << layer.linetype << " weight "
                 << layer.lineweight << (layer.plottable ? "" : " not plotted") << " \""
                 << layer.description << "\"";
            picture.layers.push_back(line.str());
        }
        HostLinetypeInfo linetype = {};
        for (int i = 0; hostGetLinetypeInfoAt(i, &linetype); ++i) {
            picture.linetypes.push_back(std::string(linetype.name) + " \"" + linetype.description +
                                        "\"");
        }
        HostEntityInfo entity = {};
        for (int i = 0; hostGetEntityInfo(i, &entity); ++i) {
            std::ostringstream line;
            line << entity.kind << " " << entity.dxfType << " " << entity.handle << " on "
                 << entity.layer;
            for (int p = 0; p < entity.pointCount; ++p) {
                line << " (" << entity.x[p] << "," << entity.y[p] << ")";
            }
            line << " \"" << entity.text << "\"";
            // Colour, linetype and lineweight appear only when the entity has its own. An entity
            // with its own colour 3 thus differs from one without, even on a layer of colour 3.
            if (entity.hasColor) {
                line << " colour " << entity.colorIndex;
            }
            if (entity.linetype[0]) {
                line << " linetype " << entity.linetype;
            }
            if (entity.hasLineweight) {
                line << " weight " << entity.lineweight;
            }
            picture.entities.push_back(line.str());
        }
        picture.current = hostCurrentLayerName();
        return picture;
    }

    // The first difference, in words; empty when there is none.
    std::string differenceTo(const DrawingPicture& other) const {
        // The current layer is compared first; each list after it is looked at only while nothing
        // has been found.
        if (current != other.current) {
            return "current layer " + current + " / " + other.current;
        }
        std::string found = listDifference("layer", layers, other.layers);
        if (found.empty()) {
            found = listDifference("linetype", linetypes, other.linetypes);
        }
        if (found.empty()) {
            found = listDifference("entity", entities, other.entities);
        }
        return found;
    }

private:
    // Runs to the end of the longer list, with "(none)" on the side that has run out. For {"x"}
    // against {"x", "y"} and the word "layer" it gives "layer 2: (none) / y"; positions are
    // counted from 1.
    static std::string listDifference(const char* what, const std::vector<std::string>& a,
                                      const std::vector<std::string>& b) {
        for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
            const std::string left = i < a.size() ? a[i] : "(none)";
            const std::string right = i < b.size() ? b[i] : "(none)";
            if (left != right) {
                return std::string(what) + " " + std::to_string(i + 1) + ": " + left + " / " +
                       right;
            }
        }
        return std::string();
    }
};
