#pragma once

#include <QDir>
#include <QString>

#include "platform/Application.h"

class FakeApplication : public platform::Application {
public:
    QString title() const override { return title_; }
    void setTitle(const QString& title) override { title_ = title; }
    QString exeDir() const override { return dir; }
    QString exePath() const override { return QDir::toNativeSeparators(QStringLiteral("/opt/frund/frund")); }
    void minimize() override { ++minimizeCalls; }
    int minimizeCalls = 0;
    // In the system's own separators, as the program gets them; empty as for a path that is no text.
    QString dir = QDir::toNativeSeparators(QStringLiteral("/opt/frund"));

private:
    QString title_;
};
