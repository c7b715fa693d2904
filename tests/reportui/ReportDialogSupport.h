#pragma once
// What the tests of the report dialogs share: the fixture projects with
// results, a project folder of their own, the data-file bytes, the scripted
// message box, a stand-in main window and a desktop opener that only records.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/DisplayNumber.h"
#include "core/Units.h"
#include "dialogs/DialogTestSupport.h"
#include "model/DataFile.h"
#include "model/ErrorList.h"
#include "model/Project.h"
#include "platform/Shell.h"
#include "report/OpzFormato.h"
#include "reportui/DialoghiRelazione.h"
#include "support/FakeSinks.h"
#include "support/FileContents.h"
#include "support/ResultFixtures.h"
#include "support/TempDir.h"
#include "support/qt/DataChangedRecorder.h"
#include "support/qt/RenderWindow.h"
#include "support/qt/ScriptedDialogs.h"

namespace reltest {

// The desktop's opener, recording what it was asked to open.
class OpenerRegistrato : public ShellServices {
public:
    OpenerRegistrato() { previous_ = SetShellServices(this); }
    ~OpenerRegistrato() override { SetShellServices(previous_); }
    bool OpenHelp(int context, const std::string&) override {
        help.push_back(context);
        return true;
    }
    bool OpenDocument(const std::string& path) override {
        aperti.push_back(path);
        return riesce;
    }
    bool OpenUrl(const std::string&) override { return true; }
    bool StartProgram(const std::string&, const std::vector<std::string>&, const std::string&) override {
        return true;
    }
    std::vector<std::string> aperti;
    std::vector<int> help;
    bool riesce = true;

private:
    ShellServices* previous_ = nullptr;
};

class RelazioneDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedUnits_ = DisplayUnitIndex;
        DisplayUnitIndex = DefaultDisplayUnits;
        SetDecimalSeparator(".");
        OpzFormato = cOpzFormato();  // as at the start of the program
    }
    void TearDown() override {
        DisplayUnitIndex = savedUnits_;
        OpzFormato = cOpzFormato();
    }
    std::vector<uint8_t> Bytes(Progetto& p) { return ScriviSezioni(p, ErroriAnalisi(), DisplayUnitIndex); }
    std::string Cartella() const { return (dir.Path() / "progetto").string(); }
    std::filesystem::path Relazioni() const { return dir.Path() / "progetto" / "_relazione"; }
    std::vector<int> Sent() const { return main.Sent(); }
    static void Render(QWidget* w, const QString& name) { RenderWindow(w, name); }

    TempDir dir{"reportui"};
    ScriptedMessageSink messages;
    DataChangedRecorder main;
    DisplayUnitArray savedUnits_{};
};

}  // namespace reltest
