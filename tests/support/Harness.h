#pragma once
// Everything a window test uses: scripted messages and modal windows, the user-action
// helpers and the fixed clock and workstation.

#include "tests/support/Fixtures.h"
#include "tests/support/Printing.h"
#include "tests/support/Messages.h"
#include "tests/support/Modals.h"
#include "tests/support/Ui.h"
