/*
 * A one-cell grid without margins or spacing stretches the child; the parent owns the layout.
 */
#include "platform/widgets/FillClient.h"

#include <QGridLayout>

namespace platform {

void fillClient(QWidget* parent, QWidget* child) {
    auto* layout = new QGridLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(child, 0, 0);
}

}  // namespace platform
