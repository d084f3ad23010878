#pragma once

#include <functional>

namespace platform {

class Dialogs;
class Application;

// The one point through which every handler (timer tick, click, mouse move) is called. An exception that
// escapes a handler ends that handler only: it is shown by the default error report and the program runs on.
class Dispatcher {
public:
    Dispatcher(Dialogs& dialogs, const Application& app) : dialogs_(dialogs), app_(app) {}

    void run(const std::function<void()>& handler) const;

private:
    Dialogs& dialogs_;
    const Application& app_;
};

}  // namespace platform
