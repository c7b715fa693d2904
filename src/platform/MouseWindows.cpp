/*
 * Brings a window forward without taking keyboard focus: un-minimises it, then shows and raises
 * it.
 */
#include "platform/MouseWindows.h"

#include <QWidget>

void MostraSenzaFuoco(QWidget* finestra) {
    if (!finestra) return;
    finestra->setAttribute(Qt::WA_ShowWithoutActivating);
    if (finestra->isMinimized()) finestra->setWindowState(finestra->windowState() & ~Qt::WindowMinimized);
    finestra->show();
    finestra->raise();
}
