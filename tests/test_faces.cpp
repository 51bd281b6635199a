// One calculator, three faces: the same key sequences (calculator_keys.h)
// typed into the model, into the window (offscreen, real key events into the
// focused widget) and into the terminal form (run in tmux, keys sent with
// send-keys), and the same four results read back from each.
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <cstdlib>

#include "CorvelloDlg.h"
#include "GuiHarness.h"
#include "calculator_keys.h"
#include "resource.h"

namespace {

struct Results {
    QString base, iva, re, irpf;
};

QString Expected(const char* text) { return QString::fromUtf8(text); }

Results FromModel(const char* keys) {
    CalculatorModel model(AfxGetResourceTable());
    Feed(model, keys);
    if (!model.Results()) return {};
    const Breakdown& r = *model.Results();
    return {r.base.GetString(), r.iva.GetString(), r.re.GetString(), r.irpf.GetString()};
}

// Each of the model's keys as the window's toolkit and tmux name it.
struct FaceKey {
    CalculatorModel::Key key;
    Qt::Key qt;
    const char* tmux;
};

const FaceKey kFaceKeys[] = {
    {CalculatorModel::Key::Tab, Qt::Key_Tab, "Tab"},
    {CalculatorModel::Key::BackTab, Qt::Key_Backtab, "BTab"},
    {CalculatorModel::Key::Up, Qt::Key_Up, "Up"},
    {CalculatorModel::Key::Down, Qt::Key_Down, "Down"},
    {CalculatorModel::Key::PageUp, Qt::Key_PageUp, "PPage"},
    {CalculatorModel::Key::PageDown, Qt::Key_PageDown, "NPage"},
    {CalculatorModel::Key::Home, Qt::Key_Home, "Home"},
    {CalculatorModel::Key::End, Qt::Key_End, "End"},
    {CalculatorModel::Key::Left, Qt::Key_Left, "Left"},
    {CalculatorModel::Key::Right, Qt::Key_Right, "Right"},
    {CalculatorModel::Key::Backspace, Qt::Key_Backspace, "BSpace"},
};

const FaceKey& Spelled(CalculatorModel::Key key) {
    for (const FaceKey& k : kFaceKeys)
        if (k.key == key) return k;
    std::abort();  // a key the table above lacks: add it there
}

Results FromWindow(const char* keys) {
    Results results;
    CBreakdownDlg dialog;
    RunModal(dialog, [&] {
        for (const KeyToken& token : ParseKeys(keys)) {
            if (!token.key)
                QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(token.text));
            else if (*token.key == CalculatorModel::Key::BackTab)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            else
                QTest::keyClick(QApplication::focusWidget(), Spelled(*token.key).qt);
        }
        auto text = [&](int id) { return Control<QLineEdit>(dialog, id)->text(); };
        results = {text(IDC_BASE_AMOUNT), text(IDC_IVA_AMOUNT), text(IDC_RE_AMOUNT),
                   text(IDC_IRPF_AMOUNT)};
    });
    return results;
}

// The terminal form in a tmux server of its own for each case: a server being
// killed may still answer on its socket while the next case starts.
class Tmux {
public:
    Tmux() {
        static int cases = 0;
        m_socket = QStringLiteral("corvello-faces-%1-%2")
                       .arg(QCoreApplication::applicationPid())
                       .arg(++cases);
    }
    ~Tmux() { Run({"kill-server"}); }

    QString Run(QStringList arguments) {
        QProcess tmux;
        tmux.start("tmux", QStringList{"-L", m_socket, "-f", "/dev/null", "-u"} + arguments);
        tmux.waitForFinished(10000);
        return QString::fromUtf8(tmux.readAllStandardOutput());
    }
    QString Screen() { return Run({"capture-pane", "-p", "-J", "-t", "faces"}); }
    bool WaitFor(const QString& text) {
        for (int i = 0; i < 200; ++i) {
            if (Screen().contains(text)) return true;
            QTest::qWait(25);
        }
        return false;
    }

private:
    QString m_socket;
};

// The result on the row of a label: the last word before the frame's right edge.
QString ResultOnRow(const QString& screen, const QString& label) {
    const QRegularExpression row(
        "^.*" + QRegularExpression::escape(label) + R"(\s.*?(\S+)\s+│\s*$)",
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = row.match(screen);
    return match.hasMatch() ? match.captured(1) : QString();
}

Results FromTerminal(const char* keys, const Results& expected) {
    Tmux tmux;
    tmux.Run({"new-session", "-d", "-s", "faces", "-x", "80", "-y", "24",
              "env TERM=screen LANG=C.UTF-8 " MONEDA_TERMINAL_PATH "; sleep 60"});
    if (!tmux.WaitFor("TOTAL")) return {};
    for (const KeyToken& token : ParseKeys(keys)) {
        if (token.key)
            tmux.Run({"send-keys", "-t", "faces", Spelled(*token.key).tmux});
        else
            tmux.Run({"send-keys", "-t", "faces", "-l", QString::fromStdString(token.text)});
    }
    // The form may still be reading keys: the screen is read until it shows
    // the expected results, or for five seconds.
    Results shown;
    for (int i = 0; i < 200; ++i) {
        const QString screen = tmux.Screen();
        shown = {ResultOnRow(screen, "BASE"), ResultOnRow(screen, "+ IVA"),
                 ResultOnRow(screen, "+ RE"), ResultOnRow(screen, "- IRPF")};
        if (shown.base == expected.base && shown.iva == expected.iva && shown.re == expected.re &&
            shown.irpf == expected.irpf)
            break;
        QTest::qWait(25);
    }
    return shown;
}

}  // namespace

class TestFaces : public QObject {
    Q_OBJECT

private slots:
    void sameResultsEverywhere_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("expected");
        for (const KeyCase& c : kKeyCases)
            QTest::newRow(c.name) << QString(c.keys)
                                  << QStringList{Expected(c.base), Expected(c.iva), Expected(c.re),
                                                 Expected(c.irpf)};
    }

    void sameResultsEverywhere() {
        QFETCH(QString, keys);
        QFETCH(QStringList, expected);
        const QByteArray k = keys.toUtf8();
        const Results want{expected[0], expected[1], expected[2], expected[3]};
        auto compare = [&](const char* face, const Results& got) {
            const QStringList list{got.base, got.iva, got.re, got.irpf};
            if (list != expected)
                QFAIL(qPrintable(QStringLiteral("%1 shows %2 for %3; expected %4")
                                     .arg(face, list.join(" | "), keys, expected.join(" | "))));
        };
        compare("the model", FromModel(k.constData()));
        compare("the window", FromWindow(k.constData()));
        if (QStandardPaths::findExecutable("tmux").isEmpty()) QSKIP("tmux is missing");
        compare("the terminal form", FromTerminal(k.constData(), want));
    }
};

QTEST_MAIN(TestFaces)
#include "test_faces.moc"
