// The string resources that tell what each of the module's commands does, in one
// line, for the host's command list (Dorqmorvane.rc holds the texts).
#pragma once

#define IDS_LAYERVORGABE_DESCRIPTION 300
#define IDS_LAYERVORGABE_CMDLINE_DESCRIPTION 301
#define IDS_LAYERVORGABE_PRUEFEN_DESCRIPTION 302
#define IDS_LAYERVORGABE_PRUEFEN_CMDLINE_DESCRIPTION 303
#define IDS_LAYERVORGABE_ORDNER_DESCRIPTION 304
