/*
 * Walks the files matching a pattern while staying one entry ahead, so the caller learns in
 * advance whether more follow. FindFile opens the search, FindNextFile makes an entry current, and
 * only then do the getters describe a file.
 */
#include "mfc/afx_filefind.h"

#include <string.h>

CFileFind::CFileFind() : m_hContext(INVALID_HANDLE_VALUE), m_bHasFound(FALSE), m_bHasNext(FALSE) {
    memset(&m_found, 0, sizeof m_found);
    memset(&m_next, 0, sizeof m_next);
}

CFileFind::~CFileFind() {
    Close();
}

BOOL CFileFind::FindFile(LPCSTR pstrName, DWORD) {
    // Ends an earlier search, so the object can be reused without leaking its handle.
    Close();
    if (!pstrName) {
        pstrName = "*.*";
    }
    // The first match waits in m_next; it becomes current with the first FindNextFile.
    m_hContext = ::FindFirstFileA(pstrName, &m_next);
    if (m_hContext == INVALID_HANDLE_VALUE) {
        return FALSE;
    }
    m_bHasNext = TRUE;
    return TRUE;
}

BOOL CFileFind::FindNextFile() {
    if (m_hContext == INVALID_HANDLE_VALUE || !m_bHasNext) {
        return FALSE;
    }
    m_found = m_next;
    m_bHasFound = TRUE;
    m_bHasNext = ::FindNextFileA(m_hContext, &m_next);
    // FALSE means that no entry follows, not that the current one is missing: with two matches the
    // calls return TRUE, then FALSE, and both files must be handled.
    return m_bHasNext;
}

void CFileFind::Close() {
    if (m_hContext != INVALID_HANDLE_VALUE) {
        ::FindClose(m_hContext);
        m_hContext = INVALID_HANDLE_VALUE;
    }
    m_bHasFound = FALSE;
    m_bHasNext = FALSE;
}

BOOL CFileFind::IsDirectory() const {
    return m_bHasFound && (m_found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

BOOL CFileFind::IsDots() const {
    return IsDirectory() &&
           (strcmp(m_found.cFileName, ".") == 0 || strcmp(m_found.cFileName, "..") == 0);
}

LPCSTR CFileFind::GetFileName() const {
    return m_bHasFound ? m_found.cFileName : "";
}

BOOL CFileFind::GetLastWriteTime(FILETIME* pTimeStamp) const {
    if (!m_bHasFound || !pTimeStamp) {
        return FALSE;
    }
    *pTimeStamp = m_found.ftLastWriteTime;
    return TRUE;
}

ULONGLONG CFileFind::GetLength() const {
    if (!m_bHasFound) {
        return 0;
    }
    // Widened before the shift, which would otherwise overflow 32 bits: high 1 and low 5 give
    // 4294967301.
    return (ULONGLONG(m_found.nFileSizeHigh) << 32) | m_found.nFileSizeLow;
}
