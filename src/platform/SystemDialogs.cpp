/*
 * Shows a message or an error in a modal box with one OK button, the two differing only in their
 * icon.
 */
#include "platform/SystemDialogs.h"

#include <QMessageBox>

namespace platform {
namespace {

void showModal(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // Runs a nested event loop, so the caller goes on only after the box is closed.
    box.exec();
}

}  // namespace

void SystemDialogs::showMessage(const QString& caption, const QString& text) {
    showModal(QMessageBox::NoIcon, caption, text);
}

void SystemDialogs::errorReport(const QString& caption, const QString& text) {
    showModal(QMessageBox::Critical, caption, text);
}

}  // namespace platform
