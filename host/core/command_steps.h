// A command typed at the command line, with everything it and the reactors around
// it do, is one step of the drawing's undo. The runner says where such a command
// begins and ends (a transparent command inside it is part of it); the drawing,
// which lies above core, listens and groups its changes so.
#pragma once

class CommandStepListener {
public:
    // Before the first reactor hears of the command; name is its global name in
    // upper case.
    virtual void commandBegins(const char* name) = 0;
    // After the last reactor heard of its end, however it ended.
    virtual void commandEnds() = 0;

protected:
    ~CommandStepListener() = default;
};

// The one listener; null for none.
void setCommandStepListener(CommandStepListener* listener);
