// The About box: names the program and its maker, and two buttons that open
// the author's and the maker's addresses.
#pragma once

#include "afxwin.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    ~CAboutDlg() override;

    static const MessageMap& GetThisMessageMap();
    const MessageMap& GetMessageMap() const override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnAuthorLink();
    void OnSiteLink();
};
