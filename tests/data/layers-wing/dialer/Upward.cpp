// A wing's logic reaching into its own windows.
#include "dialer/Phonebook.h"
#include "dialer/ui/DialController.h"
