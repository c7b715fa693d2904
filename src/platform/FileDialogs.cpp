#include "platform/FileDialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QStringList>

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
