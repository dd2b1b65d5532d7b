// A planted fault: the core reaching up into the windows. The build refuses it (the core does not
// link the views) and so does the layer check (no ui/ header below the windows).
#include "platform/File.h"
#include "print/ui/Printout.h"
#include "views/OBFormView.h"
