#include "DialogWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "CDialog.h"
#include "Controls.h"
#include "QtBridge.h"
#include "Unicode.h"

namespace {

Qt::WindowFlags FlagsOf(const DialogTemplate& t, bool owned) {
    // WS_EX_APPWINDOW, or no owner: a window of its own with a taskbar button.
    Qt::WindowFlags flags = (t.exStyle & WS_EX_APPWINDOW) || !owned ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint;
    if ((t.style & WS_CAPTION) == WS_CAPTION) flags |= Qt::WindowTitleHint;
    if (t.style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (t.style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
    if (t.style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

}  // namespace

QFont DialogFont(const DialogTemplate& t) {
    // The platform's dialog faces at 8 point were its user-interface font at
    // its size: here that is the desktop's own, at the desktop's size.
    const QString face = QString::fromLatin1(t.fontFace ? t.fontFace : "");
    if (face.isEmpty() || face == u"MS Sans Serif" || face == u"MS Shell Dlg" ||
        face == u"MS Shell Dlg 2")
        return QApplication::font();
    QFont font(face);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(t.pointSize > 0 ? t.pointSize : 8);
    return font;
}

DialogWindow::DialogWindow(CDialog& dialog, const DialogTemplate& t, QWidget* owner)
    : QDialog(owner, FlagsOf(t, owner != nullptr)), m_dialog(dialog) {
    setWindowTitle(ToUnicode(t.caption ? t.caption : ""));
    setFont(DialogFont(t));
    setSizeGripEnabled(false);
    const DialogUnits units(font());
    HWND self = HandleFromWidget(this);
    NotifySink notify = [self](int id, UINT code) {
        CWnd* wnd = CWnd::FromHandle(self);
        wnd->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code)), 0);
    };
    QWidget* previous = nullptr;
    for (const ControlTemplate& control : t.controls) {
        QWidget* widget = CreateControl(control, this, units, notify);
        if (previous && widget->focusPolicy() != Qt::NoFocus) setTabOrder(previous, widget);
        if (widget->focusPolicy() != Qt::NoFocus) previous = widget;
    }
    // Alt+Space belongs to the window whatever control has the focus, so the
    // dialog sees it before the control does.
    qApp->installEventFilter(this);
    // The template's size is the client area's; without WS_THICKFRAME the
    // user cannot change it.
    const QSize client(units.X(t.cx), units.Y(t.cy));
    if (t.style & WS_THICKFRAME)
        resize(client);
    else
        setFixedSize(client);
}

int DialogWindow::EnterCommand() const {
    if (auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        focused && focused->window() == this)
        return ControlId(focused);
    for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        if (button->isDefault()) return ControlId(button);
    return IDOK;
}

void DialogWindow::paintEvent(QPaintEvent*) {
    m_painting = true;
    m_dialog.SendMessage(WM_PAINT);
    m_painting = false;
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // The window manager's Close (the title bar's button, Alt+F4) is the
    // system command SC_CLOSE; the dialog then ends through its own handling.
    event->ignore();
    m_dialog.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    auto command = [this](int id) {
        m_dialog.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
    };
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        command(EnterCommand());
    } else if (key == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        command(IDCANCEL);
    } else if (key == Qt::Key_F4 && modifiers == Qt::AltModifier) {
        m_dialog.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    } else if (key == Qt::Key_F1 && modifiers == Qt::NoModifier) {
        m_dialog.SendMessage(WM_COMMAND, ID_HELP, 0);
    } else {
        event->ignore();
    }
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (key->key() != Qt::Key_Space || modifiers != Qt::AltModifier || !widget ||
        widget->window() != this)
        return false;
    ShowSystemMenuAt(mapToGlobal(QPoint(0, 0)));
    return true;
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    // The window manager owns the title bar, so the dialog's own system menu
    // opens from a right click on the dialog's background.
    ShowSystemMenuAt(event->globalPos());
}

void DialogWindow::ShowSystemMenuAt(QPoint globalPoint) {
    m_dialog.ShowSystemMenu({globalPoint.x(), globalPoint.y()});
}
