#pragma once
// The small windows that open or change as the mouse works in a view (a
// read-out that follows the pointer, the window a click on a drawing
// fills): they show and come forward, but the keyboard stays with the view
// the user is working in, so its keys (arrows, Home, keypad + and -) keep
// acting on it.
class QWidget;

// Shows `finestra` without activating it, now and at every later show:
// back from minimised, shown and raised.
void MostraSenzaFuoco(QWidget* finestra);
