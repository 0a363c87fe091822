// What the drawing side of the host has in place as soon as hostcore is loaded,
// before any test or shell asks for it.
#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"
#include "hostapi/database.h"

#include <gtest/gtest.h>

// The test makes no registration call of its own, so whatever it finds was in place before its
// body ran. The services pointer is asserted first because the next line calls through it.
TEST(DrawingAtLoad, TheWorkingDrawingAndItsClassesExist) {
    ASSERT_NE(nullptr, acdbHostApplicationServices());
    ASSERT_NE(nullptr, acdbHostApplicationServices()->workingDatabase());
    struct Case {
        const char* name;
        const char* parent;
    };
    const Case cases[] = {
        {"AcDbObject", "AcRxObject"},
        {"AcDbSymbolTable", "AcDbObject"},
        {"AcDbLayerTable", "AcDbSymbolTable"},
        {"AcDbSymbolTableRecord", "AcDbObject"},
        {"AcDbLayerTableRecord", "AcDbSymbolTableRecord"},
        {"AcDbDatabase", "AcRxObject"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(hostClassRegistered(c.name)) << c.name;
        // A null parent is compared as "(none)", which matches no row, so a class without a parent
        // fails with readable text.
        const char* parent = hostClassParentName(c.name);
        EXPECT_STREQ(c.parent, parent ? parent : "(none)") << c.name;
    }
}

TEST(DrawingAtLoad, TheHostsDrawingCommandsAreThere) {
    const char* commands[] = {
        "BHATCH",      "HATCH",      "DIMLINEAR", "DIMALIGNED", "DIMORDINATE", "DIMRADIUS",
        "DIMDIAMETER", "DIMANGULAR", "QDIM",      "DIMBASLINE", "DIMCONTINUE", "QLEADER",
        "DIMCENTER",   "MTEXT",      "TEXT",      "LINE",       "-LAYER",      "LAYLIST",
        "CLAYER",      "ENTLIST",    "LIST",      "CIRCLE",     "RECTANG",     "XLINE",
        "RAY",         "LEADER",     "MLEADER",   "DIMARC",     "DIMJOGGED"};
    for (const char* name : commands) {
        HostCommandInfo info;
        // Asserted rather than expected, because info starts uninitialised and its fields are read
        // right after.
        ASSERT_TRUE(hostFindCommand(name, &info)) << name;
        EXPECT_STREQ("ACAD", info.group) << name;
        EXPECT_STREQ(name, info.globalName);
    }
    hostRegisterDrawingCommands(); // a second registration changes nothing
    HostCommandInfo info;
    // Lower case on purpose: the lookup ignores case, and LINE must still be found after the
    // second registration.
    EXPECT_TRUE(hostFindCommand("line", &info));
}
