#pragma once
// Saves a window's picture among the test pictures (support/TestImages.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

#include "support/TestImages.h"

// Returns the picture, for the checks of what it shows.
inline QImage RenderWindow(QWidget* w, const QString& name) {
    w->show();
    QApplication::processEvents();
    QImage img = w->grab().toImage();
    EXPECT_FALSE(img.isNull());
    img.save(QString::fromStdString((CartellaImmagini() / name.toStdString()).string()));
    return img;
}
