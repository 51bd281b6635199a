// The calculator dialog: the total, the three rate lists and the four results,
// a banner that opens the maker's page, and the help, pin and exit buttons.
// The dialog's own controls do the editing; every change of the total or of a
// rate hands the four texts to the calculator model, and the dialog shows the
// model's results.
#pragma once

#include "CalculatorModel.h"
#include "afxwin.h"

class CBreakdownDlg : public CDialog {
public:
    explicit CBreakdownDlg(CWnd* pParent = nullptr);
    ~CBreakdownDlg() override;

    static const MessageMap& GetThisMessageMap();
    const MessageMap& GetMessageMap() const override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnBannerLink();
    void OnHelpButton();
    void OnPinButton();
    void OnExitButton();
    void OnChangeTotal();
    void OnRateEditChange();
    void OnRateEditUpdate();
    void OnRateSelChange();
    void OnRateCloseUp();

    // Hands the total and the three rates to the model and writes its results.
    void RecomputeBreakdown();

    CalculatorModel m_model;
    BOOL m_bTopMost = FALSE;
    CBitmap m_bmpBanner;
    CBitmap m_bmpExit;
    CBitmap m_bmpHelp;
    CBitmap m_bmpPinOff;
    CBitmap m_bmpPinOn;
    HBITMAP m_hBmpBanner = nullptr;
    HBITMAP m_hBmpExit = nullptr;
    HBITMAP m_hBmpHelp = nullptr;
    HBITMAP m_hBmpPinOff = nullptr;
    HBITMAP m_hBmpPinOn = nullptr;
    CButton m_btnExit;
    CButton m_btnPin;
    CButton m_btnHelp;
    CButton m_btnBanner;
    HICON m_hIcon = nullptr;
};
