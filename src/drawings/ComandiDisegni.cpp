#include "drawings/ComandiDisegni.h"

void RegistraComandiDisegni() {
    // One line per drawing family, as each joins the program.
}
