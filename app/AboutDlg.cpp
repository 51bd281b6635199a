#include "AboutDlg.h"

#include "StoredTexts.h"
#include "resource.h"
#include <moneda/moneda.h>

namespace {

// Hands a stored target to the desktop. Whether it opens is the desktop's
// affair: the answer is not looked at and the box stays open.
void OpenStoredTarget(HWND owner, const char* scrambled) {
    const CString target = DecodificarTexto(scrambled);
    ShellExecuteA(owner, "open", target.GetString(), nullptr, nullptr, SW_SHOWDEFAULT);
}

}  // namespace

CAboutDlg::CAboutDlg(const DialogTemplate& box) : CDialog(box.id) {}

CAboutDlg::~CAboutDlg() = default;

const MessageMap& CAboutDlg::GetThisMessageMap() {
    static const MessageMap map{
        &CDialog::GetThisMessageMap(),
        {
            afx::Notify(BN_CLICKED, {IDC_AUTHOR_LINK}, &CAboutDlg::OnAuthorLink),
            afx::Notify(BN_CLICKED, {IDC_SITE_LINK}, &CAboutDlg::OnSiteLink),
        }};
    return map;
}

const MessageMap& CAboutDlg::GetMessageMap() const { return GetThisMessageMap(); }

void CAboutDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return TRUE;
}

void CAboutDlg::OnAuthorLink() { OpenStoredTarget(m_hWnd, kAuthorLinkScrambled); }

void CAboutDlg::OnSiteLink() { OpenStoredTarget(m_hWnd, kSiteLinkScrambled); }
