// The framework layer's own rules: the code page at the control boundary,
// dialog units, sorted lists, message-map order, the message box and the
// desktop opener's answers.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "Controls.h"
#include "DialogWindow.h"
#include "GuiHarness.h"
#include "QtBridge.h"
#include "ScalableIconEngine.h"
#include "Unicode.h"
#include "afxwin.h"
#include "resource.h"

namespace {

CWinApp theTestApp;

// A message-map hierarchy that records which handler ran.
struct Base : CWnd {
    static const MessageMap& GetThisMessageMap() {
        static const MessageMap map{&CWnd::GetThisMessageMap(),
                                    {
                                        afx::Notify(BN_CLICKED, {7}, &Base::OnBaseSeven),
                                        afx::Notify(BN_CLICKED, {8}, &Base::OnBaseEight),
                                    }};
        return map;
    }
    const MessageMap& GetMessageMap() const override { return GetThisMessageMap(); }
    void OnBaseSeven() { log += "base7 "; }
    void OnBaseEight() { log += "base8 "; }
    QString log;
};

struct Derived : Base {
    static const MessageMap& GetThisMessageMap() {
        static const MessageMap map{&Base::GetThisMessageMap(),
                                    {
                                        afx::Notify(BN_CLICKED, {9, 7}, &Derived::OnSevenOrNine),
                                        afx::Notify(CBN_CLOSEUP, {8}, &Derived::OnCloseUp),
                                    }};
        return map;
    }
    const MessageMap& GetMessageMap() const override { return GetThisMessageMap(); }
    void OnSevenOrNine() { log += "derived "; }
    void OnCloseUp() { log += "closeup "; }
};

}  // namespace

class FrameworkTest : public QObject {
    Q_OBJECT

private slots:
    void everyByteComesBack();
    void codePageConversion_data();
    void codePageConversion();
    void sortedLists_data();
    void sortedLists();
    void openListsShowTheirItemsRightAligned_data();
    void openListsShowTheirItemsRightAligned();
    void dialogUnitsFollowTheFont();
    void oneLineStaticsKeepTheirTextWhole();
    void theDialogFontIsTheDesktops();
    void bitmapsScaleByWholePixels();
    void messageMapsPreferTheDerivedClass();
    void messageBoxIsModalWithTheAppNameAndAceptar();
    void shellAnswersWithoutOpening_data();
    void shellAnswersWithoutOpening();
    void enterSendsTheFocusedOrDefaultButton();
    void bitmapsAreTheToolkitsReading_data();
    void bitmapsAreTheToolkitsReading();
    void iconImagesAreTheToolkitsReading_data();
    void iconImagesAreTheToolkitsReading();
    void largeIconSizesAreDrawnFromTheScalableFile();
};

void FrameworkTest::everyByteComesBack() {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
    const QString unicode = ToUnicode(CString(all));
    QCOMPARE(unicode.size(), qsizetype(256));
    QVERIFY(FromUnicode(unicode) == CString(all));
}

void FrameworkTest::codePageConversion_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("unicode");
    QTest::newRow("euro") << QByteArray("\x80") << QString(QChar(0x20AC));
    QTest::newRow("accents") << QByteArray("\xE9\xF3\xF1\xD1") << QString::fromUtf8("éóñÑ");
    QTest::newRow("quotes and dashes")
        << QByteArray("\x93\x94\x96\x97\x85") << QString::fromUtf8("“”–—…");
    QTest::newRow("Y diaeresis") << QByteArray("\x9F") << QString(QChar(0x0178));
    QTest::newRow("unassigned 0x81") << QByteArray("\x81") << QString(QChar(0x0081));
}

void FrameworkTest::codePageConversion() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, unicode);
    const CString text(bytes.constData(), static_cast<int>(bytes.size()));
    QCOMPARE(ToUnicode(text), unicode);
    QVERIFY(FromUnicode(unicode) == text);
    // What the code page cannot hold becomes one '?' per character.
    QVERIFY(FromUnicode(QString::fromUtf8("a\u4E2D\U0001F600\u0100b")) == "a???b");
}

void FrameworkTest::sortedLists_data() {
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("IVA") << QStringList{"0", "4", "7", "16"} << QStringList{"0", "16", "4", "7"};
    QTest::newRow("RE") << QStringList{"0", "0,5", "1", "1,75", "4"}
                        << QStringList{"0", "0,5", "1", "1,75", "4"};
    QTest::newRow("case ignored, equals in order added")
        << QStringList{"b", "B", "a", "A"} << QStringList{"a", "A", "b", "B"};
}

void FrameworkTest::sortedLists() {
    QFETCH(QStringList, added);
    QFETCH(QStringList, shown);
    ComboControl combo(true, false, nullptr);
    for (const QString& item : added) combo.AddString(item);
    QStringList items;
    for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
    QCOMPARE(items, shown);
    QCOMPARE(combo.currentIndex(), -1);
}

void FrameworkTest::openListsShowTheirItemsRightAligned_data() {
    QTest::addColumn<DWORD>("kind");
    QTest::newRow("drop-down list") << CBS_DROPDOWNLIST;
    QTest::newRow("drop-down with an edit") << CBS_DROPDOWN;
}

void FrameworkTest::openListsShowTheirItemsRightAligned() {
    QFETCH(DWORD, kind);
    QWidget window;
    window.resize(200, 200);
    const DialogUnits units(window.font());
    const ControlTemplate list{1,  ControlKind::ComboBox, "",          10,        10, 60,
                               60, kind | WS_TABSTOP,     WS_EX_RIGHT, {"0", "4"}};
    auto* combo = static_cast<QComboBox*>(CreateControl(list, &window, units, [](int, UINT) {}));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    combo->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QAbstractItemView* view = combo->view();
    QTRY_VERIFY(view->isVisible());
    const QImage image = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The ink of item "0" lies in the right half of its row.
    const QRect item = view->visualRect(combo->model()->index(0, 0));
    const int paper = qGray(image.pixel(item.center().x(), item.center().y()));
    int leftmostInk = item.right();
    for (int y = item.top(); y <= item.bottom(); ++y)
        for (int x = item.left(); x <= item.right(); ++x)
            if (std::abs(qGray(image.pixel(x, y)) - paper) > 80)
                leftmostInk = std::min(leftmostInk, x);
    QVERIFY2(leftmostInk > item.center().x(), qPrintable(QString::number(leftmostInk)));
    QTest::keyClick(view, Qt::Key_Escape);
}

void FrameworkTest::dialogUnitsFollowTheFont() {
    const DialogTemplate& t = *AfxFindDialogTemplate(IDD_MAIN);
    const DialogUnits units(DialogFont(t));
    QVERIFY(units.baseX > 0 && units.baseY > 0);
    QCOMPARE(units.X(4), units.baseX);
    QCOMPARE(units.Y(8), units.baseY);
    CDialog dlg(IDD_MAIN);
    RunModal(dlg, [&] {
        QWidget* window = WidgetFromHandle(dlg.m_hWnd);
        QCOMPARE(window->size(), QSize(units.X(142), units.Y(134)));
        QLineEdit* total = Control<QLineEdit>(dlg, IDC_TOTAL);
        QCOMPARE(total->geometry(), QRect(units.X(66), units.Y(115), units.X(66), units.Y(14)));
        QCOMPARE(total->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(Control<QComboBox>(dlg, IDC_IVA)->pos(), QPoint(units.X(31), units.Y(73)));
    });
}

void FrameworkTest::oneLineStaticsKeepTheirTextWhole() {
    // A static of one line is as wide as its template says, or as its text
    // when the text is wider: measured by the label itself, to the pixel.
    for (UINT id : {IDD_MAIN, IDD_ABOUTBOX}) {
        const DialogTemplate& t = *AfxFindDialogTemplate(id);
        const DialogUnits units(DialogFont(t));
        CDialog dlg(id);
        RunModal(dlg, [&] {
            const QWidget* window = WidgetFromHandle(dlg.m_hWnd);
            for (const ControlTemplate& control : t.controls) {
                if (control.kind != ControlKind::Static) continue;
                const QString text = ToUnicode(control.text);
                const QLabel* label = nullptr;
                for (const QLabel* each : window->findChildren<QLabel*>())
                    if (each->text() == text) label = each;
                QVERIFY2(label, qPrintable(text));
                if (label->wordWrap()) continue;
                QLabel measured(text);
                measured.setFont(label->font());
                QCOMPARE(label->width(),
                         std::max(units.X(control.cx), measured.sizeHint().width()));
            }
        });
    }
}

void FrameworkTest::theDialogFontIsTheDesktops() {
    // "MS Sans Serif" 8 is the desktop's user-interface font at its size, so
    // a larger desktop font grows the dialog and keeps its proportions.
    const DialogTemplate& t = *AfxFindDialogTemplate(IDD_MAIN);
    const QFont desktop = QApplication::font();
    QCOMPARE(DialogFont(t), desktop);
    QSize sizes[2];
    for (int i = 0; i < 2; ++i) {
        QFont font = desktop;
        font.setPointSizeF(desktop.pointSizeF() * (i + 1));
        QApplication::setFont(font);
        CDialog dlg(IDD_MAIN);
        RunModal(dlg, [&] { sizes[i] = WidgetFromHandle(dlg.m_hWnd)->size(); });
    }
    QApplication::setFont(desktop);
    QVERIFY2(sizes[1].width() > sizes[0].width() * 3 / 2 &&
                 sizes[1].height() > sizes[0].height() * 3 / 2,
             qPrintable(QStringLiteral("%1x%2 and %3x%4")
                            .arg(sizes[0].width())
                            .arg(sizes[0].height())
                            .arg(sizes[1].width())
                            .arg(sizes[1].height())));
}

void FrameworkTest::bitmapsScaleByWholePixels() {
    const QPixmap original = AfxLoadBitmapImage(IDB_HELP);
    QVERIFY(!original.isNull());
    HBITMAP__ bitmap{original};
    ButtonControl button(QStringLiteral("?"), true, nullptr);
    button.SetBitmap(&bitmap);
    for (int scale : {1, 2, 3}) {
        const QImage shown = button.icon().pixmap(original.size(), qreal(scale)).toImage();
        const QImage crisp =
            original.toImage()
                .scaled(original.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .convertToFormat(shown.format());
        QCOMPARE(shown.size(), crisp.size());
        QVERIFY2(shown == crisp, qPrintable(QStringLiteral("scale %1").arg(scale)));
    }
    // A disabled button shows the bitmap greyed, at its size.
    const QImage normal = button.icon().pixmap(original.size()).toImage();
    const QImage greyed = button.icon().pixmap(original.size(), QIcon::Disabled).toImage();
    QCOMPARE(greyed.size(), original.size());
    QVERIFY(greyed.convertToFormat(normal.format()) != normal);
}

void FrameworkTest::messageMapsPreferTheDerivedClass() {
    Derived target;
    auto send = [&](UINT id, UINT code) {
        target.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), 0);
    };
    send(7, BN_CLICKED);
    send(9, BN_CLICKED);
    send(8, BN_CLICKED);
    send(8, CBN_CLOSEUP);
    send(8, CBN_SELCHANGE);  // no entry: nothing runs
    QCOMPARE(target.log, QStringLiteral("derived derived base8 closeup "));
}

void FrameworkTest::messageBoxIsModalWithTheAppNameAndAceptar() {
    AfxInstallMessageBoxes();
    QString title, text;
    QStringList buttons;
    bool modal = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    WhenModalAppears(nullptr, [&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box) return;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        modal = box->isModal();
        for (QAbstractButton* button : box->buttons()) buttons << button->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QCOMPARE(AfxMessageBox("Importe en \x80", MB_ICONINFORMATION), IDOK);
    QCOMPARE(title, QStringLiteral("test_framework"));
    QCOMPARE(text, QString::fromUtf8("Importe en €"));
    QCOMPARE(icon, QMessageBox::Information);
    QVERIFY(modal);
    QCOMPARE(buttons, QStringList{"Aceptar"});
    SetMessageBoxPresenter(nullptr);
}

void FrameworkTest::shellAnswersWithoutOpening_data() {
    QTest::addColumn<QByteArray>("verb");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("parameters");
    QTest::addColumn<int>("answer");
    QTest::newRow("another verb") << QByteArray("print") << QByteArray("a.txt") << QByteArray()
                                  << SE_ERR_NOASSOC;
    QTest::newRow("parameters") << QByteArray("open") << QByteArray("a.txt") << QByteArray("-x")
                                << SE_ERR_NOASSOC;
    QTest::newRow("no target") << QByteArray("open") << QByteArray() << QByteArray() << SE_ERR_FNF;
    QTest::newRow("an option") << QByteArray("open") << QByteArray("--help") << QByteArray()
                               << SE_ERR_FNF;
    QTest::newRow("one dash") << QByteArray("open") << QByteArray("-") << QByteArray()
                              << SE_ERR_FNF;
}

void FrameworkTest::shellAnswersWithoutOpening() {
    QFETCH(QByteArray, verb);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, parameters);
    QFETCH(int, answer);
    HINSTANCE result = ShellExecuteA(
        nullptr, verb.constData(), file.isNull() ? nullptr : file.constData(),
        parameters.isNull() ? nullptr : parameters.constData(), nullptr, SW_SHOWDEFAULT);
    QCOMPARE(reinterpret_cast<std::intptr_t>(result), std::intptr_t(answer));
}

void FrameworkTest::enterSendsTheFocusedOrDefaultButton() {
    // The About box has a default button (IDOK); Enter on a focused link
    // button sends that button's command instead, which a plain dialog ignores.
    CDialog about(IDD_ABOUTBOX);
    const int result = RunModal(about, [&] {
        auto* site = Control<QPushButton>(about, IDC_SITE_LINK);
        site->setFocus();
        QTest::keyClick(site, Qt::Key_Return);
        QVERIFY(about.IsRunningModal());
        QTest::keyClick(Control<QPushButton>(about, IDC_AUTHOR_LINK), Qt::Key_Return);
        QVERIFY(about.IsRunningModal());
        QWidget* window = WidgetFromHandle(about.m_hWnd);
        window->setFocus();
        QTest::keyClick(window, Qt::Key_Return);
    });
    QCOMPARE(result, IDOK);
}

void FrameworkTest::bitmapsAreTheToolkitsReading_data() {
    QTest::addColumn<QString>("file");
    for (const auto& [id, file] : AfxGetResourceTable().bitmaps)
        QTest::newRow(qPrintable(QStringLiteral("bitmap %1").arg(id))) << QString::fromUtf8(file);
    // Files the toolkit writes, with rows that need padding: 1, 8 and 24 bits a pixel.
    const std::pair<QImage::Format, const char*> kinds[] = {{QImage::Format_Mono, "1 bit"},
                                                            {QImage::Format_Indexed8, "8 bits"},
                                                            {QImage::Format_RGB32, "24 bits"}};
    for (const auto& [format, kind] : kinds) {
        QImage image(13, 7, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 19 % 256, y * 37 % 256, (x * y) % 2 ? 255 : 0));
        image = image.convertToFormat(format);
        const QString file =
            QDir::temp().filePath(QStringLiteral("corvello-bitmap-%1.bmp").arg(int(format)));
        QVERIFY(QImageWriter(file, "bmp").write(image));
        QTest::newRow(qPrintable(QStringLiteral("written, %1 a pixel").arg(QLatin1String(kind))))
            << file;
    }
}

void FrameworkTest::bitmapsAreTheToolkitsReading() {
    QFETCH(QString, file);
    const QImage expected = QImage(file, "bmp").convertToFormat(QImage::Format_RGB32);
    QVERIFY(!expected.isNull());
    QCOMPARE(AfxReadBmpImage(file).convertToFormat(QImage::Format_RGB32), expected);
}

void FrameworkTest::iconImagesAreTheToolkitsReading_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("the calculator's icon: 16 colours and a mask")
        << QStringLiteral(":/res/corvello.ico");
    // Files the toolkit writes: 32 bits a pixel, with partial transparency.
    for (int size : {1, 17, 48}) {
        QImage image(size, size, QImage::Format_ARGB32);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                image.setPixel(
                    x, y, qRgba(x * 13 % 256, y * 29 % 256, (x ^ y) * 7 % 256, (x + y) * 40 % 256));
        const QString file =
            QDir::temp().filePath(QStringLiteral("corvello-icon-%1.ico").arg(size));
        QVERIFY(QImageWriter(file, "ico").write(image));
        QTest::newRow(qPrintable(QStringLiteral("written, %1 pixels square").arg(size))) << file;
    }
}

void FrameworkTest::iconImagesAreTheToolkitsReading() {
    QFETCH(QString, file);
    // What shows is the same: colours where a pixel is opaque, nothing where
    // the mask makes it transparent.
    auto shown = [](const QImage& image) {
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    QList<QImage> expected;
    QImageReader reader(file, "ico");
    do {
        const QImage image = reader.read();
        if (!image.isNull()) expected.append(shown(image));
    } while (reader.jumpToNextImage());
    const QList<QImage> images = AfxReadIconImages(file);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(images.size(), expected.size());
    for (qsizetype i = 0; i < images.size(); ++i) QCOMPARE(shown(images[i]), expected[i]);
}

void FrameworkTest::largeIconSizesAreDrawnFromTheScalableFile() {
    const QList<QImage> images = AfxReadIconImages(QStringLiteral(":/res/corvello.ico"));
    QVERIFY(!images.isEmpty());
    QIcon icon(new ScalableIconEngine(images, QStringLiteral(":/res/corvello.svg")));
    // Only the images' sizes are reported, so a platform that renders every
    // reported size when the window opens never reads the scalable file then.
    QList<QSize> sizes;
    for (const QImage& image : images) sizes.append(image.size());
    QCOMPARE(icon.availableSizes(), sizes);
    const QImage small = icon.pixmap(QSize(32, 32), 1.0).toImage();
    QCOMPARE(small.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             images.first().convertToFormat(QImage::Format_ARGB32_Premultiplied));

    // Large sizes: without the toolkit's SVG engine, the largest image enlarged.
    QIcon enlarged(new ScalableIconEngine(images, QString()));
    QCOMPARE(enlarged.pixmap(QSize(256, 256), 1.0).size(), QSize(256, 256));
    if (QIcon(QStringLiteral(":/res/corvello.svg")).pixmap(QSize(16, 16), 1.0).isNull())
        QSKIP("Qt's SVG icon engine (libqt6svg6) is not installed");

    // With it, the drawing: the edges of the disc and its rim stay sharp, where
    // a 32-pixel image enlarged eight times blurs each over several pixels.
    auto blurredOnTheMiddleRow = [](const QImage& drawn) {
        const QImage image = drawn.convertToFormat(QImage::Format_ARGB32);
        int blurred = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, image.height() / 2);
            const bool pure =
                qAlpha(pixel) == 0 || pixel == qRgb(0, 0, 255) || pixel == qRgb(0, 128, 0);
            blurred += !pure;
        }
        return blurred;
    };
    const QImage large = icon.pixmap(QSize(256, 256), 1.0).toImage();
    QCOMPARE(large.size(), QSize(256, 256));
    QCOMPARE(QColor(large.pixel(97, 92)), QColor(0, 255, 0));    // the highlight's centre
    QCOMPARE(QColor(large.pixel(242, 128)), QColor(0, 0, 255));  // the rim
    const int drawnBlur = blurredOnTheMiddleRow(large);
    const int enlargedBlur = blurredOnTheMiddleRow(enlarged.pixmap(QSize(256, 256), 1.0).toImage());
    QVERIFY2(drawnBlur <= 8 && enlargedBlur > 2 * drawnBlur,
             qPrintable(QStringLiteral("blurred pixels: drawn %1, enlarged %2")
                            .arg(drawnBlur)
                            .arg(enlargedBlur)));
}

QTEST_MAIN(FrameworkTest)
#include "test_framework.moc"
