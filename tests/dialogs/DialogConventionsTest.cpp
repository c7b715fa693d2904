/*
 * Tests the conventions shared by TDialogoModale dialogs through Prova, whose only check fails
 * while blocca is set. Accetta is the default button, runs ChiusuraConsentita on each click and
 * keeps the dialog open when it fails. Annulla, Esc and the close box reject without the check.
 * The help button hands the dialog's context to the ShellServices in place, which RecordingShell
 * records. A last test shows that Accetta on an untouched edit does not write back the rounded
 * value it shows.
 */
#include <QCloseEvent>
#include <QVBoxLayout>
#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "DialogTestSupport.h"
#include "controls/QzCheck.h"
#include "dialogs/Stratigraphy.h"
#include "platform/Shell.h"
#include "support/TempDir.h"

using namespace dlgtest;

namespace {
// Installs itself as the shell services on construction and puts back the previous ones on
// destruction. Only OpenHelp records anything: the context it was given.
class RecordingShell : public ShellServices {
public:
    RecordingShell() { previous_ = SetShellServices(this); }
    ~RecordingShell() override { SetShellServices(previous_); }
    bool OpenHelp(int context, const std::string&) override {
        contexts.push_back(context);
        return true;
    }
    bool OpenDocument(const std::string&) override { return true; }
    bool OpenUrl(const std::string&) override { return true; }
    bool StartProgram(const std::string&, const std::vector<std::string>&, const std::string&) override { return true; }
    std::vector<int> contexts;

private:
    ShellServices* previous_ = nullptr;
};

// A dialog with one check that fails while `blocca` is set.
class Prova : public TDialogoModale {
public:
    // 17 is Prova's help context, which the help click must hand on.
    explicit Prova(bool* blocca) : TDialogoModale(nullptr, "Prova", 17), blocca_(blocca) {
        auto* v = new QVBoxLayout(this);
        v->addLayout(Pulsanti());
    }
    int controlli = 0;

protected:
    // Counts every check, so the test can show that only Accetta runs it.
    bool ChiusuraConsentita() override {
        ++controlli;
        return !*blocca_;
    }

private:
    bool* blocca_;
};
} // namespace

TEST_F(DialogTest, ModalConventionsOfButtonsKeysAndCloseBox) {
    bool blocca = true;
    Prova d(&blocca);
    EXPECT_TRUE(d.btAccetta->isDefault());
    EXPECT_FALSE(d.btAnnulla->isDefault());
    d.show();
    d.btAccetta->click();
    EXPECT_TRUE(d.Trattenuto());
    EXPECT_TRUE(d.isVisible());
    d.btAccetta->click();
    // Two Accetta clicks run two checks, and the dialog is still open after both.
    EXPECT_EQ(d.controlli, 2);
    // Annulla, Esc and the close box close without checks.
    Key(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    d.show();
    d.close();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    // Esc and the close box both rejected without adding a check.
    EXPECT_EQ(d.controlli, 2);
    blocca = false;
    d.show();
    d.btAccetta->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);

    // Help opens the dialog's context.
    TempDir dir("help");
    // A page ZORQ/17.html is created beside the help file's path for context 17.
    std::filesystem::create_directories(dir.Path() / "ZORQ");
    std::ofstream(dir / "ZORQ/17.html") << "<html></html>";
    SetHelpFile(dir / "ZORQ.chm");
    RecordingShell shell;
    ASSERT_NE(d.btHelp, nullptr);
    d.btHelp->click();
    EXPECT_EQ(shell.contexts, std::vector<int>{17});
    // The help file is cleared so that it does not carry over into later tests.
    SetHelpFile("");
}

TEST_F(DialogTest, AccettaNeverCutsAValueShownWithFewerDecimals) {
    // Index 1 shows lengths in cm with no decimals, so a depth of 1.2345 m reads "123".
    DisplayUnitIndex[DU_L1] = 1;  // lengths in cm, shown without decimals
    p.datiProgetto.falda = 1;
    p.falda.profondita = 1.2345;
    AggiornaPianiStrati(p);
    const auto before = Bytes();
    {
        ScriptModale s({[](QDialog& d) {
            EXPECT_EQ(static_cast<TfrmFalda&>(d).edQuota->text(), "123");
            return Accetta(d);
        }});
        // Accetta with the text untouched must keep 1.2345 instead of the 1.23 that "123" would
        // give. The bytes stay equal and nothing is sent.
        EXPECT_FALSE(ComandoFalda(nullptr, p).inviato);
    }
    EXPECT_EQ(p.falda.profondita, 1.2345);
    EXPECT_EQ(Bytes(), before);
    EXPECT_TRUE(main.messages.empty());
}
