// The drawing messages: when the working drawing is replaced, every loaded
// module hears of it, as when it was loaded.
#pragma once

// Sends kUnloadDwgMsg or kLoadDwgMsg, with the working drawing as its packet, to
// every loaded module in the order of loading.
void hostSendDrawingMessage(int code);
