// CWinApp: the one application object, and the program's start-up.
//
// AfxWinMain starts the toolkit, names the application after its executable
// and calls InitInstance. A dialog-based program runs its dialog there and
// answers FALSE, so no message loop of its own follows and the program ends.
#pragma once

#include <string>

#include "CWnd.h"

class CWinApp : public CCmdTarget {
public:
    // appName nullptr: the application takes its executable's base name.
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    static const MessageMap& GetThisMessageMap();
    const MessageMap& GetMessageMap() const override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();

    // Icon `id` of the resources, loaded once and kept for the program's life;
    // nullptr when there is none.
    HICON LoadIcon(UINT id) const;

    const char* m_pszAppName = nullptr;
    CWnd* m_pMainWnd = nullptr;

protected:
    // ID_HELP: the program has no help file, and the desktop no help engine
    // to report that to the user, so there is nothing to open.
    void OnHelp();

private:
    friend int AfxWinMain(int argc, char** argv);
    friend const char* AfxGetAppName();
    void NameAfterExecutable();
    std::string m_name;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// The application's name: the title of its message boxes.
const char* AfxGetAppName();

// The entry point's work: start-up, InitInstance, the message loop if
// InitInstance asks for one, shut-down. Returns the program's exit code.
int AfxWinMain(int argc, char** argv);

// ActiveX controls have no counterpart on this desktop and the dialogs hold
// none; there is no container to enable.
void AfxEnableControlContainer();
// Controls are always drawn three-dimensional by the desktop's style, so there
// is nothing to switch on. Answers TRUE.
BOOL Enable3dControlsStatic();

// SM_CXICON, SM_CYICON: the desktop's large icon size; SM_CXSMICON,
// SM_CYSMICON: its small one. 0 for other metrics.
int GetSystemMetrics(int index);

// Shows message boxes as real modal boxes; AfxWinMain installs it.
void AfxInstallMessageBoxes();

// The toolkit's own texts (a field's context menu, its standard dialogs) in
// Spanish, the language of every resource of the program, whatever the
// user's locale: the platform's resources are linked in their Spanish
// edition. Loads Qt's Spanish catalogue from the program's resources (":/i18n")
// or else from Qt's installation; AfxWinMain calls it. False when neither has
// it (the texts then stay in the toolkit's English).
bool AfxLoadToolkitTexts();
