// The application object: starts the calculator and ends with it.
#pragma once

#include "afxwin.h"

class CBreakdownApp : public CWinApp {
public:
    CBreakdownApp();
    ~CBreakdownApp() override;

    static const MessageMap& GetThisMessageMap();
    const MessageMap& GetMessageMap() const override;

    // Runs the calculator modally; FALSE when it closes, so the program ends.
    BOOL InitInstance() override;
};

extern CBreakdownApp theApp;
