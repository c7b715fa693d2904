// The program: the application, its start-up hooks, the main window and the
// message loop.
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <csignal>
#include <exception>
#include <sys/socket.h>
#include <unistd.h>

#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/Settings.h"
#include "compute/PileDepth.h"
#include "compute/PileMinimumReinforcement.h"
#include "compute/Tensione.h"
#include "controls/MessageWindows.h"
#include "controls/StopWindow.h"
#include "main/Registrazioni.h"
#include "model/DataFile.h"
#include "model/Project.h"
#include "model/WorkPalo.h"
#include "platform/ActiveWindow.h"
#include "platform/LocaleSeparator.h"
#include "platform/PathHelpers.h"
#include "platform/QtSinks.h"
#include "platform/QtTranslations.h"
#include "platform/Shell.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowTitles.h"

namespace {

// A request to end the program from outside (the session ends, a terminal's
// Ctrl+C) closes the open dialogs as their close box would and then the main
// window, through the same path as the user's own closing.
int segnali[2] = {-1, -1};
void SuSegnale(int) {
    char c = 1;
    [[maybe_unused]] auto n = ::write(segnali[1], &c, 1);
}

void InstallaChiusuraSuSegnale(TfrmMain& main) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, segnali) != 0) return;
    auto* notifier = new QSocketNotifier(segnali[0], QSocketNotifier::Read, &main);
    QObject::connect(notifier, &QSocketNotifier::activated, &main, [&main] {
        char c;
        [[maybe_unused]] auto n = ::read(segnali[0], &c, 1);
        while (QWidget* modale = QApplication::activeModalWidget()) {
            modale->close();
            if (QApplication::activeModalWidget() == modale) break;  // it refused
        }
        QTimer::singleShot(0, &main, [&main] { main.close(); });
    });
    struct sigaction sa {};
    sa.sa_handler = SuSegnale;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

// The program's icon: a footing on the ground, drawn at the sizes the title
// bars, the task bar and the sub-window menu button ask for.
QIcon IconaProgramma() {
    QIcon icona;
    for (int lato : {16, 24, 32, 48, 64}) {
        QPixmap pm(lato, lato);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(lato / 32.0, lato / 32.0);
        const QColor terreno(181, 137, 88), cls(150, 150, 150);
        p.fillRect(QRectF(0, 14, 32, 18), terreno.lighter(125));
        p.setPen(QPen(terreno.darker(150), 1.5));
        p.drawLine(QPointF(0, 14), QPointF(32, 14));
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(cls);
        p.drawRect(QRectF(11, 3, 10, 13));
        p.drawRect(QRectF(4, 16, 24, 7));
        p.end();
        icona.addPixmap(pm);
    }
    return icona;
}

}  // namespace

int main(int argc, char** argv) {
    ApplicazioneZorq app(argc, argv);
    // The configuration folder is named after the program; every message
    // box and untitled window then carries the program's title.
    QApplication::setApplicationName("zorq");
    SetCartellaImpostazioni(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    QApplication::setApplicationName(QString::fromUtf8(TitoloProgrammaTesto));
    QApplication::setWindowIcon(IconaProgramma());
    // Qt's own dialogs (files, printing, fonts, colours) speak Italian too,
    // and no dialog opens too narrow for its caption.
    InstallaTraduzioniQt(app);
    // Where windows open: installed before the widening, so that a window
    // gets its width for its caption first and is centred at that width
    // (the filter installed last runs first).
    InstallaPosizionamentoFinestre();
    InstallaFuocoNuoveFinestre();
    InstallaModaliSopraOgniFinestra();
    InstallaLarghezzaTitoli(app);

    // The hooks the lower libraries wait for.
    SetCreaTensione(&CreaTensione);
    InstallaCalcoliPalo();
    TipoProgramma = 1;
    UseLocaleDecimalSeparator();
    SetHelpFile(CartellaProgramma() + "/doc/ZORQ.chm");

    QtMessageSink messaggi;
    SetMessageSink(&messaggi);
    QtStopSink stop;
    SetStopSink(&stop);
    // Findings (the pile reinforcement check) go to the message window.
    SetMostraRilievi(&MostraFinestraMessaggi);

    RegistraComandi();

    int risultato = 0;
    {
        TfrmMain main(ProgettoCorrente());
        InstallaChiusuraSuSegnale(main);
        // Windows of their own still open (a findings window) do not keep the
        // program alive once the main window has closed.
        QObject::connect(&main, &TfrmMain::Chiusa, &app, &QCoreApplication::quit, Qt::QueuedConnection);
        main.showMaximized();
        try {
            risultato = app.exec();
        } catch (...) {
            ApplicazioneZorq::MostraEccezione(std::string());
        }
    }
    SetMostraRilievi(nullptr);
    SetStopSink(nullptr);
    SetMessageSink(nullptr);
    (void)risultato;
    return 0;
}
