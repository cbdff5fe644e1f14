#pragma once
// What every dialog of the host is placed on and gives the focus back to.

#include <QPointer>
#include <QWidget>

#include "qt/QtBinding.h"

namespace kord {

// The window a message box or dialog belongs to: the last activated window shown, if any.
QWidget* DialogParent();

// The window under a message box or dialog comes back to the front with its focus.
class RestoreBelow {
  public:
    RestoreBelow(const QtBinding* except = nullptr) : below_(QtBinding::Topmost(except)) {}
    ~RestoreBelow() {
        if (below_) below_->Reactivate();
    }
    RestoreBelow(const RestoreBelow&) = delete;
    RestoreBelow& operator=(const RestoreBelow&) = delete;

  private:
    QPointer<QtBinding> below_;
};

}  // namespace kord
