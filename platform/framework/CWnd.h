// CWnd: a window of the layer, addressed by its HWND. A dialog and each of its
// controls is one; control members of a dialog become CWnd objects of their
// own when dialog data exchange binds them (DDX_Control).
//
// Messages reach a window through SendMessage: the window's message map first,
// then the platform's default handling (DefWindowProc), which carries out the
// standard system commands, closes on WM_CLOSE and so on.
#pragma once

#include <memory>

#include "CMenu.h"
#include "MessageMap.h"
#include <moneda/CString.h>

class CWnd : public CCmdTarget {
public:
    // Insert-after windows of SetWindowPos.
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    static const MessageMap& GetThisMessageMap();
    const MessageMap& GetMessageMap() const override;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }

    // The object bound to a window, or a temporary one that lives as long as
    // the window; nullptr for no window.
    static CWnd* FromHandle(HWND hWnd);
    BOOL Attach(HWND hWnd);
    HWND Detach();
    // Binds this object to the dialog's control `id`.
    BOOL SubclassDlgItem(UINT id, CWnd* parent);

    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const;

    void SetWindowText(const char* text);
    void SetWindowText(const CString& text) { SetWindowText(text.GetString()); }
    void GetWindowText(CString& text) const;

    void GetWindowRect(CRect* rect) const;  // screen co-ordinates, frame included
    void GetClientRect(CRect* rect) const;
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    BOOL ShowWindow(int command);
    BOOL IsIconic() const;
    BOOL IsWindowVisible() const;
    // TRUE while the window is kept above all others (SetWindowPos with wndTopMost).
    BOOL IsTopMost() const;

    HICON SetIcon(HICON icon, BOOL bigIcon);
    HICON GetIcon(BOOL bigIcon) const;

    // The system menu, built with the standard entries when the window has
    // WS_SYSMENU; nullptr without one. With revert TRUE the standard entries
    // are put back, and the answer is nullptr.
    CMenu* GetSystemMenu(BOOL revert);
    // Shows the system menu at a point of the screen and sends the entry
    // chosen as WM_SYSCOMMAND.
    void ShowSystemMenu(CPoint screenPoint);

    void Invalidate();
    void UpdateWindow();  // paints now what is invalid

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Window styles from the template; the system menu and the standard
    // commands depend on them.

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Default handlers that derived classes call as their base.
    void OnSysCommand(UINT id, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();

    // Releases the Qt window and everything bound to it.
    void DestroyWindow();

    DWORD m_dwStyle = 0;

private:
    void BuildStandardSystemMenu();
    void UpdateSystemMenuStates();

    std::unique_ptr<CMenu> m_sysMenu;
    HICON m_bigIcon = nullptr;
    HICON m_smallIcon = nullptr;
};
