// The question whether to move the objects the report announced.
#pragma once

enum class MoveAnswer { kYes, kNo, kList, kCategories, kCancelled };

// Asks "Objekte auf ihre Vorgabelayer verschieben? [Ja/Nein/Liste/Kategorien] <Nein>: " until
// the answer is one of the words or its beginning, in any case; Enter is Nein, ESC
// or the end of the input is kCancelled.
MoveAnswer AskMoveQuestion();
