/*
 * Two shell helpers: one finds the current user's desktop directory as an ANSI file-system path,
 * and the other writes a shortcut file. GetDesktopPathSH gets the folder's item list and asks the
 * desktop shell folder for its parsing name. It then hands the returned STRRET to TakeDisplayName,
 * which converts or copies it into the caller's buffer. CreateShortCut sets the link's fields on
 * an IShellLinkA in order, stopping at the first failure, and saves through the same object's
 * IPersistFile. Both release the interfaces and item list they obtained before returning.
 */
#include "ShellLink.h"

#include <objbase.h>
#include <shlobj.h>
#include <string.h>

namespace {

// Copies text into path when it fits with its terminating zero.
HRESULT CopyName(const char* text, char* path, int size)
{
    // The extra 1 is the terminator: with size 10, a 9-character text fits and a 10-character text
    // fails.
    size_t length = strlen(text);
    if (length + 1 > static_cast<size_t>(size)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER);
    }
    // The terminator is copied too, so on success path is always a complete string.
    memcpy(path, text, length + 1);
    return S_OK;
}

// The display name the shell gave, as ANSI text in path. A name that does not fit, or
// that the shell did not give at all, fails rather than leave a cut or stale path.
HRESULT TakeDisplayName(STRRET& name, LPCITEMIDLIST pidl, char* path, int size)
{
    switch (name.uType) {
    case STRRET_WSTR: {
        // A length of -1 includes the terminator, and passing size as the buffer length makes a
        // name that is too long fail with ERROR_INSUFFICIENT_BUFFER instead of being cut.
        int n = WideCharToMultiByte(CP_ACP, WC_COMPOSITECHECK, name.pOleStr, -1, path, size,
                                    NULL, NULL);
        // The error is read before CoTaskMemFree, which may change the thread's last error, and it
        // is restored below.
        DWORD error = GetLastError();
        // The wide string was allocated by the shell and is freed on success and failure alike;
        // the other STRRET forms own no memory.
        CoTaskMemFree(name.pOleStr);
        if (n == 0) {
            SetLastError(error);
            return HRESULT_FROM_WIN32(error);
        }
        return S_OK;
    }
    case STRRET_OFFSET:
        // The name lies inside the item list itself, uOffset bytes from its start, so pidl must
        // still be alive here; the caller frees it only afterwards.
        return CopyName(reinterpret_cast<const char*>(pidl) + name.uOffset, path, size);
    case STRRET_CSTR:
        return CopyName(name.cStr, path, size);
    default:
        SetLastError(ERROR_INVALID_DATA);
        return E_FAIL;
    }
}

} // namespace

HRESULT GetDesktopPathSH(char* path, int size)
{
    LPITEMIDLIST pidl = NULL;
    // On failure the shell's HRESULT is returned with ERROR_INVALID_FUNCTION as the last error, so
    // callers can tell this step apart from the next.
    HRESULT hr = SHGetSpecialFolderLocation(NULL, CSIDL_DESKTOPDIRECTORY, &pidl);
    if (FAILED(hr)) {
        SetLastError(ERROR_INVALID_FUNCTION);
        return hr;
    }

    IShellFolder* pDesktop = NULL;
    hr = SHGetDesktopFolder(&pDesktop);
    if (FAILED(hr)) {
        CoTaskMemFree(pidl);
        SetLastError(ERROR_FILE_NOT_FOUND);
        return hr;
    }

    STRRET name;
    // SHGDN_FORPARSING asks for the parsing name, which for a file-system folder is its full path.
    HRESULT hrName = pDesktop->GetDisplayNameOf(pidl, SHGDN_FORPARSING, &name);
    if (SUCCEEDED(hrName))
        hr = TakeDisplayName(name, pidl, path, size);
    else
        hr = hrName;
    pDesktop->Release();
    CoTaskMemFree(pidl);
    return hr;
}

HRESULT CreateShortCut(const char* target, const char* linkFile, const char* description,
                       const char* arguments, const char* workingDir)
{
    IShellLinkA* pLink = NULL;
    HRESULT hr = CoCreateInstance(CLSID_ShellLink, NULL, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                  reinterpret_cast<void**>(&pLink));
    // COM must already be initialised on this thread, or creation fails here.
    if (FAILED(hr))
        return hr;

    IPersistFile* pFile = NULL;
    hr = pLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&pFile));
    // A failed QueryInterface skips every setter and the save, and its HRESULT is returned.
    if (SUCCEEDED(hr))
        hr = pLink->SetPath(target);
    if (SUCCEEDED(hr))
        hr = pLink->SetDescription(description);
    if (SUCCEEDED(hr))
        hr = pLink->SetArguments(arguments);
    if (SUCCEEDED(hr))
        hr = pLink->SetWorkingDirectory(workingDir);
    if (SUCCEEDED(hr)) {
        WCHAR widePath[MAX_PATH];
        // MB_ERR_INVALID_CHARS makes untranslatable bytes fail rather than be replaced, and a
        // linkFile that needs more than MAX_PATH wide characters also fails; TRUE makes the saved
        // file the object's current file.
        if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, linkFile, -1, widePath, MAX_PATH) == 0)
            hr = HRESULT_FROM_WIN32(GetLastError());
        else
            hr = pFile->Save(widePath, TRUE);
    }

    // pFile stays NULL when QueryInterface failed.
    if (pFile != NULL)
        pFile->Release();
    pLink->Release();
    return hr;
}
