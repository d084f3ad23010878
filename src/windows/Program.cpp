#include "Program.h"

#include "ControlPanel.h"
#include "CreatureWindow.h"
#include "Forms.h"
#include "OptionsWindow.h"
#include "SpeechBubble.h"
#include "TipsWindow.h"
#include "platform/Application.h"
#include "platform/Dispatcher.h"
#include "platform/Screen.h"

CreatureWindow* Form1 = nullptr;
ControlPanel* Form3 = nullptr;
OptionsWindow* Form4 = nullptr;
SpeechBubble* Form5 = nullptr;
TipsWindow* Form6 = nullptr;

namespace {

// Makes a window, publishes its program-wide name before its creation handler runs, and returns it.
template <typename F, typename... Args>
std::unique_ptr<F> create(F*& name, Args&&... args) {
    auto form = std::make_unique<F>(std::forward<Args>(args)...);
    name = form.get();
    return form;
}

}  // namespace

Program::Program(const platform::Services& services) : services_(services), app_(services.app) {
    services.app.setTitle(QStringLiteral("Фрундик"));

    form3_ = create(Form3, services, State);
    form3_->FormCreate();

    form1_ = create(Form1, services, State);
    form1_->FormCreate();
    form1_->show();

    form5_ = create(Form5, services);

    form4_ = create(Form4, services, State);
    form4_->FormCreate();

    form6_ = create(Form6, services, State);
    form6_->FormCreate();
    form6_->show();

    services.screen.onChange([this] { services_.dispatcher.run([this] { keepOnDesktop(); }); });
}

Program::~Program() {
    services_.screen.onChange({});
    // Timers die with their windows; the names go first so that nothing reaches a dying window.
    Form1 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    Form6 = nullptr;
}

QSize Program::roomNeeded() {
    return {ControlPanel::kStartWidth, ControlPanel::kExpandedHeight};
}

void Program::showMainWindow() {
    form3_->show();
}

// A monitor that shrank or went may leave windows where no one can reach them.
void Program::keepOnDesktop() {
    for (platform::Form* form : std::initializer_list<platform::Form*>{
             form3_.get(), form1_.get(), form5_.get(), form4_.get(), form6_.get()}) {
        form->keepOnDesktop();
    }
}

void Program::bringForward() {
    app_.restore();
    for (platform::Form* form :
         std::initializer_list<platform::Form*>{form1_.get(), form4_.get(), form5_.get(), form6_.get()}) {
        if (form->isVisible()) {
            form->bringToFront();
        }
    }
    form3_->activate();
}
