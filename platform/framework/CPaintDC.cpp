#include "CPaintDC.h"

#include <QPainter>

#include "CWinApp.h"
#include "DialogWindow.h"
#include "QtBridge.h"

CPaintDC::CPaintDC(CWnd* wnd) {
    auto* window = dynamic_cast<DialogWindow*>(WidgetFromHandle(wnd ? wnd->m_hWnd : nullptr));
    if (!window || !window->IsPainting()) return;
    m_painter = std::make_unique<QPainter>(window);
    m_context = std::make_unique<HDC__>(HDC__{m_painter.get()});
    m_hDC = m_context.get();
}

CPaintDC::~CPaintDC() = default;

BOOL CPaintDC::DrawIcon(int x, int y, HICON icon) {
    if (!m_painter || !icon) return FALSE;
    const int width = GetSystemMetrics(SM_CXICON);
    const int height = GetSystemMetrics(SM_CYICON);
    m_painter->drawPixmap(x, y, icon->icon.pixmap(width, height));
    return TRUE;
}
