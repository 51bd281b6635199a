#include "AfxMessageBox.h"

#include <cstdio>
#include <utility>

namespace {

int WriteToStandardError(const CString& text, unsigned, unsigned) {
    std::fwrite(text.Str().data(), 1, text.Str().size(), stderr);
    std::fputc('\n', stderr);
    return IDOK;
}

MessageBoxPresenter& CurrentPresenter() {
    static MessageBoxPresenter presenter = WriteToStandardError;
    return presenter;
}

}  // namespace

MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter) {
    if (!presenter) presenter = WriteToStandardError;
    return std::exchange(CurrentPresenter(), std::move(presenter));
}

int AfxMessageBox(const CString& text, unsigned type, unsigned helpId) {
    return CurrentPresenter()(text, type, helpId);
}
