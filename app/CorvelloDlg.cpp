#include "CorvelloDlg.h"

#include "AboutDlg.h"
#include "StoredTexts.h"
#include "resource.h"
#include <moneda/moneda.h>

CBreakdownDlg::CBreakdownDlg(CWnd* pParent)
    : CDialog(IDD_MAIN, pParent), m_model(AfxGetResourceTable()) {
    m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
    m_bmpPinOff.LoadBitmap(IDB_PIN_OFF);
    m_bmpPinOn.LoadBitmap(IDB_PIN_ON);
    m_bmpExit.LoadBitmap(IDB_EXIT);
    m_bmpBanner.LoadBitmap(IDB_BANNER);
    m_bmpHelp.LoadBitmap(IDB_HELP);
    m_hBmpBanner = m_bmpBanner;
    m_hBmpExit = m_bmpExit;
    m_hBmpHelp = m_bmpHelp;
    m_hBmpPinOff = m_bmpPinOff;
    m_hBmpPinOn = m_bmpPinOn;
}

CBreakdownDlg::~CBreakdownDlg() = default;

const MessageMap& CBreakdownDlg::GetThisMessageMap() {
    using D = CBreakdownDlg;
    static const MessageMap map{
        &CDialog::GetThisMessageMap(),
        {
            afx::Message(WM_SYSCOMMAND, &D::OnSysCommand),
            afx::Message(WM_PAINT, &D::OnPaint),
            afx::Message(WM_QUERYDRAGICON, &D::OnQueryDragIcon),
            afx::Notify(BN_CLICKED, {IDC_BANNER}, &D::OnBannerLink),
            afx::Notify(BN_CLICKED, {IDC_HELP_BUTTON}, &D::OnHelpButton),
            afx::Notify(BN_CLICKED, {IDC_PIN}, &D::OnPinButton),
            afx::Notify(BN_CLICKED, {IDC_EXIT}, &D::OnExitButton),
            afx::Notify(EN_CHANGE, {IDC_TOTAL}, &D::OnChangeTotal),
            afx::Notify(CBN_EDITCHANGE, {IDC_IRPF, IDC_IVA, IDC_RE}, &D::OnRateEditChange),
            afx::Notify(CBN_EDITUPDATE, {IDC_IVA, IDC_RE, IDC_IRPF}, &D::OnRateEditUpdate),
            afx::Notify(CBN_SELCHANGE, {IDC_IRPF, IDC_IVA, IDC_RE}, &D::OnRateSelChange),
            afx::Notify(CBN_CLOSEUP, {IDC_IRPF, IDC_IVA, IDC_RE}, &D::OnRateCloseUp),
        }};
    return map;
}

const MessageMap& CBreakdownDlg::GetMessageMap() const { return GetThisMessageMap(); }

void CBreakdownDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EXIT, m_btnExit);
    DDX_Control(pDX, IDC_PIN, m_btnPin);
    DDX_Control(pDX, IDC_HELP_BUTTON, m_btnHelp);
    DDX_Control(pDX, IDC_BANNER, m_btnBanner);
}

BOOL CBreakdownDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    if (CMenu* sysMenu = GetSystemMenu(FALSE)) {
        const CString& aboutMenu = m_model.AboutCommand();
        if (!aboutMenu.IsEmpty()) {
            sysMenu->AppendMenu(MF_SEPARATOR);
            sysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, aboutMenu.GetString());
        }
    }

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    m_btnHelp.SetBitmap(m_hBmpHelp);
    m_btnExit.SetBitmap(m_hBmpExit);
    m_btnBanner.SetBitmap(m_hBmpBanner);
    m_btnPin.SetBitmap(m_hBmpPinOff);
    // The banner's hidden caption, which screen readers read, is the address
    // it opens.
    m_btnBanner.SetWindowText(DecodificarTexto(kBannerTargetScrambled));

    m_bTopMost = FALSE;
    m_btnPin.SetCheck(BST_UNCHECKED);
    return TRUE;  // the focus goes to the total, the first tab stop
}

void CBreakdownDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    if ((nID & SC_MASK) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout(m_model.AboutBox());
        dlgAbout.DoModal();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

void CBreakdownDlg::OnPaint() {
    if (IsIconic()) {
        CPaintDC dc(this);
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

        // The icon centred in the client area.
        const int cxIcon = GetSystemMetrics(SM_CXICON);
        const int cyIcon = GetSystemMetrics(SM_CYICON);
        CRect rect;
        GetClientRect(&rect);
        const int x = (rect.Width() - cxIcon + 1) / 2;
        const int y = (rect.Height() - cyIcon + 1) / 2;
        dc.DrawIcon(x, y, m_hIcon);
    } else {
        CDialog::OnPaint();
    }
    // The caption is kept only scrambled, and set again on every paint.
    SetWindowText(DecodificarTexto(kCaptionScrambled));
}

HCURSOR CBreakdownDlg::OnQueryDragIcon() { return m_hIcon; }

void CBreakdownDlg::OnBannerLink() {
    CString target;
    target = DecodificarTexto(kBannerTargetScrambled);
    // Whether the desktop can open it is its own affair: the answer is not looked at.
    ShellExecuteA(m_hWnd, "open", target.GetString(), nullptr, nullptr, SW_SHOWDEFAULT);
}

void CBreakdownDlg::OnHelpButton() {
    AfxMessageBox(CalculatorModel::HelpText(), MB_ICONINFORMATION);
}

void CBreakdownDlg::OnPinButton() {
    CRect rect;
    if (!m_bTopMost) {
        m_bTopMost = TRUE;
        m_btnPin.SetBitmap(m_hBmpPinOn);
        m_btnPin.SetCheck(BST_CHECKED);
        GetWindowRect(&rect);
        SetWindowPos(&wndTopMost, rect.left, rect.top, rect.Width(), rect.Height(), SWP_SHOWWINDOW);
    } else {
        m_bTopMost = FALSE;
        m_btnPin.SetBitmap(m_hBmpPinOff);
        m_btnPin.SetCheck(BST_UNCHECKED);
        GetWindowRect(&rect);
        SetWindowPos(&wndNoTopMost, rect.left, rect.top, rect.Width(), rect.Height(),
                     SWP_SHOWWINDOW);
        ShowWindow(SW_SHOWNORMAL);
    }
}

void CBreakdownDlg::OnExitButton() { CDialog::OnOK(); }

void CBreakdownDlg::OnChangeTotal() { RecomputeBreakdown(); }
void CBreakdownDlg::OnRateEditChange() { RecomputeBreakdown(); }
void CBreakdownDlg::OnRateEditUpdate() { RecomputeBreakdown(); }
void CBreakdownDlg::OnRateSelChange() { RecomputeBreakdown(); }
void CBreakdownDlg::OnRateCloseUp() { RecomputeBreakdown(); }

void CBreakdownDlg::RecomputeBreakdown() {
    using M = CalculatorModel;
    for (M::Field field : {M::kTotal, M::kIva, M::kRe, M::kIrpf}) {
        CString text;
        GetDlgItem(M::ControlId(field))->GetWindowText(text);
        m_model.SetText(field, text);
    }
    const Breakdown& result = *m_model.Results();
    GetDlgItem(IDC_IVA_AMOUNT)->SetWindowText(result.iva);
    GetDlgItem(IDC_IRPF_AMOUNT)->SetWindowText(result.irpf);
    GetDlgItem(IDC_RE_AMOUNT)->SetWindowText(result.re);
    GetDlgItem(IDC_BASE_AMOUNT)->SetWindowText(result.base);
}
