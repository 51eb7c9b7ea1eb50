#pragma once

namespace tamvesio {

// Ends the process with `status` here, without Qt's teardown, where that teardown can hang: natively on Wayland,
// Qt 6.4's client was seen to deadlock between its event threads while closing its connection (after a window had
// been maximised and put back). For programs that have nothing left to save once their event loop has ended.
// Elsewhere it returns.
// REQUIRES: the event loop has ended.
void EndNowWhereTeardownCanHang(int status);

}  // namespace tamvesio
