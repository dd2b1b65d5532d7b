// A planted fault for the layer check: an exchange format using a wx GUI header.
#include <wx/window.h>
#include "core/Data.h"
