/*
 * Returns the window widget of the binding that QtBinding::Topmost gives, or null when there is
 * none.
 */
#include "qt/DialogParent.h"

namespace kord {

QWidget* DialogParent() {
    QtBinding* top = QtBinding::Topmost();
    return top ? top->WindowWidget() : nullptr;
}

}  // namespace kord
