/*
 * Checks when the observer classes announce a change. One template feeds a list of values to an
 * observer and compares three things at each step: the result of set, the number of changeData
 * signals a spy has counted, and the value a slot reads during the signal. The plain BaseObserver
 * is checked on its own, as it does not compare.
 */
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "app/core/observerbool.h"
#include "app/core/observerint.h"
#include "app/core/observerstring.h"
#include "app/core/observerstringlist.h"

namespace {

// Feeds a sequence of values and checks which calls announce a change, and with what.
template <typename Observer, typename T>
void expectAnnouncements(const char* name, const T& initial, const std::vector<std::pair<T, bool>>& steps) {
    Observer observer(QString("Owner::%1_").arg(name), initial);
    EXPECT_EQ(observer.objectName(), QString("Owner::%1_").arg(name));
    EXPECT_EQ(observer.value(), initial) << name;
    QSignalSpy spy(&observer, &Observer::changeData);
    int expected = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& [value, changes] = steps[i];
        T seenInSlot{};
        auto c = QObject::connect(&observer, &Observer::changeData, [&] { seenInSlot = observer.value(); });
        EXPECT_EQ(observer.set(value), changes) << name << " step " << i;
        // The slot writes to seenInSlot by reference, and that variable ends with this pass of the
        // loop, so the connection must not outlive it.
        QObject::disconnect(c);
        EXPECT_EQ(observer.value(), value) << name << " step " << i;
        if (changes) {
            ++expected;
            // Asserted rather than expected, because spy.last() below must not be called on an
            // empty list.
            ASSERT_EQ(spy.count(), expected) << name << " step " << i;
            EXPECT_EQ(spy.last().at(0).template value<T>(), value) << name << " step " << i;
            EXPECT_EQ(seenInSlot, value) << name << " slot reads the new value, step " << i;
        }
        EXPECT_EQ(spy.count(), expected) << name << " step " << i;
    }
}

// Equality is that of the value type: "admin" and "Admin" differ, a null string equals "", and the
// same list items in another order count as a change.
TEST(CoreObserver, EmitsOncePerRealChange) {
    expectAnnouncements<ObserverBool, bool>("flag", false,
                                            {{false, false}, {true, true}, {true, false}, {false, true}});
    expectAnnouncements<ObserverInt, int>("count", 3, {{3, false}, {4, true}, {4, false}, {-4, true}});
    expectAnnouncements<ObserverString, QString>(
        "name", QString(), {{"", false}, {"admin", true}, {"admin", false}, {"Admin", true}, {"", true}});
    expectAnnouncements<ObserverStringList, QStringList>("list", QStringList(),
                                                         {{{}, false},
                                                          {{"a", "b"}, true},
                                                          {{"a", "b"}, false},
                                                          {{"b", "a"}, true},
                                                          {{"b", "c"}, true},
                                                          {{"b", "c", "d"}, true},
                                                          {{}, true}});
}

TEST(CoreObserver, BareHolderStoresWithoutComparing) {
    BaseObserver<int> holder(1);
    // The holder already has 1, yet set answers true.
    EXPECT_TRUE(holder.set(1));
    EXPECT_TRUE(holder.set(2));
    EXPECT_EQ(holder.value(), 2);
}

}  // namespace
