#include "CButton.h"

#include "Controls.h"
#include "QtBridge.h"

HBITMAP CButton::SetBitmap(HBITMAP bitmap) {
    auto* button = dynamic_cast<ButtonControl*>(WidgetFromHandle(m_hWnd));
    return button ? button->SetBitmap(bitmap) : nullptr;
}

HBITMAP CButton::GetBitmap() const {
    auto* button = dynamic_cast<ButtonControl*>(WidgetFromHandle(m_hWnd));
    return button ? button->Bitmap() : nullptr;
}

void CButton::SetCheck(int check) {
    if (auto* button = dynamic_cast<ButtonControl*>(WidgetFromHandle(m_hWnd)))
        button->SetCheck(check == BST_CHECKED);
}

int CButton::GetCheck() const {
    auto* button = dynamic_cast<ButtonControl*>(WidgetFromHandle(m_hWnd));
    return button && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}
