#include "Corvello.h"

#include "CorvelloDlg.h"

CBreakdownApp theApp;

CBreakdownApp::CBreakdownApp() : CWinApp(nullptr) {}

CBreakdownApp::~CBreakdownApp() = default;

const MessageMap& CBreakdownApp::GetThisMessageMap() {
    static const MessageMap map{&CWinApp::GetThisMessageMap(),
                                {
                                    afx::Command(ID_HELP, &CBreakdownApp::OnHelp),
                                }};
    return map;
}

const MessageMap& CBreakdownApp::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CBreakdownApp::InitInstance() {
    AfxEnableControlContainer();
    Enable3dControlsStatic();

    CBreakdownDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    // The dialog goes with this frame: leave no main window pointing at it.
    m_pMainWnd = nullptr;
    return FALSE;
}
