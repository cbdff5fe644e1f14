#pragma once
// The real windows as real widgets, offscreen: the Qt host, an empty design state, the pl_PL
// locale; every window unloaded afterwards.

#include <gtest/gtest.h>

#include <QApplication>

#include "engine/DesignState.h"
#include "kit/ProgramState.h"
#include "platform/NumberFormat.h"
#include "platform/Window.h"
#include "qt/QtHost.h"

namespace kord::test {

class QtAppTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetHost(&host);
        SetCurrentLocale(NumericLocale::FromName("pl_PL"));
        State() = DesignState{};
        State().DecimalComma = true;
    }
    void TearDown() override {
        UnloadAll();
        SetHost(nullptr);
    }
    static void UnloadAll() {
        while (!Forms::Loaded().empty()) Forms::Loaded().back()->Unload();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Forms::Collect();
    }

    QtHost host;
};

}  // namespace kord::test
