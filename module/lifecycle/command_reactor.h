// The module's one command reactor: created when the module is loaded, handed to
// the host editor at initialisation, taken back and deleted at unload. This file
// pair is its only owner.
#pragma once
#include "hostapi/editor.h"

// Null before the load's static initialisation and after the unload message.
extern AcEditorReactor* theCommandReactor;

// Hands the reactor to the host editor (a second time: it added itself at load).
void AddCommandReactor();
// Takes the reactor from the host editor and deletes it; its destructor asks the
// editor once more. Nothing happens once it is gone.
void DeleteCommandReactor();
