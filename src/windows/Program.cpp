#include "Program.h"

#include "ControlPanel.h"
#include "CreatureWindow.h"
#include "OptionsWindow.h"
#include "SpeechBubble.h"
#include "TipsWindow.h"
#include "platform/Application.h"
#include "platform/Dispatcher.h"
#include "platform/Screen.h"

// Each window's creation handler runs before the next window is made; the panel and the options window
// meet the others as soon as all are made, before the last one comes up.
Program::Program(const platform::Services& services) : services_(services), app_(services.app) {
    services.app.setTitle(QStringLiteral("Фрундик"));

    panel_ = std::make_unique<ControlPanel>(services, State);
    panel_->start();

    creature_ = std::make_unique<CreatureWindow>(services, State);
    creature_->start();
    creature_->show();

    bubble_ = std::make_unique<SpeechBubble>(services);

    options_ = std::make_unique<OptionsWindow>(services, State);
    options_->start();

    tips_ = std::make_unique<TipsWindow>(services, State, *creature_, *panel_);
    panel_->setPeers(*creature_, *bubble_, *options_, *tips_);
    options_->setPeers(*panel_, *tips_);
    tips_->start();
    tips_->show();

    services.screen.onChange([this] { services_.dispatcher.run([this] { keepOnDesktop(); }); });
}

Program::~Program() {
    services_.screen.onChange({});
}

QSize Program::roomNeeded() {
    return {ControlPanel::kStartWidth, ControlPanel::kExpandedHeight};
}

void Program::showMainWindow() {
    panel_->show();
}

// A monitor that shrank or went may leave windows where no one can reach them.
void Program::keepOnDesktop() {
    for (platform::Form* form : std::initializer_list<platform::Form*>{
             panel_.get(), creature_.get(), bubble_.get(), options_.get(), tips_.get()}) {
        form->keepOnDesktop();
    }
}

void Program::bringForward() {
    app_.restore();
    for (platform::Form* form : std::initializer_list<platform::Form*>{creature_.get(), options_.get(),
                                                                       bubble_.get(), tips_.get()}) {
        if (form->isVisible()) {
            form->bringToFront();
        }
    }
    panel_->activate();
}
