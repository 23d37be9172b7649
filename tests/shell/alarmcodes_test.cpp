// The alarm page's entries completed with controller values, read from controller-sim.
#include <QLabel>

#include "catalog/alarmcatalog.h"
#include "catalog/orders/alarmlookup.h"
#include "fixture.h"
#include "params/rbparamodel.h"
#include "shell/errorcodewidget.h"

namespace {
class AlarmCodesTest : public LinkedTest {
protected:
    void SetUp() override {
        LinkedTest::SetUp();
        buildAlarmTable();
        RbParaModel::getInstance()->changeRobotType(6, false);
        ASSERT_EQ(RbParaModel::getInstance()->robotModel().axisCount, 6);
    }
    QString cause() const { return page_.labelText(ErrorCodeWidget::Cause); }
    QString solution() const { return page_.labelText(ErrorCodeWidget::Solution); }

    ErrorCodeWidget page_;
};

TEST_F(AlarmCodesTest, OverspeedAndSoftLimitNameTheAxisAndItsDirection) {
    const struct {
        int code;
        int index;
        QString argument;
    } cases[] = {
        {1008, -3, qobjectTr("Axis %1 %2 overspeed").arg(3).arg(qobjectTr("Negative"))},
        {1008, 2, qobjectTr("Axis %1 %2 overspeed").arg(2).arg(qobjectTr("Positive"))},
        {1008, 0, QString()},
        {10001, -1, qobjectTr("Axis %1 exceeds the %2 limit").arg(1).arg(qobjectTr("Negative"))},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(sim_->setNumber("robOverRunAxisIndex", c.index));
        ASSERT_TRUE(page_.updateErrorCodeWidget(c.code));
        EXPECT_EQ(cause(), alarmText(c.code, QString(), c.argument, QString()).cause)
            << c.code << " " << c.index;
        EXPECT_EQ(page_.labelText(ErrorCodeWidget::Code), QString::number(c.code));
    }
}

TEST_F(AlarmCodesTest, ABusAlarmGathersTheTextsOfTheAxesThatReport) {
    for (int k = 0; k < 6; ++k) {
        ASSERT_TRUE(sim_->setNumber("robAxisCode", k == 2 ? 2 : 0, k));
    }
    ASSERT_TRUE(page_.updateErrorCodeWidget(1009));
    const AlarmText axis3 = alarmText(2, "3", "3", "3");
    EXPECT_EQ(cause(), axis3.cause);
    EXPECT_EQ(solution(), axis3.method);
    EXPECT_EQ(countLines(("[ErrorCodeWidget::updateErrorCodeWidget] cause = " + axis3.cause +
                          "; method = " + axis3.method)
                             .toStdString()),
              1);
}

TEST_F(AlarmCodesTest, AUserErrorShowsTheControllerMessageAsPlainText) {
    ASSERT_TRUE(page_.updateErrorCodeWidget(10700));
    EXPECT_EQ(page_.labelText(ErrorCodeWidget::Title), qobjectTr("User Custom Error"));
    EXPECT_EQ(cause(), QString()) << "an empty block";

    const std::string markup = "<img src=\"x.png\"> tank empty";
    ASSERT_TRUE(sim_->postMessage(1, 0, markup));
    ASSERT_TRUE(page_.updateErrorCodeWidget(10700));
    EXPECT_EQ(cause().toStdString(), markup);
    for (int label = ErrorCodeWidget::Title; label <= ErrorCodeWidget::CompileMessage; ++label) {
        EXPECT_EQ(page_.managedAt(label)->textFormat(), Qt::PlainText) << label;
    }
    quint16 kind = 9;
    quint16 thread = 9;
    EXPECT_EQ(RbParaModel::getInstance()->readControllerMessage(kind, thread), "") << "acknowledged";

    ASSERT_TRUE(sim_->postMessage(1, 2, "a question"));
    ASSERT_TRUE(page_.updateErrorCodeWidget(10700));
    EXPECT_EQ(cause(), alarmText(10700, QString(), QString(), QString()).cause)
        << "another type: general rule";
    EXPECT_EQ(RbParaModel::getInstance()->readControllerMessage(kind, thread), "") << "acknowledged too";
}
}  // namespace
