// For the time of a test, .html files open with the help recorder instead of a
// browser, so that the shell's open action can be observed.
#pragma once
#include <string>

class HelpAssociation {
public:
    // recorder: full path of help_recorder.exe; options: what the recorder is told
    // before the page (see help_recorder.cpp).
    explicit HelpAssociation(const std::string& recorder, const std::string& options = "");
    // Puts back the association that was there before.
    ~HelpAssociation();
    HelpAssociation(const HelpAssociation&) = delete;
    HelpAssociation& operator=(const HelpAssociation&) = delete;
    bool installed() const { return m_installed; }

private:
    bool m_installed = false;
    bool m_hadExtension = false;
    std::string m_previousType;
};

// What the recorder was asked to open, waiting up to timeoutMs for it to run;
// empty when it did not run. recordFile: the recorder's help_opened.txt.
std::string WaitForRecordedHelp(const std::string& recordFile, int timeoutMs);
