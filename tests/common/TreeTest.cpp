/*
 * Tests for the value-keyed tree. Each test builds a small tree with AddNode, whose second
 * argument is the parent's value, then checks the structure through the children's values and
 * through the value index that GetNodeByData reads. Listeners are registered with an owner pointer
 * and a number; adds, moves, reparenting and data changes fire them, and the tests log the order
 * of the calls. Misuse is reported either to TestMeldungen, where the test first announces the
 * expected text with Erwarte, or to a reporter installed through TZEV_TreeBericht. Zaehler and
 * shared_ptr values check that values held by nodes are released exactly once.
 */
#include "common/TZEV_Tree.h"
#include "testkit/TestMeldungen.h"

#include <gtest/gtest.h>

using TNode = TZEV_TreeNode<int>;

namespace {
// Returns the values of the direct children in their order, without grandchildren; most structure
// assertions compare against this list.
QList<int> Werte(const TNode* n) {
    QList<int> w;
    for (const TNode* c : n->Children()) w << c->Data();
    return w;
}

// 0 ( 1 (11 12) 2 3 )
struct Baum {
    // The root holds 0. AddNode looks the parent up by value, so 1, 2 and 3 hang below the root
    // and 11 and 12 below 1.
    TZEV_Tree<int> t{0};
    Baum() {
        for (int v : {1, 2, 3}) t.AddNode(v, 0);
        t.AddNode(11, 1);
        t.AddNode(12, 1);
    }
    // Looks a node up through the tree's value index; returns nullptr once that value has left the
    // tree, which several tests assert.
    TNode* N(int v) { return t.GetNodeByData(v); }
};

// Counts its living instances, to prove values are deleted exactly once.
struct Zaehler {
    // Static and inline, so one count spans every Zaehler created anywhere in the test binary;
    // OwnedObjectsDieExactlyOnce expects it to come back to zero.
    static inline int Lebend = 0;
    int Id;
    explicit Zaehler(int id) : Id(id) { ++Lebend; }
    ~Zaehler() { --Lebend; }
};
}  // namespace

TEST(TZEV_Tree, ListenersRunLatestFirstBeforeTheBookkeepingAndIgnoreRepeats) {
    Baum b;
    QStringList log;
    int o1 = 0, o2 = 0;
    EXPECT_TRUE(b.t.RegisterAddChildListener({&o1, 1, [&](TNode*, TNode* c) {
        // Looks the new value up in the index while the listener runs; the logged "neu" shows that
        // add-child listeners are called before the tree indexes the node.
        log << QString("o1:%1:%2").arg(c->Data()).arg(b.t.GetNodeByData(c->Data()) ? "bekannt" : "neu");
    }}));
    EXPECT_TRUE(b.t.RegisterAddChildListener({&o2, 1, [&](TNode*, TNode*) { log << "o2"; }}));
    // A second registration with the same owner and number is refused even though its code
    // differs.
    EXPECT_FALSE(b.t.RegisterAddChildListener({&o1, 1, [&](TNode*, TNode*) { log << "doppelt"; }}));
    EXPECT_FALSE(b.t.RegisterAddChildListener({&o1, 2, {}}));  // no code
    b.t.AddNode(4, 0);
    EXPECT_EQ(log, QStringList({"o2", "o1:4:neu"}));  // front insertion; the tree indexes last
    // Once AddNode returns, the new node reports the tree it belongs to.
    EXPECT_EQ(b.N(4)->Tree(), &b.t);

    // After-data-changed listeners keep registration order.
    log.clear();
    // Before-changing listeners receive the new value (v5). After-changed listeners receive the
    // old value as their argument (a4) while the node already holds the new one (b5).
    b.t.RegisterAfterDataChangedListener({&o1, 1, [&](TNode*, const int& alt) { log << QString("a%1").arg(alt); }});
    b.t.RegisterAfterDataChangedListener({&o2, 1, [&](TNode* n, const int&) { log << QString("b%1").arg(n->Data()); }});
    b.t.RegisterBeforeDataChangingListener({&o1, 1, [&](TNode*, const int& neu) { log << QString("v%1").arg(neu); }});
    EXPECT_TRUE(b.t.ChangeNodeData(4, 5));
    EXPECT_EQ(log, QStringList({"v5", "a4", "b5"}));
    // Unregistering is keyed by owner and number, so a second attempt finds nothing and returns
    // false.
    EXPECT_TRUE(b.t.UnregisterAfterDataChangedListener(&o1, 1));
    EXPECT_FALSE(b.t.UnregisterAfterDataChangedListener(&o1, 1));
    log.clear();
    b.t.ChangeNodeData(5, 6);
    // Only o2's after-changed listener is left; o1's before-changing listener stays because it is
    // kept in a separate list.
    EXPECT_EQ(log, QStringList({"v6", "b6"}));
}

TEST(TZEV_TreeNode, AppendAndInsertOfAnExistingChildMoveQuietly) {
    Baum b;
    int adds = 0;
    b.t.RegisterAddChildListener({&adds, 1, [&](TNode*, TNode*) { ++adds; }});
    TNode* root = b.t.Root();
    EXPECT_EQ(root->AppendChild(b.N(3)), 0);  // already a child: moved to the end, 0, no listener
    EXPECT_EQ(root->AppendChild(b.N(1)), 0);
    // 3 was already last, so its append changes nothing; appending 1 then turns 1 2 3 into 2 3 1.
    EXPECT_EQ(Werte(root), QList<int>({2, 3, 1}));
    // InsertChild with an existing child moves it to the given index, here back to the front.
    EXPECT_TRUE(root->InsertChild(0, b.N(1)));
    EXPECT_EQ(Werte(root), QList<int>({1, 2, 3}));
    // None of these reorderings counted as adding a child.
    EXPECT_EQ(adds, 0);

    // A node from another parent is detached there and announced here.
    EXPECT_EQ(root->AppendChild(b.N(11)), 3);
    EXPECT_EQ(Werte(b.N(1)), QList<int>({12}));
    EXPECT_EQ(adds, 1);
    EXPECT_EQ(b.N(11)->Parent(), root);

    // Never below itself.
    TestMeldungen::Erwarte("unter sich selbst");
    // Appending an ancestor below its own descendant is refused with -1 and a report, and the root
    // still has no parent.
    EXPECT_EQ(b.N(1)->AppendChild(root), -1);
    EXPECT_EQ(root->Parent(), nullptr);
}

TEST(TZEV_TreeNode, ContainsByScopeAndRejectsUnknownScope) {
    Baum b;
    TNode* n1 = b.N(1);
    // tssSameLevel compares siblings and includes the node itself, so 1 contains 3 and 1 but not
    // its own child 11; the root counts as its own sibling.
    EXPECT_TRUE(n1->Contains(b.N(3), tssSameLevel));
    EXPECT_TRUE(n1->Contains(n1, tssSameLevel));
    EXPECT_FALSE(n1->Contains(b.N(11), tssSameLevel));
    EXPECT_TRUE(b.t.Root()->Contains(b.t.Root(), tssSameLevel));
    // tssChildren means direct children only: 12 is a child of 1 but only a grandchild of the
    // root.
    EXPECT_TRUE(n1->Contains(b.N(12), tssChildren));
    EXPECT_FALSE(b.t.Root()->Contains(b.N(12), tssChildren));
    // tssAll reaches every descendant but excludes siblings and the node itself.
    EXPECT_TRUE(b.t.Root()->Contains(b.N(12), tssAll));
    EXPECT_FALSE(n1->Contains(b.N(2), tssAll));
    EXPECT_FALSE(n1->Contains(n1, tssAll));
    // An out-of-range scope makes Contains return false; the report names the value and uses the
    // type name plus the method as its context.
    TestMeldungen::Erwarte("Unerwarteter Enum-Wert: 7");
    EXPECT_FALSE(n1->Contains(b.N(11), TZEV_TreeSearchScope(7)));
    EXPECT_TRUE(TestMeldungen::Texte().last().contains("TZEV_TreeNode<int>.Contains"));
}

TEST(TZEV_Tree, MoveNodeBeforeAndAfterSiblingsInBothDirections) {
    Baum b;
    for (int v : {4, 5}) b.t.AddNode(v, 0);  // 1 2 3 4 5
    QList<QList<int>> moves;
    int o = 0;
    b.t.RegisterMoveChildListener({&o, 1, [&](TNode* p, int von, int nach) { moves << QList<int>{p->Data(), von, nach}; }});
    TNode* root = b.t.Root();
    EXPECT_TRUE(b.t.MoveNode(1, 4, tmBefore));  // source before target
    EXPECT_EQ(Werte(root), QList<int>({2, 3, 1, 4, 5}));
    EXPECT_TRUE(b.t.MoveNode(5, 2, tmBefore));  // source after target
    EXPECT_EQ(Werte(root), QList<int>({5, 2, 3, 1, 4}));
    EXPECT_TRUE(b.t.MoveNode(5, 3, tmAfter));
    EXPECT_EQ(Werte(root), QList<int>({2, 3, 5, 1, 4}));
    EXPECT_TRUE(b.t.MoveNode(4, 2, tmAfter));
    EXPECT_EQ(Werte(root), QList<int>({2, 4, 3, 5, 1}));
    // Each entry holds the parent's value, the old index and the final index. For example, moving
    // 1 before 4 in 1 2 3 4 5 gives 0 to 2, because 4 sits at index 2 once 1 has been taken out.
    EXPECT_EQ(moves, (QList<QList<int>>{{0, 0, 2}, {0, 4, 0}, {0, 0, 2}, {0, 4, 1}}));
    EXPECT_TRUE(b.t.MoveNode(2, 4, tmBefore));  // already there: no move
    // A move to the place where the node already is fires no listener.
    EXPECT_EQ(moves.size(), 4);
}

TEST(TZEV_Tree, MoveNodeAcrossParentsAndRefusals) {
    Baum b;
    TNode* root = b.t.Root();
    EXPECT_TRUE(b.t.MoveNode(2, 11, tmAfter));  // right behind the target of another parent
    // Across parents, the node lands directly after the target inside the target's parent: 11 2
    // 12.
    EXPECT_EQ(Werte(b.N(1)), QList<int>({11, 2, 12}));
    EXPECT_TRUE(b.t.MoveNode(3, 11, tmBefore));
    EXPECT_EQ(Werte(b.N(1)), QList<int>({3, 11, 2, 12}));

    EXPECT_TRUE(b.t.MoveNode(2, 1, tmFirstChild));  // already a child: stays where it is
    EXPECT_EQ(Werte(b.N(1)), QList<int>({3, 11, 2, 12}));
    // tmRoot makes 12 a child of the root; tmFirstChild then brings it back under 1 at index 0.
    EXPECT_TRUE(b.t.MoveNode(12, 1, tmRoot));
    EXPECT_TRUE(b.t.MoveNode(12, 1, tmFirstChild));
    EXPECT_EQ(Werte(b.N(1)), QList<int>({12, 3, 11, 2}));
    EXPECT_TRUE(b.t.MoveNode(11, 3, tmLastChild));
    // By now the root holds only 1, so 3 is appended after it and carries its child 11 along.
    EXPECT_TRUE(b.t.MoveNode(3, 12, 9));  // unknown mode: appended to the root
    EXPECT_EQ(Werte(root), QList<int>({1, 3}));
    EXPECT_TRUE(b.t.MoveNode(1, 3, 9));  // unknown mode on a root child: stays
    EXPECT_EQ(Werte(root), QList<int>({1, 3}));

    EXPECT_FALSE(b.t.MoveNode(3, 3, tmAfter));
    EXPECT_FALSE(b.t.MoveNode(3, 11, tmLastChild));  // 11 lies below 3
    EXPECT_FALSE(b.t.MoveNode(1, 0, tmBefore));      // the root has no siblings
    // The refusals leave the structure as it was.
    EXPECT_EQ(Werte(root), QList<int>({1, 3}));
    EXPECT_EQ(Werte(b.N(3)), QList<int>({11}));
    TestMeldungen::Erwarte("keinen Knoten mit dem Wert \"99\"");
    // An unknown source value is reported and refused.
    EXPECT_FALSE(b.t.MoveNode(99, 1, tmAfter));
}

TEST(TZEV_Tree, WalksDepthFirstWithoutTheRoot) {
    // A tree that has only a root has nothing to walk: GetFirst fails and there is no current
    // node.
    TZEV_Tree<int> leer(0);
    EXPECT_FALSE(leer.GetFirst());
    EXPECT_EQ(leer.CurrentNode(), nullptr);

    Baum b;
    b.t.AddNode(121, 12);
    QList<int> folge;
    for (bool ok = b.t.GetFirst(); ok; ok = b.t.GetNext()) folge << b.t.CurrentNode()->Data();
    // The walk is depth-first in pre-order and skips the root.
    EXPECT_EQ(folge, QList<int>({1, 11, 12, 121, 2, 3}));
    // After the last node, GetNext keeps failing.
    EXPECT_FALSE(b.t.GetNext());

    folge.clear();
    // GetNext(true) skips the children of the current node, so only the root's direct children are
    // visited.
    for (bool ok = b.t.GetFirst(); ok; ok = b.t.GetNext(true)) folge << b.t.CurrentNode()->Data();
    EXPECT_EQ(folge, QList<int>({1, 2, 3}));

    // A walk below an inner node stays there.
    TZEV_DepthFirstTreeIter<int> it(b.N(1));
    // An iterator started at a node visits only that node's descendants, never the node itself.
    folge.clear();
    while (it.MoveNext()) folge << it.Current()->Data();
    EXPECT_EQ(folge, QList<int>({11, 12, 121}));
    // Once exhausted, the iterator is invalid and reports child index -1.
    EXPECT_FALSE(it.Valid());
    EXPECT_EQ(it.ChildIndex(), -1);
}

TEST(TZEV_Tree, DuplicateValuesAreReportedAndDoNotCorruptTheIndex) {
    Baum b;
    TestMeldungen::Erwarte("Der Wert \"2\" ist im Baum bereits");
    // A value that is already present is reported but still gets a new node under the given
    // parent.
    TNode* doppelt = b.t.AddNode(2, 1);
    ASSERT_NE(doppelt, nullptr);
    EXPECT_EQ(Werte(b.N(1)), QList<int>({11, 12, 2}));  // stays in the child list
    EXPECT_EQ(b.N(2)->Parent(), b.t.Root());             // the index keeps the first
    // DeleteNode with a node pointer clears the caller's variable, so the pointer is passed by
    // reference; the index entry of the first 2 survives.
    b.t.DeleteNode(doppelt);
    EXPECT_EQ(doppelt, nullptr);
    ASSERT_NE(b.N(2), nullptr);

    TestMeldungen::Erwarte("Der Wert \"3\" ist im Baum bereits");
    // Changing to a value that already exists is refused and reported under
    // TZEV_Tree<int>.ChangeNodeData; both nodes keep their values.
    EXPECT_FALSE(b.t.ChangeNodeData(2, 3));
    EXPECT_TRUE(TestMeldungen::Texte().last().contains("TZEV_Tree<int>.ChangeNodeData"));
    EXPECT_EQ(b.N(2)->Data(), 2);
    EXPECT_EQ(b.N(3)->Data(), 3);

    // A change made through the node re-keys the index: the old value no longer finds the node,
    // the new value does.
    EXPECT_TRUE(b.N(2)->ChangeNodeData(20));
    EXPECT_EQ(b.N(2), nullptr);
    EXPECT_EQ(b.N(20)->Data(), 20);
}

TEST(TZEV_Tree, ChangedListRecordsAddedMovedRevaluedAndDeletedValues) {
    TZEV_Tree<int> t(0);
    // A fresh tree with only a root has no unsaved changes.
    EXPECT_FALSE(t.HasUnsavedChanges());
    t.AddNode(1, 0);
    t.AddNode(2, 0);
    t.AddNode(3, 2);
    // Each added value is listed once, in the order it was added.
    EXPECT_EQ(t.ChangedNodes(), QList<int>({1, 2, 3}));
    t.MoveNode(3, 1, tmLastChild);  // already listed: not again
    t.ChangeNodeData(3, 30);        // its entry follows the value
    EXPECT_EQ(t.ChangedNodes(), QList<int>({1, 2, 30}));
    // The deleted value stays in the changed list, so deletions are recorded too; a second delete
    // of the same value fails.
    EXPECT_TRUE(t.DeleteNode(2));
    t.MoveNode(1, 30, tmBefore);  // same place: unchanged
    EXPECT_EQ(t.ChangedNodes(), QList<int>({1, 2, 30}));
    EXPECT_EQ(t.GetNodeByData(2), nullptr);
    EXPECT_FALSE(t.DeleteNode(2));
}

TEST(TZEV_Tree, TakenSubtreeLeavesTheTreeAndCanComeBack) {
    auto b = std::make_unique<Baum>();
    // TakeChild detaches the child at index 0 together with its subtree. The index forgets every
    // value below it, and those nodes no longer point at the tree.
    TNode* teil = b->t.Root()->TakeChild(0);
    ASSERT_NE(teil, nullptr);
    EXPECT_EQ(b->N(1), nullptr);
    EXPECT_EQ(b->N(11), nullptr);  // the whole subtree is forgotten
    EXPECT_EQ(teil->Child_Get(0)->Tree(), nullptr);

    // Appending the taken node again re-indexes the whole subtree and sets its tree again.
    b->N(3)->AppendChild(teil);
    EXPECT_EQ(b->N(12)->Parent(), teil);
    EXPECT_EQ(b->N(11)->Tree(), &b->t);

    // Outliving the tree is safe once it left.
    teil = b->N(3)->TakeChild(0);
    b.reset();
    delete teil;

    TestMeldungen::Erwarte("Wurzelknoten");
    TZEV_Tree<int> t(0);
    TNode* root = t.Root();
    // The root cannot be deleted: the call fails with a report and the root pointer is unchanged.
    EXPECT_FALSE(t.DeleteNode(root));
    EXPECT_EQ(root, t.Root());
    TestMeldungen::Erwarte("Listenindex überschreitet das Maximum (3)");
    // An index past the last child yields nullptr and a report.
    EXPECT_EQ(t.Root()->Child_Get(3), nullptr);
}

TEST(TZEV_Tree, OwnedObjectsDieExactlyOnce) {
    {
        auto* wurzel = new Zaehler(0);
        // With pointer values the tree frees them, including the root value wurzel, as the final
        // count of zero shows.
        TZEV_Tree<Zaehler*> t(wurzel);
        auto* a = new Zaehler(1);
        auto* b = new Zaehler(2);
        TZEV_TreeNode<Zaehler*>* na = t.AddNode(a, wurzel);
        t.AddNode(b, a);
        auto* c = new Zaehler(3);
        t.AddNode(c, a);
        EXPECT_EQ(Zaehler::Lebend, 4);
        // TZEV_TypeName spells the value type as the compiler names it, anonymous namespace
        // included.
        EXPECT_EQ(TZEV_TypeName<Zaehler*>(), "(anonymous namespace)::Zaehler*");

        na->ChangeNodeData(a);  // changed in place: nothing dies
        EXPECT_EQ(Zaehler::Lebend, 4);
        auto* a2 = new Zaehler(10);
        EXPECT_TRUE(na->ChangeNodeData(a2));  // the replaced object goes
        EXPECT_EQ(Zaehler::Lebend, 4);
        EXPECT_EQ(t.GetNodeByData(a2), na);

        // Without owns-children the children survive their parent, detached.
        na->SetOwnChilds(false);
        auto* kind = t.GetNodeByData(b);
        auto* kind2 = t.GetNodeByData(c);
        // Deleting a2 frees its value. With owns-children off, b and c stay alive as parentless
        // nodes that the index no longer knows.
        t.DeleteNode(a2);
        EXPECT_EQ(Zaehler::Lebend, 3);
        EXPECT_EQ(kind->Parent(), nullptr);
        EXPECT_EQ(t.GetNodeByData(b), nullptr);
        // Deleting a detached node still frees its own value.
        delete kind;
        EXPECT_EQ(Zaehler::Lebend, 2);
        kind2->AppendChild(new Zaehler(4));  // outside the tree, still owned by its node
        // Deleting kind2 frees c and the appended Zaehler(4): the count goes from 3 to 1, leaving
        // only wurzel.
        delete kind2;
        EXPECT_EQ(Zaehler::Lebend, 1);
    }
    // The tree's destructor freed the root value wurzel.
    EXPECT_EQ(Zaehler::Lebend, 0);

    auto geteilt = std::make_shared<int>(7);
    {
        TZEV_Tree<std::shared_ptr<int>> t(std::make_shared<int>(0));
        t.AddNode(geteilt, t.Root()->Data());
        EXPECT_EQ(geteilt.use_count(), 4);  // node, index and changed list
    }
    // The tree's extra references are all released when it is destroyed.
    EXPECT_EQ(geteilt.use_count(), 1);
}

namespace {
// Records the tree's reports instead of the host; puts the previous reporter back.
struct Aufzeichnung {
    QStringList Meldungen;
    QStringList Abschluesse;
    // Makes the reporter throw, to check that a failing reporter does not break the tree.
    bool Werfen = false;
    // The reporter that was installed before; the destructor restores it so later tests report as
    // usual.
    TZEV_TreeMelder Vorher;
    Aufzeichnung() {
        // Installiere returns the previous reporter. The first callback records context, message
        // and show flag; the second records the contexts that are closed.
        Vorher = TZEV_TreeBericht::Installiere(
            {[this](const QString& ctx, const std::exception& e, bool show) {
                 Meldungen << QString("%1|%2|%3").arg(ctx, QString::fromUtf8(e.what()), show ? "zeigen" : "still");
                 if (Werfen) throw std::runtime_error("Melder kaputt");
             },
             [this](const QString& ctx) { Abschluesse << ctx; }});
    }
    ~Aufzeichnung() { TZEV_TreeBericht::Installiere(Vorher); }
};
}  // namespace

TEST(TZEV_TreeBericht, FailuresGoToTheInstalledReporterWithContextAndShowFlag) {
    Aufzeichnung a;
    Baum b;
    // An unknown parent value makes AddNode return nullptr and report with the show flag set.
    EXPECT_EQ(b.t.AddNode(5, 99), nullptr);
    EXPECT_FALSE(b.N(1)->Contains(b.N(2), TZEV_TreeSearchScope(7)));
    EXPECT_EQ(a.Meldungen, QStringList({"TZEV_Tree<int>.AddNode|Im Baum gibt es keinen Knoten mit dem Wert \"99\".|zeigen",
                                        "TZEV_TreeNode<int>.Contains|Unerwarteter Enum-Wert: 7|zeigen"}));
    EXPECT_TRUE(a.Abschluesse.isEmpty());

    // A listener failing while a node dies is reported silently, the clean-up is
    // closed under the same context, and the node is gone all the same.
    a.Meldungen.clear();
    int o = 0;
    b.t.RegisterReparentListener({&o, 1, [](TNode*, TNode* neu) {
        if (!neu) throw TZEV_TreeException("Abmelden gescheitert");
    }});
    // KillChild(2) destroys node 3. The reparent listener, called with a null new parent, throws;
    // the failure is reported silently under Destroy and then closed, and the node is removed
    // anyway.
    EXPECT_TRUE(b.t.Root()->KillChild(2));
    EXPECT_EQ(a.Meldungen, QStringList({"TZEV_TreeNode<int>.Destroy|Abmelden gescheitert|still"}));
    EXPECT_EQ(a.Abschluesse, QStringList({"TZEV_TreeNode<int>.Destroy"}));
    EXPECT_EQ(b.N(3), nullptr);
    EXPECT_EQ(Werte(b.t.Root()), QList<int>({1, 2}));
    b.t.UnregisterReparentListener(&o, 1);

    // A reporter that fails itself does not take the tree down.
    a.Werfen = true;
    // Deleting the root is still refused while the reporter throws, and exactly one more report is
    // recorded.
    EXPECT_FALSE(b.t.DeleteNode(b.t.Root()->Data()));
    EXPECT_EQ(a.Meldungen.size(), 2);
    EXPECT_NE(b.t.Root(), nullptr);
}

TEST(TZEV_TreeBericht, WithoutAReporterFailuresReachTheQtLog) {
    // With an empty reporter installed, reports go to the Qt message handler as context, colon,
    // text and a full stop.
    const TZEV_TreeMelder vorher = TZEV_TreeBericht::Installiere({});
    static QStringList log;
    log.clear();
    const QtMessageHandler alt = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { log << text; });
    TZEV_Tree<int> t(0);
    EXPECT_EQ(t.Root()->Child_Get(0), nullptr);
    TZEV_TreeBericht::Abschluss("egal");  // nothing installed: nothing to close
    qInstallMessageHandler(alt);
    TZEV_TreeBericht::Installiere(vorher);
    EXPECT_EQ(log, QStringList({"TZEV_TreeNode<int>.Child_Get: Listenindex überschreitet das Maximum (0)."}));
}
