// A planted fault for the layer check: the core reaching up into the windows.
#include "views/OBFormView.h"
#include "platform/File.h"
