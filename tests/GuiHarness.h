// Helpers for driving the real dialogs in-process: run a dialog modally with a
// test body inside its loop, act on the modal window that a click opens, and
// reach the Qt widget behind a control.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "CDialog.h"
#include "QtBridge.h"

// Runs `dialog` modally; `body` runs inside its loop once the window is
// exposed. If the body leaves the dialog open it is ended with IDABORT.
// Returns what DoModal returned.
inline int RunModal(CDialog& dialog, const std::function<void()>& body) {
    QTimer::singleShot(0, [&] {
        QWidget* window = WidgetFromHandle(dialog.m_hWnd);
        if (window && QTest::qWaitForWindowExposed(window))
            body();
        else
            QTest::qFail("the dialog's window did not appear", __FILE__, __LINE__);
        if (dialog.IsRunningModal()) dialog.EndDialog(IDABORT);
    });
    return dialog.DoModal();
}

// Calls `act` with the next modal window that is not `current` once it shows,
// so a test can look at a box that a click is about to open and close it.
inline void WhenModalAppears(QWidget* current, std::function<void(QWidget*)> act,
                             int triesLeft = 300) {
    QTimer::singleShot(10, [current, act = std::move(act), triesLeft]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != current && modal->isVisible()) {
            act(modal);
        } else if (triesLeft > 0) {
            WhenModalAppears(current, std::move(act), triesLeft - 1);
        }
    });
}

// Calls `act` with the first visible window titled `title` once it shows.
inline void WhenWindowAppears(const QString& title, std::function<void(QWidget*)> act,
                              int triesLeft = 300) {
    QTimer::singleShot(10, [title, act = std::move(act), triesLeft]() mutable {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowTitle() == title) {
                act(window);
                return;
            }
        }
        if (triesLeft > 0) WhenWindowAppears(title, std::move(act), triesLeft - 1);
    });
}

template <class Widget>
Widget* Control(const CWnd& dialog, int id) {
    CWnd* control = dialog.GetDlgItem(id);
    return control ? dynamic_cast<Widget*>(WidgetFromHandle(control->m_hWnd)) : nullptr;
}
