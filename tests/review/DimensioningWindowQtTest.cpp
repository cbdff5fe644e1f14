#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>

#include "engine/DesignState.h"
#include "qt/QtBinding.h"
#include "review/DimensioningWindow.h"
#include "tests/app/QtAppFixture.h"

namespace kord::test {
namespace {

// Presses OK on every message box that opens while it lives, and counts them.
class MessageAnswerer {
  public:
    MessageAnswerer() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.push_back(box->text().toStdString());
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer_.start(10);
    }
    std::vector<std::string> texts;

  private:
    QTimer timer_;
};

// The real dimensioning window, typed into key by key.
class DimensioningWindowQtTest : public QtAppTest {
  protected:
    void SetUp() override {
        QtAppTest::SetUp();
        State().b = 30;
    }
};

// Typing a count over the proposed one: the message after a too small first digit gives the
// focus back with the caret after that digit, so the next digit follows it.
TEST_F(DimensioningWindowQtTest, TypingGoesOnAfterTheCountChecksMessage) {
    struct Case {
        short kind;
        const char* box;
    } const cases[] = {{Flexure, "Text5"}, {Shear, "Text4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        DesignState& s = State();
        s.ResultKind = c.kind;
        s.Af_req = 6;  // 600 mm²: 10 strips of 50 × 1,2 mm
        s.tf = 0.1;    // 1 mm: 10 layers of 0,1 mm
        FrmDim& w = frmDim();
        w.Show();
        if (c.kind == Flexure) {
            w.Text1.SetText("50");
            w.Text2.SetText("1,2");
            w.Command3.UserClick();
        } else {
            w.Text3.SetText("0,1");
            w.Command4.UserClick();
        }
        auto& box = static_cast<TextBox&>(*w.Find(c.box));
        ASSERT_EQ(box.Text(), "10");
        box.SetFocus();
        QApplication::processEvents();
        auto* edit = QtBinding::Of(w)->WindowWidget()->findChild<QLineEdit*>(c.box);
        ASSERT_EQ(QApplication::focusWidget(), edit);
        {
            MessageAnswerer answerer;
            // Key by key to whichever widget has the focus, the events between handled.
            for (const char key : {'1', '2'}) {
                QApplication::processEvents();
                QTest::keyClick(QApplication::focusWidget(), key);
            }
            QApplication::processEvents();
            EXPECT_EQ(answerer.texts.size(), 1u);
        }
        EXPECT_EQ(box.Text(), "12");
        EXPECT_EQ(edit->text(), "12");
        EXPECT_EQ(edit->cursorPosition(), 2);
        EXPECT_EQ(QApplication::focusWidget(), edit);
        UnloadAll();
    }
}

}  // namespace
}  // namespace kord::test
