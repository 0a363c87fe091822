// The host command ARX: lists, loads and unloads applications.
#pragma once

class HostCommandStack;

void registerArxCommand(HostCommandStack& stack);
