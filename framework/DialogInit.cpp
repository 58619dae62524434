// Initial data of dialog templates: resource type 240 with the dialog's id, a list of
// records {WORD control id, WORD message, DWORD byte length, bytes} ended by a zero
// control id. The records that add strings to combo and list boxes are carried out;
// the texts are UTF-8 (the resource scripts are), ASCII being the same in any code page.

#include <string>

#include "CDialog.h"
#include "CWinApp.h"

namespace {

const WORD kDlgInitResourceType = 240;
// Message numbers as the data stores them (those of 16-bit Windows) and as today.
const WORD kWin16LbAddString = 0x0401;
const WORD kWin16CbAddString = 0x0403;

UINT AddStringMessage(WORD nStoredMessage)
{
    switch (nStoredMessage) {
    case kWin16CbAddString:
    case CB_ADDSTRING:
        return CB_ADDSTRING;
    case kWin16LbAddString:
    case LB_ADDSTRING:
        return LB_ADDSTRING;
    default:
        return 0;
    }
}

std::wstring DecodeText(const BYTE* pData, DWORD nBytes)
{
    // The text ends at its terminating zero or at the end of the record, whichever first.
    DWORD nLength = 0;
    while (nLength < nBytes && pData[nLength] != 0)
        ++nLength;
    if (nLength == 0)
        return std::wstring();
    const char* pText = reinterpret_cast<const char*>(pData);
    UINT nCodePage = CP_UTF8;
    int n = MultiByteToWideChar(nCodePage, MB_ERR_INVALID_CHARS, pText, static_cast<int>(nLength), nullptr, 0);
    if (n <= 0) {
        nCodePage = CP_ACP;
        n = MultiByteToWideChar(nCodePage, 0, pText, static_cast<int>(nLength), nullptr, 0);
    }
    if (n <= 0)
        return std::wstring();
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(nCodePage, 0, pText, static_cast<int>(nLength), &out[0], n);
    return out;
}

// Holds back the redrawing of the list control being filled, so that it redraws once
// after its last string rather than after each. A control without WS_VISIBLE is left
// alone: turning its redraw back on would show it.
class CRedrawPause
{
public:
    CRedrawPause() = default;
    CRedrawPause(const CRedrawPause&) = delete;
    CRedrawPause& operator=(const CRedrawPause&) = delete;
    ~CRedrawPause() { Resume(); }

    void Pause(HWND hWnd)
    {
        Resume();
        if (hWnd != NULL && (::GetWindowLongPtrW(hWnd, GWL_STYLE) & WS_VISIBLE)) {
            ::SendMessageW(hWnd, WM_SETREDRAW, FALSE, 0);
            m_hWnd = hWnd;
        }
    }

    void Resume()
    {
        if (m_hWnd != NULL) {
            ::SendMessageW(m_hWnd, WM_SETREDRAW, TRUE, 0);
            ::InvalidateRect(m_hWnd, NULL, TRUE);  // redraw on is no repaint by itself
        }
        m_hWnd = NULL;
    }

private:
    HWND m_hWnd = NULL;
};

}  // namespace

BOOL CDialog::ExecuteDlgInit(UINT nIDTemplate)
{
    HINSTANCE hInstance = AfxGetResourceHandle();
    HRSRC hResource = ::FindResourceW(hInstance, MAKEINTRESOURCEW(nIDTemplate), MAKEINTRESOURCEW(kDlgInitResourceType));
    if (hResource == NULL)
        return TRUE;  // a template without initial data
    HGLOBAL hData = ::LoadResource(hInstance, hResource);
    const BYTE* pData = hData ? static_cast<const BYTE*>(::LockResource(hData)) : nullptr;
    DWORD nSize = ::SizeofResource(hInstance, hResource);
    if (pData == nullptr)
        return FALSE;

    const DWORD kHeaderSize = sizeof(WORD) + sizeof(WORD) + sizeof(DWORD);
    DWORD nOffset = 0;
    // The records of one control follow each other: look its window up once for them.
    WORD nLastIDC = 0;
    HWND hWndCtrl = NULL;
    CRedrawPause redrawPause;
    while (nOffset + sizeof(WORD) <= nSize) {
        WORD nIDC = *reinterpret_cast<const WORD UNALIGNED*>(pData + nOffset);
        if (nIDC == 0)
            return TRUE;
        if (nSize - nOffset < kHeaderSize)
            return FALSE;  // truncated record
        WORD nMessage = *reinterpret_cast<const WORD UNALIGNED*>(pData + nOffset + 2);
        DWORD nLength = *reinterpret_cast<const DWORD UNALIGNED*>(pData + nOffset + 4);
        nOffset += kHeaderSize;
        if (nLength > nSize - nOffset)
            return FALSE;  // a length beyond the resource
        UINT nAddString = AddStringMessage(nMessage);
        if (nAddString != 0) {
            if (nIDC != nLastIDC) {
                hWndCtrl = ::GetDlgItem(m_hWnd, nIDC);
                nLastIDC = nIDC;
                redrawPause.Pause(hWndCtrl);
            }
            std::wstring text = DecodeText(pData + nOffset, nLength);
            if (hWndCtrl != NULL)
                ::SendMessageW(hWndCtrl, nAddString, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        nOffset += nLength;
    }
    return TRUE;
}
