// Where every test that drives the host starts from.
#pragma once

// No queued input and no line reader (so the queue's end is the end of input), a
// fresh drawing, every counter at zero, an empty transcript, an abort that only
// records, and the UI driver answering by script with nothing recorded. What is
// registered or loaded stays, and the driver is not installed here.
void ResetHost();
