// The command line inside hostcore: host messages go through here unformatted, so
// a name holding '%' prints as it is.
#pragma once

void hostPrint(const char* text);
