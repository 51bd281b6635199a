// AfxMessageBox: the one way the program and the library show a message.
//
// The message goes to the installed presenter. Without a window framework the
// presenter writes the text to standard error; the calculator installs one that
// shows a real modal box, and tests install one that records the calls.
#pragma once

#include <functional>

#include <moneda/CString.h>

inline constexpr unsigned MB_OK = 0x00000000u;
inline constexpr unsigned MB_ICONINFORMATION = 0x00000040u;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Shows `text` with the buttons and icon of `type`; returns the button pressed.
using MessageBoxPresenter = std::function<int(const CString& text, unsigned type, unsigned helpId)>;

// Installs a presenter and returns the previous one; an empty one restores the
// standard-error presenter.
MONEDA_API MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter);

// Shows `text` through the installed presenter and returns the button pressed
// (IDOK from the standard-error presenter).
MONEDA_API int AfxMessageBox(const CString& text, unsigned type = MB_OK, unsigned helpId = 0);
