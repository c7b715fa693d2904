#pragma once
// Saves a window's picture in the temporary folder for a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

inline void RenderWindow(QWidget* w, const QString& name) {
    w->show();
    QApplication::processEvents();
    QImage img = w->grab().toImage();
    EXPECT_FALSE(img.isNull());
    img.save(QDir::temp().filePath(name));
}
