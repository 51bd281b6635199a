// The About box: names the program and its maker, and two buttons that open
// the author's and the maker's addresses. Its texts are its template's, the
// one the calculator model names.
#pragma once

#include "Resources.h"
#include "afxwin.h"

class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(const DialogTemplate& box);
    ~CAboutDlg() override;

    static const MessageMap& GetThisMessageMap();
    const MessageMap& GetMessageMap() const override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnAuthorLink();
    void OnSiteLink();
};
