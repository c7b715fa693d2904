#pragma once
// What a user reads on a window: its title and the texts of the labels,
// buttons, group boxes, tabs and list items shown on it.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

inline QStringList TestiVisibili(QWidget* w) {
    QStringList out{w->windowTitle()};
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisibleTo(w)) out << l->text();
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(w)) out << b->text();
    for (QGroupBox* g : w->findChildren<QGroupBox*>())
        if (g->isVisibleTo(w)) out << g->title();
    for (QTabWidget* t : w->findChildren<QTabWidget*>())
        if (t->isVisibleTo(w))
            for (int i = 0; i < t->count(); ++i) out << t->tabText(i);
    for (QListWidget* l : w->findChildren<QListWidget*>())
        if (l->isVisibleTo(w))
            for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
}
