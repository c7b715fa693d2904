#include "platform/WindowTitles.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QMessageBox>
#include <algorithm>

namespace {
// Room for the window icon and the close, minimise and maximise buttons.
constexpr int kCornice = 130;

int LarghezzaTesto(const QString& testo) {
    QFont f = QApplication::font();
    f.setBold(true);  // title bars are usually drawn bold
    return QFontMetrics(f).horizontalAdvance(testo);
}

class Allargatore : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show) return false;
        auto* d = qobject_cast<QDialog*>(o);
        // Message boxes size themselves when shown; the sink gives them room.
        if (!d || !d->isWindow() || qobject_cast<QMessageBox*>(d) || d->windowTitle().isEmpty()) return false;
        const int voluta = std::min(LarghezzaPerTitolo(d->windowTitle()), d->maximumWidth());
        if (d->width() < voluta) d->resize(voluta, d->height());
        return false;
    }
};
} // namespace

int LarghezzaPerTitolo(const QString& titolo) { return LarghezzaTesto(titolo) + kCornice; }

QString TitoloConPercorso(const QString& programma, const QString& percorso, int larghezza) {
    const QString intero = programma + " - [" + percorso + "]";
    if (percorso.isEmpty() || LarghezzaPerTitolo(intero) <= larghezza) return intero;
    QFont f = QApplication::font();
    f.setBold(true);
    const QFontMetrics fm(f);
    const int fisso = LarghezzaPerTitolo(programma + " - []");
    // The file name is the part worth keeping: the folders give way first.
    const int separatore = static_cast<int>(std::max(percorso.lastIndexOf('/'), percorso.lastIndexOf('\\')));
    const QString nome = separatore >= 0 ? percorso.mid(separatore) : percorso;
    const QString cartelle = separatore >= 0 ? percorso.left(separatore) : QString();
    const int spazio = larghezza - fisso - fm.horizontalAdvance(nome);
    const QString corte = spazio > 0 ? fm.elidedText(cartelle, Qt::ElideMiddle, spazio) : QStringLiteral("…");
    return programma + " - [" + (corte.isEmpty() ? QStringLiteral("…") : corte) + nome + "]";
}

void InstallaLarghezzaTitoli(QApplication& app) { app.installEventFilter(new Allargatore(&app)); }
