// The command line inside hostcore: host messages go through here unformatted, so
// a name holding '%' prints as it is.
#pragma once

void hostPrint(const char* text);

// A prompt starts on a line of its own, as on the host's command line: ends the
// line that printed text left open (a message without its own line end). The
// answer read after a prompt ends the prompt's line.
void hostStartPromptLine();
void hostLineEndedByAnswer();
