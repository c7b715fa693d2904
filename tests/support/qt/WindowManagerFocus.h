#pragma once
// What a window manager does with a window shown with
// Qt::WA_ShowWithoutActivating: it leaves the keyboard where it was. The
// offscreen platform of the tests activates every window it shows; while an
// object of this class lives, a window so marked that gets activated hands
// the activation back to the last other window that was active (the tests
// never click such a window). On a real window system it does nothing: the
// window manager decides.
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

class FuocoComeUnGestore : public QObject {
public:
    FuocoComeUnGestore() {
        if (QGuiApplication::platformName() != "offscreen") return;
        ultima_ = QApplication::activeWindow();
        qApp->installEventFilter(this);
    }
    ~FuocoComeUnGestore() override { qApp->removeEventFilter(this); }
    FuocoComeUnGestore(const FuocoComeUnGestore&) = delete;
    FuocoComeUnGestore& operator=(const FuocoComeUnGestore&) = delete;

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::WindowActivate || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow()) return false;
        if (!w->testAttribute(Qt::WA_ShowWithoutActivating)) {
            ultima_ = w;
        } else if (ultima_ && ultima_ != w && ultima_->isVisible()) {
            ultima_->activateWindow();
        }
        return false;
    }

private:
    QPointer<QWidget> ultima_;
};
