/*
 * Writes a synthetic DXF drawing straight to disk as pairs of group code and value, without
 * building it in memory first. The layer table precedes the entities, and both take their layer
 * names from the same function, so the entities refer to declared layers. Nothing is random: equal
 * counts give an equal file.
 */
#include "bench/check_drawing_file.h"

#include <stdio.h>

#include <memory>

namespace {

// Closes the file on each way out of the writer; unique_ptr does not call it for a null pointer,
// so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(FILE* file) const { fclose(file); }
};

const int kLayerLocked = 4;

} // namespace

// layers must not be 0, as it is the divisor. With 1000 layers, object 2001 is on L00001.
std::string CheckDrawingLayer(int object, int layers) {
    char name[16];
    snprintf(name, sizeof name, "L%05d", object % layers);
    return name;
}

bool WriteCheckDrawingFile(const std::string& path, int objects, int layers) {
    std::unique_ptr<FILE, FileCloser> file(fopen(path.c_str(), "wb"));
    if (!file) {
        return false;
    }
    FILE* out = file.get();
    fprintf(out, "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n9\n$HANDLING\n70\n1\n0\nENDSEC\n");
    // One more than layers, because layer "0" is written separately below.
    fprintf(out, "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n%d\n", layers + 1);
    fprintf(out, "0\nLAYER\n2\n0\n70\n0\n62\n7\n6\nCONTINUOUS\n");
    for (int layer = 0; layer < layers; ++layer) {
        fprintf(out, "0\nLAYER\n2\n%s\n70\n%d\n62\n%d\n6\nCONTINUOUS\n",
                CheckDrawingLayer(layer, layers).c_str(), layer == 0 ? kLayerLocked : 0,
                1 + layer % 255);
    }
    fprintf(out, "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n");
    for (int i = 0; i < objects; ++i) {
        const std::string layer = CheckDrawingLayer(i, layers);
        // Distinct for each object, and written in hexadecimal: object 0 gets 100, object 10 gets
        // 10A.
        const int handle = 0x100 + i;
        const double x = i % 1000;
        // Integer division on purpose: it gives the row of a grid 1000 wide, so object 2501 lies
        // at x 501, y 2.
        const double y = i / 1000;
        switch (i % 3) {
        case 0:
            fprintf(
                out,
                "0\nHATCH\n5\n%X\n8\n%s\n10\n0\n20\n0\n30\n0\n210\n0\n220\n0\n230\n1\n2\nSOLID\n"
                "70\n1\n71\n0\n91\n1\n92\n2\n72\n0\n73\n1\n93\n4\n10\n%g\n20\n%g\n10\n%g\n20\n%g\n"
                "10\n%g\n20\n%g\n10\n%g\n20\n%g\n97\n0\n75\n0\n76\n1\n98\n0\n",
                handle, layer.c_str(), x, y, x + 1, y, x + 1, y + 1, x, y + 1);
            break;
        case 1:
            fprintf(out, "0\nTEXT\n5\n%X\n8\n%s\n10\n%g\n20\n%g\n30\n0\n40\n0.5\n1\nT%d\n", handle,
                    layer.c_str(), x, y, i);
            break;
        default:
            fprintf(out, "0\nLINE\n5\n%X\n8\n%s\n10\n%g\n20\n%g\n30\n0\n11\n%g\n21\n%g\n31\n0\n",
                    handle, layer.c_str(), x, y, x + 1, y + 1);
            break;
        }
    }
    fprintf(out, "0\nENDSEC\n0\nEOF\n");
    return !ferror(out);
}
