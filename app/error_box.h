#pragma once

// Shows each error report in a message box captioned with the program's title.
void installErrorBox();
