// The calculator driven as a user drives it: typing, picking rates from the
// opened lists, clicking its buttons, its system menu and its dialog keys.
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWheelEvent>
#include <vector>

#include "AboutDlg.h"
#include "Controls.h"
#include "Corvello.h"
#include "CorvelloDlg.h"
#include "GuiHarness.h"
#include "StoredTexts.h"
#include "Unicode.h"
#include "convenciones.h"
#include "resource.h"
#include <moneda/moneda.h>

namespace {

// One recorded call; the two flags record only whether the parameters and directory pointers were
// null, not their content.
struct ShellCall {
    HWND window;
    QString verb, file;
    bool noParameters, noDirectory;
    int show;
};

// Records ShellExecuteA calls instead of opening anything.
class ShellRecorder {
public:
    // Installs a handler that captures this, keeping the previous one for the destructor, so the
    // recorder must outlive the dialog; the tests declare it before the dialog so it is destroyed
    // after.
    ShellRecorder() {
        m_previous = SetShellExecuteHandler([this](HWND w, const char* verb, const char* file,
                                                   const char* params, const char* dir, int show) {
            // Null verb or file pointers are recorded as empty text.
            calls.push_back({w, QString::fromLatin1(verb ? verb : ""), ToUnicode(file ? file : ""),
                             params == nullptr, dir == nullptr, show});
            // 42 lies above 32, the range in which ShellExecute reports success.
            return reinterpret_cast<HINSTANCE>(42);
        });
    }
    // Puts the earlier handler back so later tests are not recorded.
    ~ShellRecorder() { SetShellExecuteHandler(m_previous); }
    std::vector<ShellCall> calls;

private:
    ShellExecuteHandler m_previous;
};

// Same order as Breakdown's fields, so Results lists compare directly with base, IVA, RE, IRPF
// rows.
const int kResultIds[] = {IDC_BASE_AMOUNT, IDC_IVA_AMOUNT, IDC_RE_AMOUNT, IDC_IRPF_AMOUNT};

QStringList Results(const CWnd& dlg) {
    QStringList texts;
    for (int id : kResultIds) texts << Control<QLineEdit>(dlg, id)->text();
    return texts;
}

// Items in list order, so a sort order can be checked, not only membership.
QStringList Items(QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

// Opens the list, walks to the item with the arrow keys and takes it with
// Enter, as a user picks a rate.
void PickRate(QComboBox* combo, const QString& text) {
    // QVERIFY2 inside a helper records the failure and returns from the helper only; the caller
    // goes on and its own checks then fail.
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    // The arrow opens the list; a click on an edit field would only put the
    // caret there.
    QStyleOptionComboBox option;
    // A style option matching the combo lets the style report where its arrow is drawn.
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxArrow, combo);
    QTest::mouseClick(combo, Qt::LeftButton, Qt::NoModifier, arrow.center());
    QAbstractItemView* view = combo->view();
    // QTRY waits for the pop-up, since it may show after the click returns.
    QTRY_VERIFY(view->isVisible());
    // As many Up presses as there are items reach the top from any current index, so the Down
    // count below equals the target's index.
    for (int i = 0; i < combo->count(); ++i) QTest::keyClick(view, Qt::Key_Up);
    for (int i = 0; i < index; ++i) QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    // Waiting for the list to close ensures the pick has been taken before the text is compared.
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(combo->currentText(), text);
}

// Selecting, deleting and typing sends one edit per key, so the dialog sees the field empty and
// then each prefix, as a user's typing produces.
void TypeTotal(const CWnd& dlg, const QString& text) {
    QLineEdit* total = Control<QLineEdit>(dlg, IDC_TOTAL);
    total->setFocus();
    total->selectAll();
    QTest::keyClick(total, Qt::Key_Delete);
    QTest::keyClicks(total, text);
}

// Gives an empty image when the control or its bitmap is missing, so the comparison fails instead
// of dereferencing null.
QImage ShownBitmap(const CWnd& dlg, int id) {
    auto* button = Control<ButtonControl>(dlg, id);
    return button && button->Bitmap() ? button->Bitmap()->pixmap.toImage() : QImage();
}

QImage Bitmap(UINT id) { return AfxLoadBitmapImage(id).toImage(); }

// Types into a list's edit field as a user does: focus it, select what is
// there and type over it.
void TypeRate(const CWnd& dlg, int id, const QString& text) {
    QComboBox* combo = Control<QComboBox>(dlg, id);
    combo->setFocus();
    QLineEdit* edit = combo->lineEdit();
    // Only an editable combo has a line edit; without one the helper stops here.
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

QWidget* Focused() { return QApplication::focusWidget(); }

// The control that holds the focus: a list's edit field stands for its list.
int FocusedId() {
    // An editable list's line edit has no control id of its own, so its parent's id is used.
    QWidget* widget = Focused();
    if (widget && !ControlId(widget) && widget->parentWidget()) widget = widget->parentWidget();
    return ControlId(widget);
}

// No accessible interface gives an empty name, which UnnamedControls counts as unnamed.
QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

QAccessible::State AccessibleState(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->state() : QAccessible::State();
}

// Every control of a dialog window and what a screen reader calls it.
QStringList UnnamedControls(QWidget* window) {
    QStringList unnamed;
    // Only direct children, so a list's inner edit field is checked separately below.
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!ControlId(child)) continue;
        // Trimming makes a name of only spaces count as missing.
        if (AccessibleName(child).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 (%2)")
                           .arg(ControlId(child))
                           .arg(child->metaObject()->className());
        // A screen reader meets the edit field as its own object, so it needs a name apart from
        // its list.
        if (auto* combo = qobject_cast<QComboBox*>(child);
            combo && combo->lineEdit() && AccessibleName(combo->lineEdit()).isEmpty())
            unnamed << QStringLiteral("%1's edit field").arg(ControlId(child));
    }
    return unnamed;
}

}  // namespace

// Qt Test runs the private slots in declaration order; each test builds its own CBreakdownDlg and
// drives it in the callback that RunModal calls while the dialog runs modally.
class CalculatorTest : public QObject {
    Q_OBJECT

private slots:
    // As AfxWinMain starts the program.
    void initTestCase() {
        // The Spanish context menu test depends on the catalogue loaded here.
        AfxInstallMessageBoxes();
        QVERIFY2(AfxLoadToolkitTexts(), "Qt's Spanish catalogue (qtbase_es.qm) is not installed");
    }

    void breakdown_data();
    void breakdown();
    void fieldsAreEmptyUntilTheFirstEditAndZeroWhenCleared();
    void aRateAloneUpdatesAllFour();
    void listsStartUnselectedInSortedOrder();
    void typedRatesRecompute_data();
    void typedRatesRecompute();
    void focusStartsOnTheTotal();
    void tabVisitsTotalAndTheThreeLists();
    void altSpaceOpensTheWindowMenuFromAnyControl_data();
    void altSpaceOpensTheWindowMenuFromAnyControl();
    void theWheelChangesOnlyTheFocusedList();
    void aFieldsContextMenuIsInSpanish();
    void aRateIsPickedWithTheKeyboard();
    void resultFieldsShowTheirBeginning();
    void bannerBitmapStandsLeft();
    void everyControlHasANameForScreenReaders();
    void onlyTheAboutBoxIsModal();
    void pinningTwiceRestoresEverything();
    void helpShowsItsMessageBox();
    void bannerOpensItsTarget();
    void systemCommand16OpensTheAboutBox_data();
    void systemCommand16OpensTheAboutBox();
    void aboutLinksOpenTheirTargets();
    void otherSystemCommandsBehaveAsUsual();
    void systemMenuCarriesTheAboutCommand();
    void captionIsRestoredOnEveryPaint();
    void theCalculatorEnds_data();
    void theCalculatorEnds();
    void theProgramEndsWhenTheCalculatorCloses();
};

// The same rows as the ComputeBreakdown tests, reached through the controls instead of a direct
// call.
void CalculatorTest::breakdown_data() {
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("iva");
    QTest::addColumn<QString>("re");
    QTest::addColumn<QString>("irpf");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("116,00 at 16") << "116,00"
                                  << "16"
                                  << "0"
                                  << "0" << QStringList{"100,00", "16,00", "0,00", "0,00"};
    QTest::newRow("100 at 16+4-15") << "100"
                                    << "16"
                                    << "4"
                                    << "15" << QStringList{"95,24", "15,24", "3,81", "-14,29"};
    QTest::newRow("100 at 4+0,5") << "100"
                                  << "4"
                                  << "0,5"
                                  << "0" << QStringList{"95,69", "3,83", "0,48", "0,00"};
    QTest::newRow("100 at 16+1,75-18") << "100"
                                       << "16"
                                       << "1,75"
                                       << "18" << QStringList{"100,25", "16,04", "1,75", "-18,05"};
    QTest::newRow("1234,567 at 7+1") << "1234,567"
                                     << "7"
                                     << "1"
                                     << "0" << QStringList{"1.143,12", "80,02", "11,43", "0,00"};
    QTest::newRow("0,01 keeps the sign of -0,00")
        << "0,01"
        << "16"
        << "0"
        << "15" << QStringList{"0,01", "0,00", "0,00", "-0,00"};
}

// Rates are picked before and after the total is typed, so both a total edit and a rate pick must
// trigger a recompute.
void CalculatorTest::breakdown() {
    QFETCH(QString, total);
    QFETCH(QString, iva);
    QFETCH(QString, re);
    QFETCH(QString, irpf);
    QFETCH(QStringList, expected);
    CBreakdownDlg dlg;
    RunModal(dlg, [&] {
        PickRate(Control<QComboBox>(dlg, IDC_IVA), iva);
        PickRate(Control<QComboBox>(dlg, IDC_RE), re);
        TypeTotal(dlg, total);
        PickRate(Control<QComboBox>(dlg, IDC_IRPF), irpf);
        QCOMPARE(Results(dlg), expected);
    });
}

// Results stay blank before any edit but show zeros once the total is emptied again, as
// ComputeBreakdown gives zeros for an empty total.
void CalculatorTest::fieldsAreEmptyUntilTheFirstEditAndZeroWhenCleared() {
    CBreakdownDlg dlg;
    RunModal(dlg, [&] {
        QCOMPARE(Results(dlg), (QStringList{"", "", "", ""}));
        TypeTotal(dlg, "116");
        QCOMPARE(Results(dlg), (QStringList{"116,00", "0,00", "0,00", "0,00"}));
        QLineEdit* total = Control<QLineEdit>(dlg, IDC_TOTAL);
        // Three backspaces clear "116" because typing leaves the caret at the end.
        QTest::keyClick(total, Qt::Key_Backspace);
        QTest::keyClick(total, Qt::Key_Backspace);
        QTest::keyClick(total, Qt::Key_Backspace);
        QCOMPARE(total->text(), QString());
        QCOMPARE(Results(dlg), (QStringList{"0,00", "0,00", "0,00", "0,00"}));
    });
}

// IRPF 15 with IVA 16 gives a divisor of 10100, so the base 116 / 1,01 = 114,85 and IVA 18,38 also
// change: a rate pick updates all four fields.
void CalculatorTest::aRateAloneUpdatesAllFour() {
    CBreakdownDlg dlg;
    RunModal(dlg, [&] {
        TypeTotal(dlg, "116");
        PickRate(Control<QComboBox>(dlg, IDC_IVA), "16");
        QCOMPARE(Results(dlg), (QStringList{"100,00", "16,00", "0,00", "0,00"}));
        PickRate(Control<QComboBox>(dlg, IDC_IRPF), "15");
        QCOMPARE(Results(dlg), (QStringList{"114,85", "18,38", "0,00", "-17,23"}));
    });
}

// Items are in text order, so "10" and "16" come before "4"; no item is selected at the start.
void CalculatorTest::listsStartUnselectedInSortedOrder() {
    CBreakdownDlg dlg;
    RunModal(dlg, [&] {
        const struct {
            int id;
            QStringList items;
        } lists[] = {{IDC_IVA, {"0", "10", "16", "21", "4", "7"}},
                     {IDC_RE, {"0", "0,5", "1", "1,4", "1,75", "4", "5,2"}},
                     {IDC_IRPF, {"0", "15", "18", "19", "7"}}};
        for (const auto& list : lists) {
            QComboBox* combo = Control<QComboBox>(dlg, list.id);
            QCOMPARE(Items(combo), list.items);
            QCOMPARE(combo->currentIndex(), -1);
            QVERIFY(combo->isEditable());
            QCOMPARE(combo->currentText(), QString());
            // Nothing completes a typed rate, and the pop-up list is built
            // only when it first opens.
            QVERIFY(!combo->completer());
            // findChild searches every descendant, so a view built anywhere under the list fails
            // this check.
            QVERIFY(!combo->findChild<QAbstractItemView*>());
        }
    });
}

// Rates missing from the lists, typed; "1" must stay 1 %, so 101 gives a base of 100.
void CalculatorTest::typedRatesRecompute_data() {
    QTest::addColumn<QString>("total");
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("IVA 21") << "1210" << IDC_IVA << "21"
                            << QStringList{"1.000,00", "210,00", "0,00", "0,00"};
    QTest::newRow("IVA 9,5, as typed")
        << "1095" << IDC_IVA << "9,5" << QStringList{"1.000,00", "95,00", "0,00", "0,00"};
    QTest::newRow("RE 2,3, not 2,29")
        << "1023" << IDC_RE << "2,3" << QStringList{"1.000,00", "0,00", "23,00", "0,00"};
    QTest::newRow("IRPF 2, farming")
        << "980" << IDC_IRPF << "2" << QStringList{"1.000,00", "0,00", "0,00", "-20,00"};
    QTest::newRow("1 is not completed to 16")
        << "101" << IDC_IVA << "1" << QStringList{"100,00", "1,00", "0,00", "0,00"};
}

void CalculatorTest::typedRatesRecompute() {
    QFETCH(QString, total);
    QFETCH(int, list);
    QFETCH(QString, rate);
    QFETCH(QStringList, expected);
    CBreakdownDlg dlg;
    RunModal(dlg, [&] {
        TypeTotal(dlg, total);
        TypeRate(dlg, list, rate);
        // The typed text stays as typed, without completion to a list item.
        QCOMPARE(Control<QComboBox>(dlg, list)->currentText(), rate);
        QCOMPARE(Results(dlg), expected);
        // Each keystroke recomputes: one less character, another result.
        QTest::keyClick(Focused(), Qt::Key_Backspace);
        QVERIFY(Results(dlg) != expected);
    });
}

void CalculatorTest::tabVisitsTotalAndTheThreeLists() {
    CBreakdownDlg dlg;
    RunModal(dlg, [&] {
        // QTRY waits because the focus may settle only after the window shows.
        QTRY_COMPARE(FocusedId(), IDC_TOTAL);
        // Tab wraps from IRPF back to the total, so result fields and buttons are never visited.
        const int forward[] = {IDC_IVA, IDC_RE, IDC_IRPF, IDC_TOTAL};
        for (int id : forward) {
            QTest::keyClick(Focused(), Qt::Key_Tab);
            QCOMPARE(FocusedId(), id);
        }
        const int backward[] = {IDC_IRPF, IDC_RE, IDC_IVA, IDC_TOTAL};
        for (int id : backward) {
            QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(FocusedId(), id);
        }
    });
}

void CalculatorTest::altSpaceOpensTheWindowMenuFromAnyControl_data() {
    QTest::addColumn<int>("control");
    QTest::newRow("total") << IDC_TOTAL;
    QTest::newRow("IVA list") << IDC_IVA;
    QTest::newRow("IRPF list") << IDC_IRPF;
}

// Alt+Space from each control must open the window menu without changing any field, opening a list
// or recomputing.
void CalculatorTest::altSpaceOpensTheWindowMenuFromAnyControl() {
    QFETCH(int, control);
    CBreakdownDlg dlg;
    RunModal(dlg, [&] {
        TypeTotal(dlg, "116");
        PickRate(Control<QComboBox>(dlg, IDC_IVA), "16");
        const QStringList before = Results(dlg);
        WidgetFromHandle(dlg.GetDlgItem(control)->m_hWnd)->setFocus();
        QCOMPARE(FocusedId(), control);
        QStringList entries;
        // The timer is set before the keystroke so it fires while the menu is open, whether or not
        // the keystroke returns first.
        QTimer::singleShot(50, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // With no pop-up, entries stays empty and the QTRY below fails after its timeout.
            if (!popup) return;
            for (QAction* action : popup->actions()) entries << action->text();
            // Escape closes the menu without choosing an entry.
            QTest::keyClick(popup, Qt::Key_Escape);
        });
        QTest::keyClick(Focused(), Qt::Key_Space, Qt::AltModifier);
        QTRY_VERIFY(!entries.isEmpty());
        QCOMPARE(entries.last(), QStringLiteral("Acerca de Corvello"));
        QCOMPARE(Control<QLineEdit>(dlg, IDC_TOTAL)->text(), QStringLiteral("116"));
        QCOMPARE(Control<QComboBox>(dlg, IDC_IVA)->currentText(), QStringLiteral("16"));
        QCOMPARE(Control<QComboBox>(dlg, IDC_IRPF)->currentText(), QString());
        // The total has no list, so for it the IVA list is checked instead.
        QVERIFY(!Control<QComboBox>(dlg, control == IDC_TOTAL ? IDC_IVA : control)
                     ->view()
                     ->isVisible());
        QCOMPARE(Results(dlg), before);
    });
}

// The toolkit's own menu of an edit field, opened by a right click that goes
// through the window as the desktop's would, reads in Spanish.
void CalculatorTest::aFieldsContextMenuIsInSpanish() {
    CBreakdownDlg dlg;
    RunModal(dlg, [&] {
        TypeTotal(dlg, "116");
        auto* total = Control<QLineEdit>(dlg, IDC_TOTAL);
        QStringList entries;
        QTimer::singleShot(50, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup) return;
            for (QAction* action : popup->actions())
                if (!action->isSeparator())
                    entries
                        << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
            QTest::keyClick(popup, Qt::Key_Escape);
        });
        // The click goes to the window's handle at the field's mapped point, so it is delivered
        // through the window rather than straight to the field.
        QTest::mouseClick(total->window()->windowHandle(), Qt::RightButton, {},
                          total->mapTo(total->window(), total->rect().center()));
        QTRY_VERIFY(!entries.isEmpty());
        QCOMPARE(entries, (QStringList{"Deshacer", "Rehacer", "Cortar", "Copiar", "Pegar", "Borrar",
                                       "Seleccionar todo"}));
        // Closing the menu with Escape left the total untouched.
        QCOMPARE(total->text(), QStringLiteral("116"));
    });
}

void CalculatorTest::theWheelChangesOnlyTheFocusedList() {
    CBreakdownDlg dlg;
    RunModal(dlg, [&] {
        TypeTotal(dlg, "116");
        PickRate(Control<QComboBox>(dlg, IDC_IVA), "16");
        const QStringList before = Results(dlg);
        auto turnWheel = [](QComboBox* combo) {
            const QPointF at = QPointF(combo->rect().center());
            // An angle delta of -120 is one notch toward the user, which steps a focused list to
            // its next item.
            QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(combo, &wheel);
        };
        // The focus is moved off the list so the wheel turn is sent to an unfocused list.
        Control<QLineEdit>(dlg, IDC_TOTAL)->setFocus();
        turnWheel(Control<QComboBox>(dlg, IDC_IVA));
        QCOMPARE(Control<QComboBox>(dlg, IDC_IVA)->currentText(), QStringLiteral("16"));
        QCOMPARE(Results(dlg), before);

        // With the focus, the same turn picks the next rate.
        Control<QComboBox>(dlg, IDC_IVA)->setFocus();
        turnWheel(Control<QComboBox>(dlg, IDC_IVA));
        QCOMPARE(Control<QComboBox>(dlg, IDC_IVA)->currentText(), QStringLiteral("21"));
    });
}

// Focus starts on the total, so "121" goes there; F4 opens the IVA list from the keyboard.
void CalculatorTest::aRateIsPickedWithTheKeyboard() {
    CBreakdownDlg dlg;
    RunModal(dlg, [&] {
        QTest::keyClicks(Focused(), "121");
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(FocusedId(), IDC_IVA);
        QComboBox* iva = Control<QComboBox>(dlg, IDC_IVA);
        QTest::keyClick(Focused(), Qt::Key_F4);
        QTRY_VERIFY(iva->view()->isVisible());
        // "0", "10", "16", "21": three steps down from the top.
        for (int i = 0; i < 3; ++i) QTest::keyClick(iva->view(), Qt::Key_Down);
        // Return in the list takes the item and must not end the dialog, which the IsRunningModal
        // check confirms.
        QTest::keyClick(iva->view(), Qt::Key_Return);
        QTRY_VERIFY(!iva->view()->isVisible());
        QCOMPARE(iva->currentText(), QStringLiteral("21"));
        // 121 at 21 % gives a divisor of 12100, so the base is 100 and IVA 21.
        QCOMPARE(Results(dlg), (QStringList{"100,00", "21,00", "0,00", "0,00"}));
        QVERIFY(dlg.IsRunningModal());
    });
}

void CalculatorTest::resultFieldsShowTheirBeginning() {
    CBreakdownDlg dlg;
    RunModal(dlg, [&] {
        PickRate(Control<QComboBox>(dlg, IDC_IVA), "16");
        PickRate(Control<QComboBox>(dlg, IDC_IRPF), "15");
        TypeTotal(dlg, "-116.000.000.000.000");
        QCOMPARE(Results(dlg).first(), QStringLiteral("-114.851.485.148.514,85"));
        for (int id : kResultIds) {
            QLineEdit* field = Control<QLineEdit>(dlg, id);
            // Caret at 0 keeps the sign and leading digits in view when the text is wider than the
            // field.
            QCOMPARE(field->cursorPosition(), 0);
        }
    });
}

void CalculatorTest::bannerBitmapStandsLeft() {
    CBreakdownDlg dlg;
    RunModal(dlg, [&] {
        auto* banner = Control<ButtonControl>(dlg, IDC_BANNER);
        // Both images are converted to RGB32 so pixel values compare equal regardless of source
        // format or alpha.
        const QImage shown = banner->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage bitmap = Bitmap(IDB_BANNER).convertToFormat(QImage::Format_RGB32);
        // The button must be clearly wider than the bitmap, or left and centred positions could
        // not be told apart.
        QVERIFY(shown.width() > bitmap.width() + 8);
        // Where the bitmap's middle row stands in the button.
        const int row = bitmap.height() / 2;
        int found = -1;
        // Searches for an offset where the bitmap's whole middle row matches; the loops stop at
        // the first match.
        for (int y = 0; y + bitmap.height() <= shown.height() && found < 0; ++y)
            for (int x = 0; x + bitmap.width() <= shown.width() && found < 0; ++x) {
                bool same = true;
                for (int i = 0; i < bitmap.width() && same; ++i)
                    same = shown.pixel(x + i, y + row) == bitmap.pixel(i, row);
                if (same) found = x;
            }
        QVERIFY2(found >= 0, "the bitmap is not shown whole");
        // A centred bitmap would start at (W - w) / 2; for a 300-pixel button and a 100-pixel
        // bitmap that is 100, so the start must be below 98.
        QVERIFY2(found < (shown.width() - bitmap.width()) / 2 - 2,
                 qPrintable(QString::number(found)));
    });
}

void CalculatorTest::everyControlHasANameForScreenReaders() {
    CBreakdownDlg dlg;
    RunModal(dlg, [&] {
        QWidget* window = WidgetFromHandle(dlg.m_hWnd);
        QCOMPARE(UnnamedControls(window), QStringList());
        const struct {
            int id;
            const char* name;  // UTF-8
        } named[] = {
            {IDC_TOTAL, "Total"},       {IDC_BASE_AMOUNT, "Base"},
            {IDC_IVA_AMOUNT, "IVA"},    {IDC_RE_AMOUNT, "RE"},
            {IDC_IRPF_AMOUNT, "IRPF"},  {IDC_IVA, "Tipo de IVA"},
            {IDC_RE, "Tipo de RE"},     {IDC_IRPF, "Tipo de IRPF"},
            {IDC_HELP_BUTTON, "Ayuda"}, {IDC_PIN, "Mantener encima de las demás ventanas"},
            {IDC_EXIT, "Salir"},        {IDC_BANNER, "https://www.example.com/morvane"},
        };
        for (const auto& each : named)
            QCOMPARE(AccessibleName(WidgetFromHandle(dlg.GetDlgItem(each.id)->m_hWnd)),
                     QString::fromUtf8(each.name));
        // The captions the program itself reads stay as they are.
        CString caption;
        dlg.GetDlgItem(IDC_HELP_BUTTON)->GetWindowText(caption);
        // The accessible name is "Ayuda" while the window text stays "?".
        QVERIFY(caption == "?");

        for (int id : kResultIds) {
            const QAccessible::State state = AccessibleState(Control<QLineEdit>(dlg, id));
            QVERIFY(state.readOnly);
            QVERIFY(!state.editable);
        }
        QVERIFY(AccessibleState(Control<QLineEdit>(dlg, IDC_TOTAL)).editable);

        auto* pin = Control<QPushButton>(dlg, IDC_PIN);
        // The pin reports itself as checkable and its checked state follows each click.
        QVERIFY(AccessibleState(pin).checkable);
        QVERIFY(!AccessibleState(pin).checked);
        QTest::mouseClick(pin, Qt::LeftButton);
        QVERIFY(AccessibleState(pin).checked);
        QTest::mouseClick(pin, Qt::LeftButton);
        QVERIFY(!AccessibleState(pin).checked);

        // The sentinel makes the final compare fail if the About box never appears, instead of
        // passing with an empty list.
        QStringList aboutUnnamed{"not opened"};
        WhenModalAppears(window, [&](QWidget* about) {
            aboutUnnamed = UnnamedControls(about);
            QTest::keyClick(about, Qt::Key_Escape);
        });
        // The handler closes the box with Escape, letting SendMessage return.
        dlg.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
        QCOMPARE(aboutUnnamed, QStringList());
    });
}

void CalculatorTest::onlyTheAboutBoxIsModal() {
    CBreakdownDlg dlg;
    RunModal(dlg, [&] {
        QWidget* window = WidgetFromHandle(dlg.m_hWnd);
        // The calculator itself is not modal.
        QCOMPARE(window->windowModality(), Qt::NonModal);
        QVERIFY(!window->testAttribute(Qt::WA_ShowModal));
        // Starts at NonModal so the compare fails if the box never appears.
        Qt::WindowModality aboutModality = Qt::NonModal;
        WhenModalAppears(window, [&](QWidget* about) {
            aboutModality = about->windowModality();
            QTest::keyClick(about, Qt::Key_Escape);
        });
        dlg.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
        QCOMPARE(aboutModality, Qt::ApplicationModal);
    });
}

void CalculatorTest::focusStartsOnTheTotal() {
    CBreakdownDlg dlg;
    RunModal(dlg, [&] {
        QTRY_COMPARE(QApplication::focusWidget(),
                     static_cast<QWidget*>(Control<QLineEdit>(dlg, IDC_TOTAL)));
        // Results are read-only while the total accepts typing.
        QVERIFY(Control<QLineEdit>(dlg, IDC_BASE_AMOUNT)->isReadOnly());
        QVERIFY(!Control<QLineEdit>(dlg, IDC_TOTAL)->isReadOnly());
    });
}

// Pinning toggles topmost and the pin bitmap without moving the window; unpinning restores both,
// leaving the window visible and not minimized.
void CalculatorTest::pinningTwiceRestoresEverything() {
    CBreakdownDlg dlg;
    RunModal(dlg, [&] {
        auto* pin = Control<QPushButton>(dlg, IDC_PIN);
        CRect before, pinned, after;
        dlg.GetWindowRect(&before);
        QVERIFY(!dlg.IsTopMost());
        QCOMPARE(ShownBitmap(dlg, IDC_PIN), Bitmap(IDB_PIN_OFF));

        QTest::mouseClick(pin, Qt::LeftButton);
        QVERIFY(dlg.IsTopMost());
        QCOMPARE(ShownBitmap(dlg, IDC_PIN), Bitmap(IDB_PIN_ON));
        dlg.GetWindowRect(&pinned);
        QVERIFY(pinned == before);
        QVERIFY(dlg.IsWindowVisible());

        QTest::mouseClick(pin, Qt::LeftButton);
        QVERIFY(!dlg.IsTopMost());
        QCOMPARE(ShownBitmap(dlg, IDC_PIN), Bitmap(IDB_PIN_OFF));
        dlg.GetWindowRect(&after);
        QVERIFY(after == before);
        QVERIFY(dlg.IsWindowVisible() && !dlg.IsIconic());
    });
}

void CalculatorTest::helpShowsItsMessageBox() {
    CBreakdownDlg dlg;
    RunModal(dlg, [&] {
        QWidget* window = WidgetFromHandle(dlg.m_hWnd);
        QString title, text;
        QStringList buttons;
        bool information = false;
        WhenModalAppears(window, [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // A modal that is not a message box is ignored, leaving the fields empty so the checks
            // below fail.
            if (!box) return;
            title = box->windowTitle();
            text = box->text();
            information = box->icon() == QMessageBox::Information;
            for (QAbstractButton* button : box->buttons()) buttons << button->text();
            // Clicking the first button closes the box so the test can go on.
            box->buttons().value(0)->click();
        });
        QTest::mouseClick(Control<QPushButton>(dlg, IDC_HELP_BUTTON), Qt::LeftButton);
        // The title is the executable's file name, which for this test binary is test_calculator.
        QCOMPARE(title, QCoreApplication::applicationFilePath().section(u'/', -1));
        QCOMPARE(title, QStringLiteral("test_calculator"));
        QCOMPARE(text, QString::fromUtf8("Introduzca el importe total de un recibo factura.\n"
                                         "Elija el tipo de IVA, RE y/o IRPF.\n"
                                         "Obtendrá la base y el desglose."));
        QVERIFY(information);
        QCOMPARE(buttons, QStringList{"Aceptar"});
        QVERIFY(dlg.IsRunningModal());
    });
}

void CalculatorTest::bannerOpensItsTarget() {
    // Declared before the dialog so it outlives it and restores the previous handler after the
    // dialog is gone.
    ShellRecorder shell;
    CBreakdownDlg dlg;
    RunModal(dlg, [&] {
        auto* banner = Control<QPushButton>(dlg, IDC_BANNER);
        QTest::mouseClick(banner, Qt::LeftButton);
        QTest::mouseClick(Control<QPushButton>(dlg, IDC_PIN), Qt::LeftButton);
        QTest::mouseClick(banner, Qt::LeftButton);  // also when pinned on top
        // Two clicks, one before and one after pinning, make two calls; pinning does not stop the
        // banner.
        QCOMPARE(shell.calls.size(), std::size_t(2));
        for (const ShellCall& call : shell.calls) {
            QCOMPARE(call.window, dlg.m_hWnd);
            QCOMPARE(call.verb, QStringLiteral("open"));
            // The target read from its stored text must equal the literal checked on the next
            // line.
            QCOMPARE(call.file, ToUnicode(DecodificarTexto(kBannerTargetScrambled)));
            QCOMPARE(call.file, QStringLiteral("https://www.example.com/morvane"));
            QVERIFY(call.noParameters && call.noDirectory);
            QCOMPARE(call.show, SW_SHOWDEFAULT);
        }
        QVERIFY(dlg.IsTopMost() && dlg.IsRunningModal());
    });
}

// Command values for the About box and the key that closes it.
void CalculatorTest::systemCommand16OpensTheAboutBox_data() {
    QTest::addColumn<UINT>("command");
    QTest::addColumn<int>("closeKey");
    QTest::newRow("16, closed with Escape") << UINT(16) << int(Qt::Key_Escape);
    QTest::newRow("16, closed with Enter") << UINT(16) << int(Qt::Key_Return);
    // 0x1F with its low four bits cleared is 0x10, which is 16.
    QTest::newRow("low bits ignored") << UINT(0x1F) << int(Qt::Key_Escape);
}

void CalculatorTest::systemCommand16OpensTheAboutBox() {
    QFETCH(UINT, command);
    QFETCH(int, closeKey);
    CBreakdownDlg dlg;
    RunModal(dlg, [&] {
        QWidget* window = WidgetFromHandle(dlg.m_hWnd);
        QString title;
        QWidget* owner = nullptr;
        WhenModalAppears(window, [&](QWidget* about) {
            title = about->windowTitle();
            // The box must be owned by the calculator window.
            owner = about->parentWidget();
            QTest::keyClick(about, Qt::Key(closeKey));
        });
        dlg.SendMessage(WM_SYSCOMMAND, command, 0);  // returns when the box closes
        QCOMPARE(title, QStringLiteral("Acerca de Morvane"));
        QCOMPARE(owner, window);
        QVERIFY(dlg.IsRunningModal());
        // No modal widget is left once the box closes.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    });
}

void CalculatorTest::aboutLinksOpenTheirTargets() {
    ShellRecorder shell;
    CBreakdownDlg dlg;
    RunModal(dlg, [&] {
        HWND aboutWindow = nullptr;
        bool stayedOpen = false;
        // The handler clicks the author link once and the site link twice, checks the box is still
        // open, then closes it with OK.
        WhenModalAppears(WidgetFromHandle(dlg.m_hWnd), [&](QWidget* about) {
            aboutWindow = HandleFromWidget(about);
            const CWnd* box = CWnd::FromHandle(aboutWindow);
            QTest::mouseClick(Control<QPushButton>(*box, IDC_AUTHOR_LINK), Qt::LeftButton);
            QTest::mouseClick(Control<QPushButton>(*box, IDC_SITE_LINK), Qt::LeftButton);
            QTest::mouseClick(Control<QPushButton>(*box, IDC_SITE_LINK), Qt::LeftButton);
            stayedOpen = about->isVisible();
            QTest::mouseClick(Control<QPushButton>(*box, IDOK), Qt::LeftButton);
        });
        dlg.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
        QVERIFY(stayedOpen);
        // One call per click, in click order.
        QCOMPARE(shell.calls.size(), std::size_t(3));
        const QString targets[] = {ToUnicode(DecodificarTexto(kAuthorLinkScrambled)),
                                   ToUnicode(DecodificarTexto(kSiteLinkScrambled)),
                                   ToUnicode(DecodificarTexto(kSiteLinkScrambled))};
        for (std::size_t i = 0; i < shell.calls.size(); ++i) {
            const ShellCall& call = shell.calls[i];
            // The calls come from the About box's window, not the calculator's.
            QCOMPARE(call.window, aboutWindow);
            QCOMPARE(call.verb, QStringLiteral("open"));
            QCOMPARE(call.file, targets[i]);
            QVERIFY(call.noParameters && call.noDirectory);
            QCOMPARE(call.show, SW_SHOWDEFAULT);
        }
        // The first target is checked against its mail link literal.
        QCOMPARE(targets[0], QStringLiteral("mailto:lf@example.com"));
    });
}

void CalculatorTest::otherSystemCommandsBehaveAsUsual() {
    CBreakdownDlg dlg;
    const int result = RunModal(dlg, [&] {
        dlg.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
        // QTRY waits for the state change, which may land after the message returns.
        QTRY_VERIFY(dlg.IsIconic());
        dlg.SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
        QTRY_VERIFY(!dlg.IsIconic());
        QVERIFY(dlg.IsRunningModal());
        dlg.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    // SC_CLOSE ends the dialog with IDCANCEL.
    QCOMPARE(result, IDCANCEL);
}

void CalculatorTest::systemMenuCarriesTheAboutCommand() {
    CBreakdownDlg dlg;
    RunModal(dlg, [&] {
        CMenu* menu = dlg.GetSystemMenu(FALSE);
        QVERIFY(menu);
        const auto& items = menu->Items();
        // At least a separator and the About entry after the standard items.
        QVERIFY(items.size() >= 3);
        QVERIFY(items[items.size() - 2].flags & MF_SEPARATOR);
        QCOMPARE(items.back().id, IDM_ABOUTBOX);
        QVERIFY(items.back().text == "Acerca de Corvello");

        // Alt+Space opens it; choosing the entry opens the About box.
        QWidget* window = WidgetFromHandle(dlg.m_hWnd);
        QString aboutTitle;
        QTimer::singleShot(50, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup) return;
            WhenModalAppears(window, [&](QWidget* about) {
                aboutTitle = about->windowTitle();
                QTest::keyClick(about, Qt::Key_Escape);
            });
            // Up from the first entry wraps to the last, the About entry.
            QTest::keyClick(popup, Qt::Key_Up);  // from the top, round to the last entry
            QTest::keyClick(popup, Qt::Key_Return);
        });
        // Alt+Space on the window opens the system menu; the timer above picks the entry.
        QTest::keyClick(window, Qt::Key_Space, Qt::AltModifier);
        // QTRY waits until the nested handler has seen the box.
        QTRY_COMPARE(aboutTitle, QStringLiteral("Acerca de Morvane"));
    });
}

void CalculatorTest::captionIsRestoredOnEveryPaint() {
    CBreakdownDlg dlg;
    RunModal(dlg, [&] {
        QWidget* window = WidgetFromHandle(dlg.m_hWnd);
        // An empty caption is overwritten too.
        for (const char* other : {"otra cosa", "", "Morvane 2"}) {
            dlg.SetWindowText(other);
            QCOMPARE(window->windowTitle(), ToUnicode(other));
            // Invalidate and UpdateWindow force a paint at once, after which the stored caption is
            // back.
            dlg.Invalidate();
            dlg.UpdateWindow();
            QCOMPARE(window->windowTitle(), ToUnicode(DecodificarTexto(kCaptionScrambled)));
            QCOMPARE(window->windowTitle(), QStringLiteral("Morvane"));
        }
    });
}

// Enter and the exit button end with IDOK; Escape, Close, Alt+F4 and the system menu's Close end
// with IDCANCEL.
void CalculatorTest::theCalculatorEnds_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter in the total") << "enter" << IDOK;
    QTest::newRow("Enter in a list's edit") << "enterlist" << IDOK;
    QTest::newRow("Escape") << "escape" << IDCANCEL;
    QTest::newRow("the window's Close") << "close" << IDCANCEL;
    QTest::newRow("Alt+F4") << "altf4" << IDCANCEL;
    QTest::newRow("the exit button") << "exit" << IDOK;
    QTest::newRow("the system menu's Close") << "sysclose" << IDCANCEL;
}

void CalculatorTest::theCalculatorEnds() {
    QFETCH(QString, how);
    QFETCH(int, result);
    CBreakdownDlg dlg;
    const int ended = RunModal(dlg, [&] {
        QWidget* window = WidgetFromHandle(dlg.m_hWnd);
        QLineEdit* total = Control<QLineEdit>(dlg, IDC_TOTAL);
        if (how == "enter")
            QTest::keyClick(total, Qt::Key_Return);
        else if (how == "enterlist") {
            TypeRate(dlg, IDC_RE, "4");
            // Enter in a list's edit ends the dialog instead of only taking the typed text.
            QTest::keyClick(Focused(), Qt::Key_Return);
        } else if (how == "escape")
            QTest::keyClick(total, Qt::Key_Escape);
        else if (how == "close")
            window->close();
        else if (how == "altf4")
            QTest::keyClick(total, Qt::Key_F4, Qt::AltModifier);
        else if (how == "exit")
            QTest::mouseClick(Control<QPushButton>(dlg, IDC_EXIT), Qt::LeftButton);
        else if (how == "sysclose")
            dlg.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
        // Checked inside the callback: each action has already ended the dialog by the time it
        // returns.
        QVERIFY(!dlg.IsRunningModal());
    });
    QCOMPARE(ended, result);
    // The window handle is cleared once the dialog has ended.
    QVERIFY(!dlg.m_hWnd);
}

void CalculatorTest::theProgramEndsWhenTheCalculatorCloses() {
    bool seen = false;
    // The zero-delay timer is queued before InitInstance, so it runs inside the calculator's own
    // loop, finds the window by its title and ends it with Enter.
    QTimer::singleShot(0, [&] {
        WhenWindowAppears(QStringLiteral("Morvane"), [&](QWidget* calculator) {
            seen = true;
            QTest::keyClick(calculator, Qt::Key_Return);
        });
    });
    // InitInstance runs the calculator to its end and returns FALSE, leaving no main window
    // behind.
    QCOMPARE(theApp.InitInstance(), FALSE);
    QVERIFY(seen);
    QCOMPARE(AfxGetMainWnd(), nullptr);
}

// QTEST_MAIN creates the application object and runs every slot of CalculatorTest.
QTEST_MAIN(CalculatorTest)
#include "test_calculator.moc"
