// The baseline for the calculator's measurements: the least a Qt program with
// a dialog of the calculator's size can do. One field takes the keys and four
// read-only fields show what was typed, so a key costs a repaint of four
// fields here too, and nothing is computed.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialogo;
    // The calculator's template is 142 x 134 dialog units of the desktop's
    // font: 249 x 235 pixels with its sans-serif font at 96 dots per inch,
    // the size the calculator's window has.
    dialogo.setFixedSize(249, 235);
    dialogo.setWindowTitle("Base");
    auto* columna = new QVBoxLayout(&dialogo);
    QLineEdit* resultados[4];
    for (QLineEdit*& resultado : resultados) {
        resultado = new QLineEdit(&dialogo);
        resultado->setReadOnly(true);
        resultado->setFocusPolicy(Qt::NoFocus);
        resultado->setAlignment(Qt::AlignRight);
        columna->addWidget(resultado);
    }
    auto* total = new QLineEdit(&dialogo);
    total->setAlignment(Qt::AlignRight);
    columna->addWidget(total);
    QObject::connect(total, &QLineEdit::textChanged, &dialogo, [&resultados](const QString& texto) {
        for (QLineEdit* resultado : resultados) resultado->setText(texto);
    });
    total->setFocus();
    return dialogo.exec();
}
