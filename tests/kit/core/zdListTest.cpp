/*
 * Tests the kit's list, its pool and its temporary arrays: growth, bounds, ownership and reuse.
 * The fixture starts every list test with the values 0 to 4. Pools and temporary arrays are shared
 * per element type, so those tests depend on the order in which objects are returned or asked for.
 */
#include "kit/core/zdList.h"

#include <gmock/gmock.h>

#include "kit/core/render/zdTempArray.h"

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

struct Token final : IPoolable {
    void Release() override { ++releases; }
    int releases = 0;
};

class ListTest : public testing::Test {
protected:
    ListTest() { list.AddRange({0, 1, 2, 3, 4}); }

    zdList<int> list;
};

// The first block of 128 also serves smaller requests. A request beyond it gets the whole blocks
// it fills plus one more, so 256 gives 2 * 128 + 128 = 384.
TEST_F(ListTest, GrowsToTheNextWholeBlock) {
    for (const auto& [wanted, capacity] : {std::pair{-1, 128}, {128, 128}, {129, 256}, {256, 384}}) {
        EXPECT_EQ(zdList<int>(wanted).Capacity(), capacity) << wanted;
    }
    list.Clear();
    list.TrimExcess();
    EXPECT_EQ(list.Capacity(), 0);
    list.Add(7);
    EXPECT_EQ(list.Capacity(), 128);
}

// The list of 512 goes back first and so comes out first, emptied but with its capacity. It is
// held in a variable, which leaves the small list for the next call.
TEST_F(ListTest, PoolHandsBackEmptiedListsOldestFirst) {
    auto large = zdList<int>::Obtain(500);
    auto small = zdList<int>::Obtain();
    large->Add(1);
    large.reset();
    small.reset();

    const auto first = zdList<int>::Obtain();
    EXPECT_EQ(first->Capacity(), 512);
    EXPECT_TRUE(first->IsEmpty());
    EXPECT_EQ(zdList<int>::Obtain()->Capacity(), 128);
}

TEST_F(ListTest, ReleasesItsElementsOnlyWhenAsked) {
    Token token;
    auto tokens = zdList<Token*>::Obtain();
    tokens->Add(&token);
    tokens->SetAutoReleaseItems(true);
    tokens.reset();
    // The list comes back from the pool with automatic release switched off again, so returning it
    // a second time must not touch the token.
    zdList<Token*>::Obtain()->Add(&token);
    EXPECT_EQ(token.releases, 1);

    EXPECT_THAT([&] { list.ReleaseItems(); },
                ThrowsMessage<std::logic_error>(StrEq("Element type int does not implement the IPoolable interface")));
}

// The list has five elements: 5 is no index to read or remove, and 6 is past the last place to
// insert. Calls that fail must throw before they move anything.
TEST_F(ListTest, RefusesBadIndicesWithoutChanging) {
    std::array<int, 3> tooShort{};
    const std::function<void()> calls[] = {
        [&] { list[5]; },
        [&] { list.Insert(-1, 9); },
        [&] { list.Insert(6, 9); },
        [&] { list.InsertRange(6, list); },
        [&] { list.RemoveAt(-1); },
        [&] { list.RemoveAt(5); },
        [&] { list.RemoveRange(3, 3); },
        [&] { list.GetRange(-1, 2); },
        [&] { list.GetRange(1, -1); },
        [&] { list.CopyTo(tooShort); },
        [&] { list.CopyTo(0, tooShort, -1, 1); },
        [] { zdList<int>().Pop(); },
    };
    for (const auto& call : calls) EXPECT_THROW(call(), std::out_of_range) << &call - calls;
    EXPECT_THAT(list.ToArray(), ElementsAre(0, 1, 2, 3, 4));
}

// Trimming leaves no spare room, so the next call has to allocate while its argument still refers
// to the old storage. The value must be taken before that storage goes.
TEST_F(ListTest, TakesItsOwnElementsWhileItGrows) {
    list.TrimExcess();
    list.Add(list[1]);
    list.TrimExcess();
    list.InsertRange(1, list);
    list.TrimExcess();
    list.Insert(0, list[2]);
    EXPECT_THAT(list.ToArray(), ElementsAre(1, 0, 0, 1, 2, 3, 4, 1, 1, 2, 3, 4, 1));
}

TEST_F(ListTest, RemovalLetsGoOfWhatTheElementsOwn) {
    const auto owned = std::make_shared<int>();
    zdList<std::shared_ptr<int>> owners;
    owners.Add(owned, owned, owned);
    owners.RemoveAt(0);
    // Two list entries and the local pointer remain; a stale copy in the vacated last slot would
    // make it 4.
    EXPECT_EQ(owned.use_count(), 3);
    owners.Clear();
    EXPECT_EQ(owned.use_count(), 1);
}

TEST_F(ListTest, DerivesAndReorders) {
    const auto isOdd = [](int value) { return value % 2 == 1; };
    // The array has the list's full length, and places past the two copied values hold 0.
    EXPECT_THAT(list.ToArray(2, 2), ElementsAre(2, 3, 0, 0, 0));
    EXPECT_THAT(list.Where(isOdd)->Concat(*list.GetRange(3, 2))->ToArray(), ElementsAre(1, 3, 3, 4));
    EXPECT_EQ(list.LastOrDefault(isOdd), 3);

    list.Sort([&](int a, int b) { return isOdd(a) - isOdd(b); });
    EXPECT_THAT(list.ToArray(), ElementsAre(0, 2, 4, 1, 3)) << "equal elements keep their order";
    list.RemoveAll(isOdd);
    EXPECT_EQ(list.Dequeue(), 0);
    EXPECT_EQ(list.Pop(), 4);
    EXPECT_THAT(list.ToArray(), ElementsAre(2));
}

TEST_F(ListTest, EnumeratorFollowsRemovalsAndIsSpentAtTheEnd) {
    auto walk = list.GetEnumerator();
    ASSERT_TRUE(walk.MoveNext());
    list.RemoveRange(1, 4);
    EXPECT_FALSE(walk.MoveNext());
    EXPECT_THROW(walk.Current(), std::logic_error);
}

// The second argument is the number of arrays kept. Asking for length 6 again makes 9 the oldest,
// so length 3 pushes 9 out. The kept array still holds its 6, since reuse does not clear it.
TEST_F(ListTest, TemporaryArraysDropTheLeastRecentlyUsedLength) {
    zdTempArray<int>::Obtain(6, 2)[0] = 6;
    zdTempArray<int>::Obtain(9, 2)[0] = 9;
    zdTempArray<int>::Obtain(6, 2);
    zdTempArray<int>::Obtain(3, 2);
    EXPECT_EQ(zdTempArray<int>::Obtain(6, 2)[0], 6);
    EXPECT_EQ(zdTempArray<int>::Obtain(9, 2)[0], 0);
}

}  // namespace
