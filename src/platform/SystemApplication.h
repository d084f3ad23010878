#pragma once

#include "Application.h"

namespace platform {

class SystemApplication : public Application {
public:
    QString title() const override { return title_; }
    void setTitle(const QString& title) override { title_ = title; }
    QString exeDir() const override;
    QString exePath() const override;

private:
    QString title_;
};

}  // namespace platform
