#include "main/Registrazioni.h"

#include "app/ComandiMain.h"
#include "dialogs/ComandiDialoghi.h"
#include "drawings/ComandiDisegni.h"
#include "graphics/ComandiGrafica.h"
#include "reportui/ComandiRelazione.h"
#include "results/ComandiRisultati.h"

// Each library with windows registers the actions of the menu commands it
// owns through its one RegistraComandi<Name>() function. A library joins the
// program by adding its header and its call below (and its name to the
// link list of src/main/CMakeLists.txt); a menu item whose command nobody
// registers stays disabled.
//
//   #include "app/ComandiMain.h"          RegistraComandiMain();
//   ...

void RegistraComandi() {
    // One call per library, lowest library first.
    RegistraComandiGrafica();
    RegistraComandiDialoghi();
    RegistraComandiDisegni();
    RegistraComandiRisultati();
    RegistraComandiRelazione();
    RegistraComandiMain();
}
