// The tree in the host: its failures are the host's (logged, shown when the tree
// says so), and the viewer copies it into a tree grid.

#include "common/TZEV_Tree.h"
#include "host/TQLNInfo.h"
#include "host/ui/TZEV_SimpleTreeNodeViewer.h"
#include "testkit/TestMeldungen.h"

#include <QFile>
#include <gtest/gtest.h>

using TNode = TZEV_TreeNode<int>;

namespace {
// Reads the whole log file, or returns an empty string when it cannot be opened.
QString Log() {
    QFile f(TQLNInfo::LogFile());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
}  // namespace

TEST(TZEV_Tree, FailuresAreLoggedAndShownByTheHost) {
    TZEV_Tree<int> t(0);
    // The tree is root 0 with the single child 1.
    t.AddNode(1, 0);
    TestMeldungen::Erwarte("TZEV_Tree<int>.MoveNode");
    // Moving a value that is not in the tree returns false. The failure is logged and shown with
    // the origin TZEV_Tree<int>.MoveNode.
    EXPECT_FALSE(t.MoveNode(99, 1, tmAfter));
    EXPECT_TRUE(TestMeldungen::Texte().last().contains("keinen Knoten mit dem Wert \"99\""));
    EXPECT_TRUE(Log().contains("TZEV_Tree<int>.MoveNode: Im Baum gibt es keinen Knoten mit dem Wert \"99\"."));

    // A failure while a node dies is only logged, and the clean-up says so.
    int o = 0;
    // The listener throws only when it is called without a new parent, which the removal by
    // KillChild causes here.
    t.RegisterReparentListener({&o, 1, [](TNode*, TNode* neu) {
        if (!neu) throw std::runtime_error("Abmelden gescheitert");
    }});
    // KillChild still returns true although the listener threw.
    EXPECT_TRUE(t.Root()->KillChild(0));
    EXPECT_EQ(TestMeldungen::Gezeigt().size(), 1);
    const QString log = Log();
    EXPECT_TRUE(log.contains("TZEV_TreeNode<int>.Destroy: Abmelden gescheitert"));
    EXPECT_TRUE(log.contains("TZEV_TreeNode<int>.Destroy: beendet nach Fehlern beim Aufräumen"));
}

TEST(TZEV_SimpleTreeNodeViewer, FillsRowsWithOrWithoutTheRoot) {
    TZEV_Tree<int> t(0);  // 0 ( 1 (11 12) 2 3 )
    for (int v : {1, 2, 3}) t.AddNode(v, 0);
    for (int v : {11, 12}) t.AddNode(v, 1);
    // The grid starts with a column named alt, which the filling replaces with the columns from
    // OnColumns.
    TVTQLNVRList grid;
    grid.AddColumn("alt");
    TZEV_SimpleTreeNodeViewer<int> v;
    v.OnColumns = [](TVTQLNVRList& g) { g.AddColumn("Wert"); };
    // Each node becomes one row whose single cell is the node's value.
    v.OnRow = [](TNode& n, TVRRow& row) { row.Cells = {n.Data()}; };
    v.OnFinished = [](TVTQLNVRList& g) { g.SelectRow(&g.Rows().Row(1)); };

    // With false the root is left out: its three children become the top rows, and their children
    // become nested rows.
    ASSERT_TRUE(v.FillTreeView(t.Root(), grid, false));
    ASSERT_EQ(grid.Columns().size(), 1);
    EXPECT_EQ(grid.Columns()[0].Header, "Wert");
    ASSERT_EQ(grid.Rows().Count(), 3);
    EXPECT_EQ(grid.Rows().Row(0).Text(0), "1");
    EXPECT_EQ(grid.Rows().Row(0).Children->Row(1).Text(0), "12");
    EXPECT_FALSE(grid.Rows().Row(2).HasChildren());
    EXPECT_EQ(grid.FocusedRow(), &grid.Rows().Row(1));  // the finishing step's selection survives

    // With true the root is the single top row, with its three children beneath it, and the rows
    // of the earlier fill are gone.
    ASSERT_TRUE(v.FillVRList(t.Root(), grid, true));
    ASSERT_EQ(grid.Rows().Count(), 1);
    EXPECT_EQ(grid.Rows().Row(0).Text(0), "0");
    EXPECT_EQ(grid.Rows().Row(0).Children->Count(), 3);

    TestMeldungen::Erwarte("TZEV_SimpleTreeNodeViewer<int>.FillVRList");
    // A null root makes the fill return false and show a message whose origin is FillVRList.
    EXPECT_FALSE(v.FillVRList(nullptr, grid, true));
}
