#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>

#include "platform/WindowTitles.h"

TEST(WindowTitlesTest, PathGivesWayBeforeProgramAndFileName) {
    const QString programma = "Quarn Sistemi * ZORQ 16.0";
    const QString percorso = "/home/ingegnere/lavori/2026/comune di esempio/fondazioni del capannone/prova.zrq";
    // Wide enough: the caption whole.
    EXPECT_EQ(TitoloConPercorso(programma, percorso, 100000), programma + " - [" + percorso + "]");
    EXPECT_EQ(TitoloConPercorso(programma, "", 10), programma + " - []");
    // Narrow windows: the program's name and the file name stay whole, the
    // folders are shortened in their middle, and the caption fits.
    for (int larghezza : {900, 600, 450, 200}) {
        const QString t = TitoloConPercorso(programma, percorso, larghezza);
        EXPECT_TRUE(t.startsWith(programma + " - [")) << t.toStdString();
        EXPECT_TRUE(t.endsWith("/prova.zrq]")) << t.toStdString();
        EXPECT_TRUE(t.contains(QChar(0x2026))) << t.toStdString();
        if (larghezza >= 450) {
            EXPECT_LE(LarghezzaPerTitolo(t), larghezza) << t.toStdString();
        }
    }
}

TEST(WindowTitlesTest, NarrowDialogIsWidenedForItsCaption) {
    InstallaLarghezzaTitoli(*static_cast<QApplication*>(QCoreApplication::instance()));
    QDialog stretto;
    stretto.setWindowTitle("Elenco Condizioni di Carico (fondazione superficiale)");
    stretto.resize(120, 80);
    stretto.show();
    EXPECT_GE(stretto.width(), LarghezzaPerTitolo(stretto.windowTitle()));
    // A table window of its own too.
    QWidget tabella(nullptr, Qt::Tool);
    tabella.setWindowTitle("Dati prova C.P.T.");
    tabella.resize(60, 80);
    tabella.show();
    EXPECT_GE(tabella.width(), LarghezzaPerTitolo(tabella.windowTitle()));
    // A dialog of fixed size keeps it.
    QDialog fisso;
    fisso.setWindowTitle(stretto.windowTitle());
    fisso.setFixedSize(150, 80);
    fisso.show();
    EXPECT_EQ(fisso.width(), 150);
}
