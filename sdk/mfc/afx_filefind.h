// CFileFind: one search of the file system; the search handle is closed by Close
// or by the destructor.
#pragma once
#include "mfc/afx_object.h"

class MFCLAYER_API CFileFind : public CObject {
public:
    CFileFind();
    ~CFileFind() override;

    // Starts a search ("*.*" when no name is given). TRUE when something was found;
    // FindNextFile then steps onto the first entry.
    virtual BOOL FindFile(LPCSTR pstrName = NULL, DWORD dwUnused = 0);
    // Steps onto the next entry; FALSE when the entry stepped onto is the last one.
    virtual BOOL FindNextFile();
    void Close();

    // About the entry stepped onto; FALSE or empty before the first FindNextFile.
    BOOL IsDirectory() const;
    BOOL IsDots() const;
    LPCSTR GetFileName() const;
    BOOL GetLastWriteTime(FILETIME* pTimeStamp) const;
    ULONGLONG GetLength() const;

private:
    HANDLE m_hContext;
    BOOL m_bHasFound;
    BOOL m_bHasNext;
    WIN32_FIND_DATAA m_found;
    WIN32_FIND_DATAA m_next;
};
