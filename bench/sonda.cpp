// A probe loaded into a Qt Widgets program with LD_PRELOAD, so that the
// calculator and the baseline dialog are measured alike without a line of
// measuring code in either. bench/ventana.py starts the program with it.
//
// It watches every event through an application-wide filter and reports:
//   arranque <ns>         from CORVELLO_SONDA_T0 (CLOCK_MONOTONIC, set by the
//                         starter just before it started the program) to the
//                         end of the first paint of a window
//   tecla <ns> <paints>   for each key typed into the window's focused field:
//                         from sending the key to the end of the paint that
//                         repainted the read-only fields, and how many
//                         read-only fields that paint drew
// "The end of a paint" is taken by a call queued from within the first Paint
// event seen: it runs once the whole repaint, flush included, has returned
// to the event loop.
//
// With CORVELLO_SONDA_MODO=teclas (the default), before typing it picks the
// last item of every list of the window, so that every result field changes
// with every key. The keys are the digits 1 to 9 and then as many backspaces,
// CORVELLO_SONDA_VUELTAS times (default 3). A key counts as painted once
// CORVELLO_SONDA_CAMPOS read-only line edits (default 4) were painted after
// it. The results go to the file named by CORVELLO_SONDA_SALIDA, and the
// program then ends at once, leaving nothing of its shutdown to measure.
//
// With CORVELLO_SONDA_MODO=salir it presses Escape in the window as soon as
// the first paint has ended, and the program ends as it ends for a user: its
// dialog closes and its own shutdown runs. It reports
//   cierre <ns>           from CORVELLO_SONDA_T0 to the Escape sent
// and the starter times the exit. Under callgrind it also ends a part of the
// profile there ("arranque"), so that start-up and shutdown are counted apart.
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
// Without valgrind's headers the probe still times; under callgrind the run
// is then one part, which bench/ventana.py reports.
#define CALLGRIND_DUMP_STATS_AT(name) ((void)(name))
#endif

namespace {

long long Ahora() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

long long Entorno(const char* nombre, long long porDefecto) {
    const char* valor = std::getenv(nombre);
    return valor && *valor ? std::atoll(valor) : porDefecto;
}

class Sonda : public QObject {
public:
    Sonda() {
        for (int vuelta = 0; vuelta < Entorno("CORVELLO_SONDA_VUELTAS", 3); ++vuelta) {
            for (int d = 1; d <= 9; ++d) m_teclas.push_back(Qt::Key_0 + d);
            for (int d = 1; d <= 9; ++d) m_teclas.push_back(Qt::Key_Backspace);
        }
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::Paint || !objeto->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(objeto);
        if (m_fase == Fase::Arranque) {
            m_ventana = widget->window();
            Rematar();
        } else if (m_fase == Fase::Tecla && widget->window() == m_ventana) {
            auto* campo = qobject_cast<QLineEdit*>(widget);
            if (campo && campo->isReadOnly()) ++m_campos;
            if (m_campos >= m_camposEsperados) Rematar();
        }
        return false;
    }

private:
    enum class Fase { Arranque, Preparando, Tecla, Esperando, Saliendo };

    // Queues the stamp once per phase: it runs after the paint in progress.
    void Rematar() {
        if (m_rematando) return;
        m_rematando = true;
        QMetaObject::invokeMethod(
            this, [this] { Pintado(); }, Qt::QueuedConnection);
    }

    void Pintado() {
        const long long ahora = Ahora();
        m_rematando = false;
        if (m_fase == Fase::Arranque) {
            std::fprintf(m_salida, "arranque %lld %d %d\n",
                         ahora - Entorno("CORVELLO_SONDA_T0", ahora), m_ventana->width(),
                         m_ventana->height());
            if (m_salir) {
                Salir();
                return;
            }
            m_fase = Fase::Preparando;
            QTimer::singleShot(100, this, [this] { ElegirListas(); });
        } else if (m_fase == Fase::Tecla) {
            std::fprintf(m_salida, "tecla %lld %d\n", ahora - m_envio, m_campos);
            m_fase = Fase::Esperando;
            QTimer::singleShot(10, this, [this] { SiguienteTecla(); });
        }
    }

    // Escape, as a user would press it to close the window.
    void Salir() {
        m_fase = Fase::Saliendo;
        std::fprintf(m_salida, "cierre %lld\n", Ahora() - Entorno("CORVELLO_SONDA_T0", 0));
        std::fflush(m_salida);
        CALLGRIND_DUMP_STATS_AT("arranque");
        QKeyEvent pulsar(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QKeyEvent soltar(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QPointer<QWidget> campo = Campo();
        QCoreApplication::sendEvent(campo, &pulsar);
        if (campo) QCoreApplication::sendEvent(campo, &soltar);
    }

    void ElegirListas() {
        for (QComboBox* lista : m_ventana->findChildren<QComboBox*>())
            if (lista->count() > 0) lista->setCurrentIndex(lista->count() - 1);
        QTimer::singleShot(100, this, [this] { SiguienteTecla(); });
    }

    QWidget* Campo() const {
        if (QWidget* foco = m_ventana->focusWidget()) return foco;
        for (QLineEdit* campo : m_ventana->findChildren<QLineEdit*>())
            if (!campo->isReadOnly()) return campo;
        return m_ventana;
    }

    void SiguienteTecla() {
        if (m_siguiente >= m_teclas.size()) Terminar();
        const int tecla = m_teclas[m_siguiente++];
        const QString texto =
            tecla == Qt::Key_Backspace ? QString() : QString(QChar('0' + tecla - Qt::Key_0));
        QWidget* campo = Campo();
        m_campos = 0;
        m_fase = Fase::Tecla;
        const int esta = static_cast<int>(m_siguiente);
        m_envio = Ahora();
        QKeyEvent pulsar(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
        QKeyEvent soltar(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
        QCoreApplication::sendEvent(campo, &pulsar);
        QCoreApplication::sendEvent(campo, &soltar);
        // A key whose results never get painted is reported, not waited for forever.
        QTimer::singleShot(1000, this, [this, esta] {
            if (m_fase == Fase::Tecla && static_cast<int>(m_siguiente) == esta) {
                std::fprintf(m_salida, "tecla -1 %d\n", m_campos);
                m_fase = Fase::Esperando;
                SiguienteTecla();
            }
        });
    }

    [[noreturn]] void Terminar() {
        std::fflush(m_salida);
        _exit(0);  // the measurement is over; nothing of the program is left to run
    }

    FILE* m_salida = [] {
        const char* ruta = std::getenv("CORVELLO_SONDA_SALIDA");
        FILE* f = ruta ? std::fopen(ruta, "w") : nullptr;
        return f ? f : stdout;
    }();
    bool m_salir = [] {
        const char* modo = std::getenv("CORVELLO_SONDA_MODO");
        return modo && std::strcmp(modo, "salir") == 0;
    }();
    Fase m_fase = Fase::Arranque;
    bool m_rematando = false;
    QWidget* m_ventana = nullptr;
    std::vector<int> m_teclas;
    std::size_t m_siguiente = 0;
    int m_camposEsperados = static_cast<int>(Entorno("CORVELLO_SONDA_CAMPOS", 4));
    int m_campos = 0;
    long long m_envio = 0;
};

void Instalar() { QCoreApplication::instance()->installEventFilter(new Sonda); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Instalar)
