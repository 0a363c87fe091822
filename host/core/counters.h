// Each area of the core sets its own counters and records back to zero.
#pragma once

void resetClassCounters();
void resetAbortRecords();
void resetEditorCounters();
void resetLispCounters();
void resetAlertCounters();
void resetLoaderRecords();
