#pragma once
// TPanelColor: the plain panel the forms use for coloured bands and frames.
#include <QFrame>

#include "core/DrawDevice.h"

class TPanelColor : public QFrame {
    Q_OBJECT
public:
    explicit TPanelColor(QWidget* parent = nullptr) : QFrame(parent) {
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Raised);
        setAutoFillBackground(true);
    }
    // The background colour (0x00BBGGRR).
    void SetColor(TColor c) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
        setPalette(pal);
    }
};
