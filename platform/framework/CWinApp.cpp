#include "CWinApp.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTranslator>
#include <map>

#include "QtBridge.h"
#include "Resources.h"
#include "ScalableIconEngine.h"
#include "Unicode.h"

namespace {

CWinApp* g_app = nullptr;

// The buttons of each MB_ type, with the id each answers; the texts come from
// the string table.
struct BoxButton {
    UINT text;
    int id;
    QMessageBox::ButtonRole role;
};

std::vector<BoxButton> ButtonsOf(unsigned type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {{IDS_BUTTON_OK, IDOK, QMessageBox::AcceptRole},
                    {IDS_BUTTON_CANCEL, IDCANCEL, QMessageBox::RejectRole}};
        case MB_ABORTRETRYIGNORE:
            return {{IDS_BUTTON_ABORT, IDABORT, QMessageBox::RejectRole},
                    {IDS_BUTTON_RETRY, IDRETRY, QMessageBox::AcceptRole},
                    {IDS_BUTTON_IGNORE, IDIGNORE, QMessageBox::AcceptRole}};
        case MB_YESNOCANCEL:
            return {{IDS_BUTTON_YES, IDYES, QMessageBox::YesRole},
                    {IDS_BUTTON_NO, IDNO, QMessageBox::NoRole},
                    {IDS_BUTTON_CANCEL, IDCANCEL, QMessageBox::RejectRole}};
        case MB_YESNO:
            return {{IDS_BUTTON_YES, IDYES, QMessageBox::YesRole},
                    {IDS_BUTTON_NO, IDNO, QMessageBox::NoRole}};
        case MB_RETRYCANCEL:
            return {{IDS_BUTTON_RETRY, IDRETRY, QMessageBox::AcceptRole},
                    {IDS_BUTTON_CANCEL, IDCANCEL, QMessageBox::RejectRole}};
        default:
            return {{IDS_BUTTON_OK, IDOK, QMessageBox::AcceptRole}};
    }
}

QMessageBox::Icon IconOf(unsigned type) {
    switch (type & MB_ICONMASK) {
        case MB_ICONHAND:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        case MB_ICONINFORMATION:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

int ShowMessageBox(const CString& text, unsigned type, unsigned) {
    CWnd* main = AfxGetMainWnd();
    QWidget* owner = main ? WidgetFromHandle(main->m_hWnd) : nullptr;
    if (!owner) owner = QApplication::activeModalWidget();
    // "\r\n" is the platform's line break; the toolkit's is "\n".
    const QString body = ToUnicode(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(IconOf(type), ToUnicode(AfxGetAppName()), body, QMessageBox::NoButton, owner);
    std::map<QAbstractButton*, int> ids;
    int escapeId = -1;
    for (const BoxButton& each : ButtonsOf(type)) {
        QPushButton* button = box.addButton(ToUnicode(AfxLoadString(each.text)), each.role);
        ids[button] = each.id;
        if (each.id == IDCANCEL || (each.id == IDOK && ButtonsOf(type).size() == 1)) {
            box.setEscapeButton(button);
            escapeId = each.id;
        }
    }
    box.exec();
    auto it = ids.find(box.clickedButton());
    return it != ids.end() ? it->second : escapeId;
}

}  // namespace

CWinApp::CWinApp(const char* appName) {
    if (appName) m_name = appName;
    m_pszAppName = appName ? m_name.c_str() : nullptr;
    g_app = this;
}

CWinApp::~CWinApp() {
    if (g_app == this) g_app = nullptr;
}

const MessageMap& CWinApp::GetThisMessageMap() {
    static const MessageMap map{&CCmdTarget::GetThisMessageMap(),
                                {
                                    afx::Command(ID_HELP, &CWinApp::OnHelp),
                                }};
    return map;
}

const MessageMap& CWinApp::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return 0; }

void CWinApp::OnHelp() {}

HICON CWinApp::LoadIcon(UINT id) const {
    static std::map<UINT, HICON__> loaded;
    if (auto it = loaded.find(id); it != loaded.end()) return &it->second;
    for (const auto& [iconId, file] : AfxGetResourceTable().icons) {
        if (iconId != id) continue;
        // An icon file may have a scalable drawing beside it, the same name
        // ending in .svg, for the sizes larger than its images.
        const QString name = QString::fromUtf8(file);
        const QList<QImage> images = AfxReadIconImages(name);
        if (images.isEmpty()) return nullptr;
        const QString scalable =
            QFileInfo(name).path() + '/' + QFileInfo(name).completeBaseName() + ".svg";
        QIcon icon(
            new ScalableIconEngine(images, QFileInfo::exists(scalable) ? scalable : QString()));
        return &loaded.emplace(id, HICON__{icon}).first->second;
    }
    return nullptr;
}

void CWinApp::NameAfterExecutable() {
    if (m_pszAppName || !QCoreApplication::instance()) return;
    m_name = FromUnicode(QFileInfo(QCoreApplication::applicationFilePath()).fileName()).Str();
    m_pszAppName = m_name.c_str();
}

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

const char* AfxGetAppName() {
    if (!g_app) return "";
    g_app->NameAfterExecutable();
    return g_app->m_pszAppName ? g_app->m_pszAppName : "";
}

void AfxInstallMessageBoxes() { SetMessageBoxPresenter(ShowMessageBox); }

bool AfxLoadToolkitTexts() {
    // The catalogue compiled into the program's resources comes first. The
    // translator is owned by the application, which outlives every window.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_es"), QStringLiteral(":/i18n")) &&
        !translator->load(QStringLiteral("qtbase_es"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

int AfxWinMain(int argc, char** argv) {
    QApplication application(argc, argv);
    CWinApp* app = AfxGetApp();
    if (!app) return 1;
    app->NameAfterExecutable();
    QApplication::setApplicationName(ToUnicode(app->m_pszAppName));
    AfxLoadToolkitTexts();
    AfxInstallMessageBoxes();
    int code = 0;
    if (app->InitInstance()) code = QApplication::exec();
    const int exitCode = app->ExitInstance();
    SetMessageBoxPresenter(nullptr);
    return code ? code : exitCode;
}

void AfxEnableControlContainer() {}

BOOL Enable3dControlsStatic() { return TRUE; }

int GetSystemMetrics(int index) {
    QStyle* style = QApplication::style();
    if (!style) return 0;
    switch (index) {
        case SM_CXICON:
        case SM_CYICON:
            return style->pixelMetric(QStyle::PM_LargeIconSize);
        case SM_CXSMICON:
        case SM_CYSMICON:
            return style->pixelMetric(QStyle::PM_SmallIconSize);
        default:
            return 0;
    }
}
