#pragma once

#include "foundation/TFont.h"

#include <QAbstractItemModel>
#include <QStringList>
#include <QTreeView>
#include <any>
#include <functional>
#include <memory>
#include <vector>

// The tree grid of the client: a model of nodes (each with a check box, a
// tri-state box, a radio button or none, enabled or disabled, visible or
// hidden, and any data the filler stores) and a QTreeView that shows it.
// Fillers and helpers work on the model, so they need no window.

enum TCheckType { ctNone, ctCheckBox, ctTriStateCheckBox, ctRadioButton };
enum TCheckState { csUncheckedNormal, csMixedNormal, csCheckedNormal };
enum TSortDirection { sdAscending, sdDescending };
enum TMouseButton { mbLeft, mbRight, mbMiddle };

class TVirtualNode
{
public:
    TVirtualNode *Parent = nullptr;
    std::vector<std::unique_ptr<TVirtualNode>> Children;
    unsigned Index = 0; // position among its siblings
    TCheckType CheckType = ctNone;
    TCheckState CheckState = csUncheckedNormal;
    bool Expanded = false;
    bool Visible = true;
    bool Enabled = true;
    bool Selected = false;
    int NodeHeight = 0; // 0: the tree's default height
    std::any Data;      // a record copy or an object reference, as the filler stored it
    QStringList Texts;  // cell texts when no text handler is set

    unsigned ChildCount() const { return static_cast<unsigned>(Children.size()); }
    TVirtualNode *Child(unsigned i) const { return i < Children.size() ? Children[i].get() : nullptr; }
    int Level() const; // 0 for top-level nodes

    template <class R> R *GetData() { return std::any_cast<R>(&Data); }
    template <class R> const R *GetData() const { return std::any_cast<R>(&Data); }
};

// One column of the grid.
struct TVTColumn
{
    QString Text;
    QString Hint;
    int Width = 50;
    bool Visible = true;
    int Alignment = 0;        // 0 left, 1 right, 2 centre
    int CaptionAlignment = 0; // likewise, for the caption
};

// Which header column a click hit (-1 beside every column) and with which button.
struct THitInfo
{
    int Column = -1;
    TMouseButton Button = mbLeft;
};

class TVTVModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit TVTVModel(QObject *parent = nullptr);
    ~TVTVModel() override;

    // Structure.
    void Clear();
    TVirtualNode *AddChild(TVirtualNode *AParent, std::any AData = {});
    // A new sibling placed before ANode (none: appended at the top level).
    TVirtualNode *InsertNode(TVirtualNode *ANode, std::any AData = {});
    void DeleteNode(TVirtualNode *ANode);
    unsigned RootNodeCount() const { return m_root.ChildCount(); }
    unsigned TotalCount() const;
    TVirtualNode *RootNode() { return &m_root; }
    // Walk in display order (parents before their children).
    TVirtualNode *GetFirst() const;
    TVirtualNode *GetNext(const TVirtualNode *ANode) const;
    TVirtualNode *GetLast() const;
    TVirtualNode *GetPrevious(const TVirtualNode *ANode) const;
    std::vector<TVirtualNode *> AllNodes() const;

    // Batches of changes: views follow once, at the end of the outermost update.
    void BeginUpdate();
    void EndUpdate();
    bool InUpdate() const { return m_updateCount > 0; }

    // Node states, set directly (no check events).
    void SetCheckState(TVirtualNode *ANode, TCheckState AState);
    void SetCheckType(TVirtualNode *ANode, TCheckType AType);
    void SetExpanded(TVirtualNode *ANode, bool AExpanded);
    void SetVisible(TVirtualNode *ANode, bool AVisible);
    void SetEnabled(TVirtualNode *ANode, bool AEnabled);
    void SetSelected(TVirtualNode *ANode, bool ASelected);
    void SetNodeHeight(TVirtualNode *ANode, int AHeight);
    void ClearSelection();
    void RepaintNode(TVirtualNode *ANode);
    // A check by the operator: boxes of a tri-state subtree follow, parents show
    // mixed states, a radio button clears its sibling radio buttons.
    void UserCheck(TVirtualNode *ANode, TCheckState AState);

    // Columns and rows.
    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    const TVTColumn &Column(int i) const { return m_columns.at(i); }
    void SetColumns(const QList<TVTColumn> &AColumns);
    int AddColumn(const QString &AText, int AWidth = 50);
    void SetColumnWidth(int i, int AWidth);
    void SetColumnVisible(int i, bool AVisible);
    void SetColumnText(int i, const QString &AText, const QString &AHint);
    void SetColumnAlignment(int i, int AAlignment, int ACaptionAlignment);
    int DefaultNodeHeight() const { return m_defaultNodeHeight; }
    void SetDefaultNodeHeight(int AHeight);

    // Header state.
    int SortColumn = -1;
    TSortDirection SortDirection = sdAscending;
    int MainColumn = 0;
    void SortTree(int AColumn, TSortDirection ADirection);

    // Cell texts: the handler when set, else the node's own texts.
    std::function<QString(const TVirtualNode *, int)> OnGetText;
    // Order of two nodes for sorting: negative, 0 or positive; text order when unset.
    std::function<int(const TVirtualNode *, const TVirtualNode *, int)> OnCompareNodes;
    QString Text(const TVirtualNode *ANode, int AColumn) const;
    // Background of one cell before it is painted; an invalid colour leaves the grid's own.
    std::function<QColor(const TVirtualNode *, int)> OnBeforeCellPaint;

    // Renderings of every node under the visible column captions.
    QString ContentToText(QChar ASeparator) const;
    QString ContentToHTML() const;
    QByteArray ContentToRTF() const;

    QModelIndex IndexOf(const TVirtualNode *ANode, int AColumn = 0) const;
    TVirtualNode *NodeOf(const QModelIndex &AIndex) const;

    // QAbstractItemModel
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role) override;

signals:
    void NodeStateChanged(TVirtualNode *ANode); // expansion, visibility or selection of one node
    void StatesChanged();                       // many nodes at once: views resynchronise
    void ColumnsChanged();
    void Checked(TVirtualNode *ANode); // the operator changed a check state

private:
    void NodeChanged(TVirtualNode *ANode);
    void RecalcParents(TVirtualNode *ANode);
    void SortChildren(TVirtualNode *ANode, int AColumn, TSortDirection ADirection);
    std::vector<int> VisibleColumns() const;

    TVirtualNode m_root;
    QList<TVTColumn> m_columns;
    int m_defaultNodeHeight = 20;
    int m_updateCount = 0;
    bool m_pendingStates = false;
};

// Colours of the grid body.
struct TVTColors
{
    TColor GridLineColor = 0xC0C0C0;
    TColor BorderColor = 0x808080;
    TColor FocusedSelectionColor = 0xD77800;
    TColor UnfocusedSelectionColor = 0xC0C0C0;
};

// The header of the grid: Background fills the header band, HeadColor the column captions.
struct TVTHeader
{
    TColor Background = static_cast<TColor>(0xFF00000F);
    TColor HeadColor = static_cast<TColor>(0xFF00000F);
    TFont Font;
};

class TVirtualStringTree : public QTreeView
{
    Q_OBJECT
public:
    explicit TVirtualStringTree(QWidget *parent = nullptr);

    TVTVModel *Model() const { return m_model; }

    // The look, applied by ApplyLook() (the style operations call it).
    TVTColors Colors;
    TVTHeader Header;
    TFont Font;
    TColor Color = static_cast<TColor>(0xFF000005);
    int BorderWidth = 0;
    bool ThemeAware = true; // paint option: leave the colours to the desktop theme
    void ApplyLook();
    QString LookStyleSheet() const;

    // A click on the header (the header click handlers of the helpers take it).
    std::function<void(TVirtualStringTree *, const THitInfo &)> OnHeaderClick;

private:
    void SyncAll();
    void SyncNode(TVirtualNode *ANode);
    void SyncColumns();

    TVTVModel *m_model;
    bool m_syncing = false;
};
