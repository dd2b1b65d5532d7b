// A planted fault for the layer check: the core reaching up into the windows.
#include "platform/File.h"
#include "views/OBFormView.h"
