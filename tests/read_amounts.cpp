// The child of test_reading_locales: reads each line of its standard input
// with TextoAMoneda under the user's conventions, as this process resolved
// them from its environment and the system's regional settings.
//
// Output: the user's decimal and grouping characters on the first line, then
// for each input line the count of ten-thousandths, or "mensaje" when the
// reading showed a message box or gave no valid amount.
#include <iostream>
#include <string>

#include "AfxMessageBox.h"
#include "CurrencyParser.h"
#include <moneda/moneda.h>

int main() {
    bool shown = false;
    SetMessageBoxPresenter([&shown](const CString&, unsigned, unsigned) {
        shown = true;
        return IDOK;
    });
    const NumberConventions user = UserConventions();
    std::cout << user.decimal << user.grouping << '\n';
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();  // a Windows text stream
        shown = false;
        const COleCurrency amount = TextoAMoneda(line.c_str());
        if (shown || amount.GetStatus() != COleCurrency::valid)
            std::cout << "mensaje\n";
        else
            std::cout << amount.m_cur << '\n';
    }
    return 0;
}
