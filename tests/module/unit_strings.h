// String resources of the unit-test program.
#pragma once

// Longer than a resource name buffer holds.
#define IDS_TEST_LONG_NAME 300
#define IDS_TEST_SHORT_NAME 301
