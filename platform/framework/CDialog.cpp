#include "CDialog.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>

#include "CWinApp.h"
#include "DialogWindow.h"
#include "QtBridge.h"

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    if (!control.m_hWnd) control.SubclassDlgItem(static_cast<UINT>(id), pDX->m_pDlgWnd);
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() { DestroyWindow(); }

const MessageMap& CDialog::GetThisMessageMap() {
    static const MessageMap map{&CWnd::GetThisMessageMap(),
                                {
                                    afx::Command(IDOK, &CDialog::OnOK),
                                    afx::Command(IDCANCEL, &CDialog::OnCancel),
                                }};
    return map;
}

const MessageMap& CDialog::GetMessageMap() const { return GetThisMessageMap(); }

void CDialog::CreateFromTemplate() {
    const DialogTemplate* t = AfxFindDialogTemplate(m_nIDTemplate);
    // No parent given: the application's main window owns the dialog, unless
    // this dialog is the main window itself; without a main window, the
    // window the user is working in.
    CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    QWidget* ownerWidget = owner && owner != this ? WidgetFromHandle(owner->m_hWnd) : nullptr;
    if (!ownerWidget && owner != this) {
        ownerWidget = QApplication::activeModalWidget();
        if (!ownerWidget) ownerWidget = QApplication::activeWindow();
    }
    auto* window = new DialogWindow(*this, *t, ownerWidget);
    m_dwStyle = t->style;
    Attach(HandleFromWidget(window));
}

int CDialog::DoModal() {
    if (!AfxFindDialogTemplate(m_nIDTemplate)) return -1;
    m_nModalResult = -1;
    m_bEnded = FALSE;
    CreateFromTemplate();
    QPointer<QDialog> window = static_cast<QDialog*>(WidgetFromHandle(m_hWnd));
    if (SendMessage(WM_INITDIALOG)) FocusFirstTabStop();
    if (!m_bEnded && window) {
        m_bRunning = TRUE;
        if (window->parentWidget()) {
            window->setWindowModality(Qt::ApplicationModal);
            window->exec();
        } else {
            // A dialog with no owner blocks no window of the program, so the
            // window manager is not told it is modal: it runs its own loop.
            QEventLoop loop;
            QObject::connect(window, &QDialog::finished, &loop, &QEventLoop::quit);
            window->show();
            loop.exec(QEventLoop::DialogExec);
        }
        m_bRunning = FALSE;
    }
    DestroyWindow();
    return m_nModalResult;
}

void CDialog::FocusFirstTabStop() {
    QWidget* window = WidgetFromHandle(m_hWnd);
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->focusPolicy() & Qt::TabFocus) {
            child->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void CDialog::EndDialog(int result) {
    m_nModalResult = result;
    m_bEnded = TRUE;
    if (m_bRunning && m_hWnd) static_cast<QDialog*>(WidgetFromHandle(m_hWnd))->done(result);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
    if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) return OnInitDialog();
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A dialog's Close is its Cancel.
    if (message == WM_CLOSE) {
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}
