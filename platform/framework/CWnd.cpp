#include "CWnd.h"

#include <QMenu>
#include <QPainter>
#include <QWindow>
#include <unordered_map>

#include "CWinApp.h"
#include "Controls.h"
#include "QtBridge.h"
#include "Resources.h"
#include "Unicode.h"

const CWnd CWnd::wndTop;
const CWnd CWnd::wndBottom;
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

namespace {

// The objects bound to windows, and the temporary objects that GetDlgItem
// hands out for windows nobody bound; a window's entries go when it is destroyed.
std::unordered_map<HWND, CWnd*>& Permanent() {
    static std::unordered_map<HWND, CWnd*> map;
    return map;
}

std::unordered_map<HWND, std::unique_ptr<CWnd>>& Temporary() {
    static std::unordered_map<HWND, std::unique_ptr<CWnd>> map;
    return map;
}

void ForgetWindow(HWND hWnd) {
    if (auto it = Permanent().find(hWnd); it != Permanent().end()) {
        it->second->m_hWnd = nullptr;
        Permanent().erase(it);
    }
    Temporary().erase(hWnd);
}

void WatchDestruction(HWND hWnd) {
    QObject::connect(WidgetFromHandle(hWnd), &QObject::destroyed, [hWnd] { ForgetWindow(hWnd); });
}

QWidget* Widget(const CWnd* wnd) { return WidgetFromHandle(wnd->m_hWnd); }

}  // namespace

CWnd::~CWnd() {
    if (m_hWnd) Detach();
}

const MessageMap& CWnd::GetThisMessageMap() {
    static const MessageMap map{&CCmdTarget::GetThisMessageMap(), {}};
    return map;
}

const MessageMap& CWnd::GetMessageMap() const { return GetThisMessageMap(); }

CWnd* CWnd::FromHandle(HWND hWnd) {
    if (!hWnd) return nullptr;
    if (auto it = Permanent().find(hWnd); it != Permanent().end()) return it->second;
    auto& temporary = Temporary()[hWnd];
    if (!temporary) {
        temporary = std::make_unique<CWnd>();
        temporary->m_hWnd = hWnd;
        WatchDestruction(hWnd);
    }
    return temporary.get();
}

BOOL CWnd::Attach(HWND hWnd) {
    if (!hWnd || m_hWnd || Permanent().contains(hWnd)) return FALSE;
    Temporary().erase(hWnd);
    m_hWnd = hWnd;
    Permanent()[hWnd] = this;
    WatchDestruction(hWnd);
    return TRUE;
}

HWND CWnd::Detach() {
    HWND hWnd = m_hWnd;
    if (hWnd) Permanent().erase(hWnd);
    m_hWnd = nullptr;
    return hWnd;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    CWnd* control = parent ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
    if (!control) return FALSE;
    HWND hWnd = control->m_hWnd;
    m_dwStyle = control->m_dwStyle;
    return Attach(hWnd);
}

CWnd* CWnd::GetDlgItem(int id) const {
    if (!m_hWnd) return nullptr;
    for (QWidget* child : Widget(this)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (ControlId(child) == id) return FromHandle(HandleFromWidget(child));
    return nullptr;
}

int CWnd::GetDlgCtrlID() const { return m_hWnd ? ControlId(Widget(this)) : 0; }

void CWnd::SetWindowText(const char* text) {
    if (!m_hWnd) return;
    const QString unicode = ToUnicode(text ? text : "");
    QWidget* widget = Widget(this);
    if (widget->isWindow()) {
        widget->setWindowTitle(unicode);
    } else {
        SetControlText(widget, unicode);
    }
}

void CWnd::GetWindowText(CString& text) const {
    text.Empty();
    if (!m_hWnd) return;
    QWidget* widget = Widget(this);
    text = FromUnicode(widget->isWindow() ? widget->windowTitle() : ControlText(widget));
}

void CWnd::GetWindowRect(CRect* rect) const {
    if (!m_hWnd || !rect) return;
    QWidget* widget = Widget(this);
    QRect r = widget->isWindow() ? widget->frameGeometry()
                                 : QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    *rect = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void CWnd::GetClientRect(CRect* rect) const {
    if (!m_hWnd || !rect) return;
    QWidget* widget = Widget(this);
    *rect = {0, 0, widget->width(), widget->height()};
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
    if (!m_hWnd) return FALSE;
    QWidget* widget = Widget(this);
    if (!(flags & SWP_NOZORDER)) {
        if (insertAfter == &wndTopMost || insertAfter == &wndNoTopMost) {
            // Keeping a window above others is the window manager's to do: the
            // flag reaches it as a hint (on X11 _NET_WM_STATE_ABOVE), set on the
            // existing window, so it keeps its place and size.
            const Qt::WindowFlags wanted = insertAfter == &wndTopMost
                                               ? widget->windowFlags() | Qt::WindowStaysOnTopHint
                                               : widget->windowFlags() & ~Qt::WindowStaysOnTopHint;
            widget->overrideWindowFlags(wanted);
            if (QWindow* window = widget->windowHandle()) window->setFlags(wanted);
        }
        if (insertAfter == &wndBottom)
            widget->lower();
        else
            widget->raise();
    }
    if (!(flags & SWP_NOSIZE)) {
        // x, y, cx and cy are the outer frame's, as GetWindowRect gives them.
        const QSize frame = widget->isWindow()
                                ? widget->frameGeometry().size() - widget->geometry().size()
                                : QSize(0, 0);
        const QSize client(cx - frame.width(), cy - frame.height());
        if (client != widget->size()) {
            if (widget->minimumSize() == widget->maximumSize()) widget->setFixedSize(client);
            widget->resize(client);
        }
    }
    if (!(flags & SWP_NOMOVE)) {
        if (widget->isWindow())
            widget->move(x, y);
        else
            widget->move(widget->parentWidget()->mapFromGlobal(QPoint(x, y)));
    }
    if (flags & SWP_HIDEWINDOW) widget->hide();
    if (flags & SWP_SHOWWINDOW) widget->show();
    if (widget->isWindow() && !(flags & SWP_NOACTIVATE) && widget->isVisible())
        widget->activateWindow();
    return TRUE;
}

BOOL CWnd::ShowWindow(int command) {
    if (!m_hWnd) return FALSE;
    QWidget* widget = Widget(this);
    const BOOL wasVisible = widget->isVisible();
    switch (command) {
        case SW_HIDE:
            widget->hide();
            break;
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
            widget->showMinimized();
            break;
        case SW_SHOWNORMAL:
        case SW_RESTORE:
        case SW_SHOWDEFAULT:
            widget->showNormal();
            if (widget->isWindow()) widget->activateWindow();
            break;
        default:
            widget->show();
            break;
    }
    return wasVisible;
}

BOOL CWnd::IsIconic() const { return m_hWnd && Widget(this)->isMinimized(); }
BOOL CWnd::IsWindowVisible() const { return m_hWnd && Widget(this)->isVisible(); }
BOOL CWnd::IsTopMost() const {
    return m_hWnd && Widget(this)->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
    HICON& slot = bigIcon ? m_bigIcon : m_smallIcon;
    HICON previous = std::exchange(slot, icon);
    if (m_hWnd) {
        // The desktop takes one icon with every size it has: the one icon
        // as it is when both are the same (it may draw the large sizes
        // itself), else the big one's images and then the small one's.
        if (m_bigIcon == m_smallIcon || !m_bigIcon || !m_smallIcon) {
            HICON only = m_bigIcon ? m_bigIcon : m_smallIcon;
            Widget(this)->setWindowIcon(only ? only->icon : QIcon());
            return previous;
        }
        QIcon combined;
        for (HICON each : {m_bigIcon, m_smallIcon}) {
            if (!each) continue;
            for (const QSize& size : each->icon.availableSizes())
                combined.addPixmap(each->icon.pixmap(size));
        }
        Widget(this)->setWindowIcon(combined);
    }
    return previous;
}

HICON CWnd::GetIcon(BOOL bigIcon) const { return bigIcon ? m_bigIcon : m_smallIcon; }

CMenu* CWnd::GetSystemMenu(BOOL revert) {
    if (!(m_dwStyle & WS_SYSMENU)) return nullptr;
    if (revert || !m_sysMenu) BuildStandardSystemMenu();
    return revert ? nullptr : m_sysMenu.get();
}

void CWnd::BuildStandardSystemMenu() {
    m_sysMenu = std::make_unique<CMenu>();
    CMenu& menu = *m_sysMenu;
    const bool sizeBoxes = m_dwStyle & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME);
    // The items' texts come from the string table.
    auto item = [&menu](UINT command, UINT text) {
        menu.AppendMenu(MF_STRING, command, AfxLoadString(text).GetString());
    };
    if (sizeBoxes) item(SC_RESTORE, IDS_SC_RESTORE);
    item(SC_MOVE, IDS_SC_MOVE);
    if (sizeBoxes) {
        item(SC_SIZE, IDS_SC_SIZE);
        item(SC_MINIMIZE, IDS_SC_MINIMIZE);
        item(SC_MAXIMIZE, IDS_SC_MAXIMIZE);
        menu.AppendMenu(MF_SEPARATOR);
    }
    item(SC_CLOSE, IDS_SC_CLOSE);
}

void CWnd::UpdateSystemMenuStates() {
    const bool iconic = IsIconic();
    const bool maximized = m_hWnd && Widget(this)->isMaximized();
    auto enable = [this](UINT id, bool on) {
        m_sysMenu->EnableMenuItem(id, on ? MF_STRING : MF_GRAYED);
    };
    enable(SC_RESTORE, iconic || maximized);
    enable(SC_MOVE, !iconic && !maximized);
    enable(SC_SIZE, !iconic && !maximized && (m_dwStyle & WS_THICKFRAME));
    enable(SC_MINIMIZE, !iconic && (m_dwStyle & WS_MINIMIZEBOX));
    enable(SC_MAXIMIZE, !maximized && (m_dwStyle & WS_MAXIMIZEBOX));
}

void CWnd::ShowSystemMenu(CPoint screenPoint) {
    CMenu* model = GetSystemMenu(FALSE);
    if (!model || !m_hWnd) return;
    UpdateSystemMenuStates();
    QMenu menu(Widget(this));
    for (const CMenu::Item& item : model->Items()) {
        if (item.flags & MF_SEPARATOR) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(ToUnicode(item.text));
        action->setData(item.id);
        action->setEnabled(!(item.flags & MF_GRAYED));
    }
    QAction* chosen = menu.exec(QPoint(screenPoint.x, screenPoint.y));
    if (chosen) SendMessage(WM_SYSCOMMAND, chosen->data().toUInt(), 0);
}

void CWnd::Invalidate() {
    if (m_hWnd) Widget(this)->update();
}

void CWnd::UpdateWindow() {
    if (m_hWnd) Widget(this)->repaint();
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return WindowProc(message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND)
        return OnCommand(wParam, lParam) ? 0 : DefWindowProc(message, wParam, lParam);
    if (const MessageMapEntry* entry = GetMessageMap().Find(message, 0, 0))
        return entry->handler(*this, wParam, lParam);
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) {
    if (OnCmdMsg(LOWORD(wParam), HIWORD(wParam))) return TRUE;
    // Commands the window does not handle go on to the application (ID_HELP).
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(LOWORD(wParam), HIWORD(wParam));
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM) {
    QWidget* widget = m_hWnd ? Widget(this) : nullptr;
    switch (message) {
        case WM_SYSCOMMAND:
            if (!widget) return 0;
            switch (static_cast<UINT>(wParam) & SC_MASK) {
                case SC_CLOSE:
                    SendMessage(WM_CLOSE);
                    break;
                case SC_MINIMIZE:
                    if (m_dwStyle & WS_MINIMIZEBOX) widget->showMinimized();
                    break;
                case SC_MAXIMIZE:
                    if (m_dwStyle & WS_MAXIMIZEBOX) widget->showMaximized();
                    break;
                case SC_RESTORE:
                    widget->showNormal();
                    break;
                case SC_MOVE:
                    // The window manager moves the window with the pointer; a
                    // platform that cannot (no window manager) leaves it in place.
                    if (QWindow* window = widget->windowHandle()) window->startSystemMove();
                    break;
                default:
                    break;  // SC_SIZE: no sizing border on these windows
            }
            return 0;
        case WM_CLOSE:
            DestroyWindow();
            return 0;
        case WM_ICONERASEBKGND:
            if (auto* dc = reinterpret_cast<HDC>(wParam); dc && dc->painter && widget)
                dc->painter->fillRect(widget->rect(), widget->palette().window());
            return 1;
        case WM_QUERYDRAGICON:
            return reinterpret_cast<LRESULT>(m_bigIcon);
        default:
            // WM_PAINT: the toolkit has painted the background and the controls
            // paint themselves, so the default painting has nothing left to do.
            return 0;
    }
}

void CWnd::OnSysCommand(UINT id, LPARAM lParam) { DefWindowProc(WM_SYSCOMMAND, id, lParam); }
void CWnd::OnPaint() { DefWindowProc(WM_PAINT, 0, 0); }
HCURSOR CWnd::OnQueryDragIcon() {
    return reinterpret_cast<HCURSOR>(DefWindowProc(WM_QUERYDRAGICON, 0, 0));
}

void CWnd::DestroyWindow() {
    if (!m_hWnd) return;
    QWidget* widget = Widget(this);
    Detach();
    widget->hide();
    delete widget;  // its children, and their bindings, go with it
    m_sysMenu.reset();
}
