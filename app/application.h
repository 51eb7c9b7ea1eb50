#pragma once

#include "screens/guarded_application.h"

namespace tamvesio {

// The quiz's application. The windows end the program themselves on a run-time error from one of their
// handlers (ScreenFlow::EndWithError); should an exception still escape from any event handler, it ends the
// program the same way: one message box titled "Tamvesio" with the error's message, exit status 1.
class Application final : public GuardedApplication {
    Q_OBJECT

public:
    Application();

protected:
    void Escaped(const std::exception& error) override;
};

}  // namespace tamvesio
