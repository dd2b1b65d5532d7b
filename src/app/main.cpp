// Orbly, the address book.
#include "app/OBApp.h"

wxIMPLEMENT_APP(orbly::app::COBApp);
