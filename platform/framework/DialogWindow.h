// The Qt window of a CDialog: passes the toolkit's events on to the dialog as
// the platform's messages. Internal to the layer.
#pragma once

#include <QDialog>

#include "Resources.h"

class CDialog;

class DialogWindow : public QDialog {
public:
    DialogWindow(CDialog& dialog, const DialogTemplate& dialogTemplate, QWidget* owner);

    // TRUE during the paint event, when a paint context may draw.
    bool IsPainting() const { return m_painting; }
    // The command that Enter sends: the focused push button's, the default
    // push button's, or IDOK.
    int EnterCommand() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowSystemMenuAt(QPoint globalPoint);

    CDialog& m_dialog;
    bool m_painting = false;
};

// The dialog font: "MS Sans Serif" and its like become the desktop's own
// user-interface font at the desktop's size; another face keeps its size.
QFont DialogFont(const DialogTemplate& dialogTemplate);
