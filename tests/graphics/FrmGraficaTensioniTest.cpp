// The image of "Sezione" follows the direction of the stress view shown: the
// X-X image in views 9, 11, 13 and 15, the Y-Y one in views 10, 12, 14 and
// 16; the other views keep the one it has.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QToolBar>
#include <QToolButton>
#include <cstdlib>
#include <functional>
#include <memory>

#include "GraficaFixture.h"
#include "graphics/FrmGrafica.h"
#include "support/ResultProjects.h"

using namespace grafica;

namespace {

class IconaSezioneTest : public GraficaTest {
protected:
    void TearDown() override {
        w_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GraficaTest::TearDown();
    }
    // Footings with results: the stress views are open to them.
    std::unique_ptr<Progetto> p_ = ProgettoFondazioniRisultati(FondazioniTipo());
    std::unique_ptr<TfrmGrafica> w_;
};

int Immagine(const TfrmGrafica& w) { return w.sbTensSezX->property("immagine").toInt(); }

}  // namespace

TEST_F(IconaSezioneTest, SezioneShowsTheDirectionOfTheView) {
    w_ = std::make_unique<TfrmGrafica>(*p_);
    TfrmGrafica& w = *w_;
    EXPECT_EQ(Immagine(w), 7);  // the X-X section until a view says otherwise
    EXPECT_FALSE(w.sbTensSezX->icon().isNull());
    struct Caso {
        const char* comando;
        std::function<void()> fai;
        int vista, immagine;
    };
    const Caso casi[] = {
        {"Solido pressioni", [&] { w.sbSolidoPressClick(); }, 9, 7},
        {"Sezione", [&] { w.sbTensSezXClick(); }, 10, 8},
        {"Pianta", [&] { w.sbPiantaSupClick(); }, 0, 8},  // kept
        {"Tensioni verticali", [&] { w.sbTensVertClick(); }, 11, 7},
        {"Sezione", [&] { w.sbTensSezXClick(); }, 12, 8},
        {"Sezione", [&] { w.sbTensSezXClick(); }, 11, 7},
        {"Cuneo", [&] { w.sbCuneoRotturaClick(); }, 8, 7},  // kept
        {"Tensioni orizzontali", [&] { w.sbTensOrizClick(); }, 13, 7},
        {"Sezione", [&] { w.sbTensSezXClick(); }, 14, 8},
        {"Cedimenti", [&] { w.sbCedimentiClick(); }, 17, 8},  // kept
        {"Bulbo", [&] { w.sbBulboClick(); }, 15, 7},
        {"Sezione", [&] { w.sbTensSezXClick(); }, 16, 8},
        {"Stratigrafia", [&] { w.sbSezioneSupClick(); }, 1, 8},  // kept
        {"Solido pressioni", [&] { w.sbSolidoPressClick(); }, 9, 7},
    };
    QImage x, y;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.comando);
        k.fai();
        ASSERT_EQ(w.M.Vista(), k.vista);
        EXPECT_EQ(Immagine(w), k.immagine);
        const QImage img = w.sbTensSezX->icon().pixmap(16, 16).toImage();
        (k.immagine == 7 ? x : y) = img;
    }
    // The button in its toolbar, for a look.
    if (const char* cartella = std::getenv("ZORQ_SCREENSHOTS")) {
        w.resize(900, 600);
        w.show();
        QApplication::processEvents();
        w.TBRight->grab().save(QString(cartella) + "/sezione_x.png");
        w.sbTensSezXClick();
        QApplication::processEvents();
        w.TBRight->grab().save(QString(cartella) + "/sezione_y.png");
    }
    // Two images, not one.
    ASSERT_FALSE(x.isNull());
    ASSERT_FALSE(y.isNull());
    EXPECT_NE(x, y);
}
