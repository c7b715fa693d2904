// A data-entry dialog made of the bound controls, painted offscreen. The image
// is written to the temporary folder so that it can be looked at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>

#include "controls/PanelColor.h"
#include "controls/QzCheck.h"
#include "controls/QzCombo.h"
#include "controls/QzEdit.h"
#include "controls/QzGrid.h"
#include "controls/RadioG.h"
#include "core/DisplayNumber.h"
#include "support/TestImages.h"

TEST(RenderedDialog, BoundControlsPaint) {
    // The display-unit table is global state shared with other code, so a copy is kept here and
    // written back at the end once the dialog is gone.
    const DisplayUnitArray saved = DisplayUnitIndex;
    DisplayUnitIndex = DefaultDisplayUnits;
    // With this unit choice a stored 2.5 is shown as "250", and 6.75 as "675": both are scaled by
    // the same factor and show no fractional digits.
    DisplayUnitIndex[DU_L1] = 1;  // cm
    // The comma separator is global too and is put back to "." at the end; the expected strings
    // are whole numbers, so they do not depend on it.
    SetDecimalSeparator(",");

    double spessore = 2.5, gamma = 1800;
    int32_t strati = 3, metodo = 1, drenate = 1, flag = 1;
    std::vector<double> quote{0.0, 2.5, 6.75};
    std::vector<int> metodi{0, 2, 1};
    std::vector<int> attivi{1, 0, 1};
    {
        // The dialog lives in an inner scope, so it and every bound control are destroyed before
        // the global units are restored. The locals they point at are declared outside and outlive
        // them.
        QDialog dlg;
        dlg.setWindowTitle("Opzioni");
        auto* layout = new QGridLayout(&dlg);
        auto* band = new TPanelColor(&dlg);
        band->SetColor(RGB(200, 220, 255));
        band->setMinimumHeight(8);
        layout->addWidget(band, 0, 0, 1, 4);

        auto* l1 = new QLabel("Spessore", &dlg);
        auto* e1 = new TQzEdit(&dlg);
        // The associated label receives the unit of the value: "Spessore" is expected to read
        // "Spessore [cm]" once the dialog is shown.
        e1->VLabelAss = l1;
        e1->SetVar(&spessore);
        auto* l2 = new QLabel("Label7", &dlg);
        auto* e2 = new TQzEdit(&dlg);
        e2->SetVuni(PESO);
        e2->VLabelAss = l2;
        e2->SetVar(&gamma);
        auto* l3 = new QLabel("Numero strati", &dlg);
        auto* e3 = new TQzEdit(&dlg);
        e3->SetVuni(UDIM);
        e3->VLabelAss = l3;
        e3->SetVar(&strati);
        e3->SetEnabled(false);
        layout->addWidget(l1, 1, 0);
        layout->addWidget(e1, 1, 1);
        layout->addWidget(l2, 2, 0);
        layout->addWidget(e2, 2, 1);
        layout->addWidget(l3, 3, 0);
        layout->addWidget(e3, 3, 1);

        auto* combo = new TQzCombo(&dlg);
        combo->addItems({"Combinatorio", "Probabilistico"});
        combo->SetVar(&metodo);
        auto* check = new TQzCheck("Calcolo Cedimenti", &dlg);
        check->SetVar(&flag);
        auto* radio = new TRadioG("Tipo Analisi", &dlg);
        radio->SetItems({"Condizioni drenate", "Condizioni non drenate"});
        radio->SetVar(&drenate);
        layout->addWidget(combo, 1, 2, 1, 2);
        layout->addWidget(check, 2, 2, 1, 2);
        layout->addWidget(radio, 3, 2, 2, 2);

        auto* grid = new QzGrid(&dlg);
        // Grid columns are numbered from 1. Column 1 is a double in LUNG1; its conversion is
        // checked below with 6.75 giving "675".
        grid->SetVarCol(1, TDOUBLE, LUNG1, 2, 0.0, 100.0);
        grid->SetVarCol(2, TINT, UDIM, 0, 0.0, 3.0);
        grid->SetVarCol(3, TINT, UDIM, 0, 0.0, 1.0);
        grid->SetVarCol(4, TSTRING, UDIM, 0, 0.0, 0.0);
        grid->SetColHeader(1, "Quota ", taCenter);
        grid->SetColHeader(2, "Metodo", taCenter);
        grid->SetColHeader(3, "Attivo", taCenter);
        grid->SetColHeader(4, "Note", taCenter);
        grid->SetTipoCol(2, ctCombo);
        grid->SetTipoCol(3, ctCheck);
        grid->SetTipoCol(4, ctButton);
        grid->SetColTextAlign(1, taRight);
        grid->SetWidthCol(1, 90);
        grid->SetWidthCol(2, 150);
        grid->SetWidthCol(3, 60);
        grid->SetWidthCol(4, 110);
        grid->SetFont("DejaVu Sans", 9, 9, clBlack, clNavy);
        // Rows arrive 1-based, so r - 1 indexes the three vectors. The row count must stay at most
        // 3, the count set by SetDataRowCount below.
        grid->OnCellLoaded = [&](QzGrid* g, int c, int r, QVariant& v) {
            const size_t i = static_cast<size_t>(r - 1);
            if (c == 1) v = quote[i];
            if (c == 2) v = metodi[i];
            if (c == 3) v = attivi[i];
            if (c == 4) v = QString("Strato %1").arg(r);
            // The colour is set on the whole column as each cell loads. The else branch sets white
            // again for every row but 2, so only row 2 shows the highlight.
            if (c == 1 && r == 2) g->SetColor(1, RGB(255, 240, 200), clBlack);
            else if (c == 1) g->SetColor(1, clWhite, clBlack);
        };
        grid->OnComboDropDown = [](QzGrid*, int, int, QVariant& n) { n = 3; };
        // The drop-down reports 3 items, which arrive numbered 1 to 3, so item - 1 picks one of
        // the three captions.
        grid->OnComboCellLoaded = [](QzGrid*, QComboBox*, int, int item, QVariant& t) {
            t = QStringList{"Modulo edometrico", "Curva edometrica", "Elastico"}.at(item - 1);
        };
        // The row count is set before RefreshData so that the load callback is asked for rows 1 to
        // 3.
        grid->SetDataRowCount(3);
        grid->RefreshData();
        grid->setMinimumSize(440, 100);
        layout->addWidget(grid, 5, 0, 1, 4);
        auto* ok = new QPushButton("Accetta", &dlg);
        auto* cancel = new QPushButton("Annulla", &dlg);
        layout->addWidget(ok, 6, 2);
        layout->addWidget(cancel, 6, 3);

        dlg.resize(480, 330);
        dlg.show();
        // Pending layout and paint events are processed first, so the texts and the grabbed image
        // reflect the shown dialog.
        QApplication::processEvents();
        EXPECT_EQ(e1->text(), "250");
        EXPECT_EQ(l1->text(), "Spessore [cm]");
        EXPECT_EQ(grid->ConvertDataToGrid(1, 6.75), "675");

        QImage img = dlg.grab().toImage();
        const QString path = QString::fromStdString((CartellaImmagini() / "zorq_controls_dialog.png").string());
        EXPECT_TRUE(img.save(path));
        // The check mark of row 1 is painted: dark pixels around the cell centre.
        QRect cell = grid->CellRect(3, 1);
        // CellRect is in viewport coordinates. mapTo moves the centre into dialog coordinates, the
        // same frame as the grabbed image.
        QPoint centre = grid->viewport()->mapTo(&dlg, cell.center());
        int dark = 0;
        // A 13 by 13 square, 169 pixels, is scanned around the centre. More than 5 pixels with a
        // gray level below 80 count as the mark of attivi[0] = 1.
        for (int dx = -6; dx <= 6; ++dx)
            for (int dy = -6; dy <= 6; ++dy)
                if (qGray(img.pixel(centre.x() + dx, centre.y() + dy)) < 80) ++dark;
        EXPECT_GT(dark, 5);

        // The in-place edit lies over its cell.
        grid->setFocus();
        // Row 2 is made current before F2 opens the in-place edit. Its text "250" is quote[1] =
        // 2.5 in the display unit.
        grid->SetCurrentDataRow(2);
        QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QApplication::sendEvent(grid, &f2);
        // ASSERT ends the test here if no edit opened, since the next lines use InplaceEdit().
        ASSERT_TRUE(grid->EditOpen());
        EXPECT_TRUE(grid->CellRect(1, 2).contains(grid->InplaceEdit()->geometry()));
        EXPECT_EQ(grid->InplaceEdit()->text(), "250");
        QApplication::processEvents();
        EXPECT_TRUE(dlg.grab().toImage().save(
            QString::fromStdString((CartellaImmagini() / "zorq_controls_dialog_edit.png").string())));
    }
    DisplayUnitIndex = saved;
    SetDecimalSeparator(".");
}
