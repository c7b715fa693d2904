#include "platform/FileDialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <algorithm>

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

// "Testo|*.txt|Tutti|*.*" becomes "Testo (*.txt);;Tutti (*.*)"; a bare
// pattern stays as it is.
QString FiltroQt(const std::string& filter) {
    const QStringList parts = Q(filter).split('|');
    if (parts.size() < 2) return Q(filter);
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) out << parts[i] + " (" + parts[i + 1] + ")";
    return out.join(";;");
}

class QtDialogs : public DialogServices {
public:
    std::string ApriFile(QWidget* parent, const std::string& title, const std::string& filter) override {
        return QFileDialog::getOpenFileName(parent, Q(title), QString(), FiltroQt(filter)).toStdString();
    }
    bool ScegliColore(QWidget* parent, TColor& colour) override {
        QColor c = QColorDialog::getColor(QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)), parent);
        if (!c.isValid()) return false;
        colour = RGB(c.red(), c.green(), c.blue());
        return true;
    }
    bool ScegliFont(QWidget* parent, LogFont& font, TColor& colour) override {
        // The font dialog with a colour button beside it, as the program's
        // font dialogs show the text colour with the font.
        QFontDialog dlg(parent);
        dlg.setWindowTitle("Carattere");
        QFont f(Q(font.FaceName().empty() ? std::string("Tahoma") : font.FaceName()));
        f.setPointSize(std::max(1, PointsFromHeight(font.lfHeight)));
        f.setBold(font.lfWeight >= 700);
        f.setItalic(font.lfItalic != 0);
        f.setUnderline(font.lfUnderline != 0);
        f.setStrikeOut(font.lfStrikeOut != 0);
        dlg.setCurrentFont(f);
        TColor scelto = colour;
        auto* colore = new QPushButton("Colore ...", &dlg);
        QObject::connect(colore, &QPushButton::clicked, &dlg, [&] { ScegliColore(&dlg, scelto); });
        if (auto* grid = qobject_cast<QGridLayout*>(dlg.layout())) grid->addWidget(colore, grid->rowCount(), 0);
        if (dlg.exec() != QDialog::Accepted) return false;
        const QFont c = dlg.selectedFont();
        font.SetFaceName(c.family().toStdString());
        if (c.pointSize() > 0) font.lfHeight = HeightFromPoints(c.pointSize());
        font.lfWidth = 0;
        font.lfEscapement = 0;
        font.lfOrientation = 0;
        font.lfWeight = c.bold() ? 700 : 400;
        font.lfItalic = c.italic() ? 1 : 0;
        font.lfUnderline = c.underline() ? 1 : 0;
        font.lfStrikeOut = c.strikeOut() ? 1 : 0;
        colour = scelto;
        return true;
    }
};

DialogServices*& Current() {
    static DialogServices* current = nullptr;
    return current;
}
} // namespace

DialogServices& Dialoghi() {
    static QtDialogs qt;
    return Current() ? *Current() : qt;
}

DialogServices* SetDialogServices(DialogServices* services) {
    DialogServices* previous = Current();
    Current() = services;
    return previous;
}
