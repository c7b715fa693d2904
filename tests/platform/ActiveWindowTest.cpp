#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QTimer>

#include "platform/ActiveWindow.h"

TEST(ActiveWindowTest, OwnerFollowsTheWindowTheUserWorksIn) {
    QWidget main;
    main.show();
    // No dialog running: the window named, or its control's window.
    auto* campo = new QLineEdit(&main);
    EXPECT_EQ(FinestraProprietaria(campo), &main);
    EXPECT_EQ(FinestraProprietaria(&main), &main);

    QDialog dialog(&main);
    QWidget* senzaNome = nullptr;
    QWidget* conPrincipale = nullptr;
    QWidget* conFinestraDelDialogo = nullptr;
    QTimer::singleShot(0, &dialog, [&] {
        // A modeless window opened by the dialog keeps answering.
        QWidget tabella(&dialog, Qt::Tool);
        tabella.show();
        senzaNome = FinestraProprietaria(nullptr);
        conPrincipale = FinestraProprietaria(&main);  // blocked behind the dialog
        conFinestraDelDialogo = FinestraProprietaria(&tabella);
        EXPECT_EQ(conFinestraDelDialogo, &tabella);
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(senzaNome, &dialog);
    EXPECT_EQ(conPrincipale, &dialog);
}
