// CDialog: a dialog built from a template of the resources and run modally.
//
// DoModal creates the window and its controls, sends WM_INITDIALOG
// (OnInitDialog, which binds the control members through DoDataExchange),
// shows the dialog and returns the result that EndDialog gave it. The dialog
// keys are the platform's: Enter sends the focused push button's command, or
// else the default push button's, or else IDOK; Escape sends IDCANCEL; Close
// (the title bar's, Alt+F4 or the system menu's) sends IDCANCEL too. IDOK and
// IDCANCEL end the dialog through OnOK and OnCancel unless a message map
// handles them first.
#pragma once

#include "CWnd.h"

class CDialog;

// The context of one data exchange between a dialog and its members.
class CDataExchange {
public:
    CDataExchange(CDialog* dialog, BOOL saveAndValidate)
        : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}
    CDialog* m_pDlgWnd;
    BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
};

// Binds `control` to the dialog's control `id` the first time it is called.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    static const MessageMap& GetThisMessageMap();
    const MessageMap& GetMessageMap() const override;

    // The EndDialog result; -1 when the template is missing.
    virtual int DoModal();
    void EndDialog(int result);
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // TRUE while the dialog runs modally and nothing has ended it yet.
    BOOL IsRunningModal() const { return m_bRunning && !m_bEnded; }

protected:
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    UINT m_nIDHelp = 0;

private:
    void CreateFromTemplate();
    void FocusFirstTabStop();

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    int m_nModalResult = -1;
    BOOL m_bRunning = FALSE;
    BOOL m_bEnded = FALSE;
};
