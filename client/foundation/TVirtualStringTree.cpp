#include "foundation/TVirtualStringTree.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

int TVirtualNode::Level() const
{
    int level = -1;
    for (const TVirtualNode *p = Parent; p; p = p->Parent)
        ++level;
    return level;
}

// ---------------------------------------------------------------- model

TVTVModel::TVTVModel(QObject *parent) : QAbstractItemModel(parent)
{
}

TVTVModel::~TVTVModel() = default;

void TVTVModel::Clear()
{
    beginResetModel();
    m_root.Children.clear();
    endResetModel();
}

TVirtualNode *TVTVModel::AddChild(TVirtualNode *AParent, std::any AData)
{
    TVirtualNode *parentNode = AParent ? AParent : &m_root;
    const int row = static_cast<int>(parentNode->Children.size());
    beginInsertRows(parentNode == &m_root ? QModelIndex() : IndexOf(parentNode), row, row);
    auto node = std::make_unique<TVirtualNode>();
    node->Parent = parentNode;
    node->Index = static_cast<unsigned>(row);
    node->Data = std::move(AData);
    TVirtualNode *raw = node.get();
    parentNode->Children.push_back(std::move(node));
    endInsertRows();
    return raw;
}

TVirtualNode *TVTVModel::InsertNode(TVirtualNode *ANode, std::any AData)
{
    if (!ANode || ANode == &m_root)
        return AddChild(nullptr, std::move(AData));
    TVirtualNode *parentNode = ANode->Parent;
    const int row = static_cast<int>(ANode->Index);
    beginInsertRows(parentNode == &m_root ? QModelIndex() : IndexOf(parentNode), row, row);
    auto node = std::make_unique<TVirtualNode>();
    node->Parent = parentNode;
    node->Data = std::move(AData);
    TVirtualNode *raw = node.get();
    parentNode->Children.insert(parentNode->Children.begin() + row, std::move(node));
    for (unsigned i = 0; i < parentNode->Children.size(); ++i)
        parentNode->Children[i]->Index = i;
    endInsertRows();
    return raw;
}

void TVTVModel::DeleteNode(TVirtualNode *ANode)
{
    if (!ANode || ANode == &m_root)
        return;
    TVirtualNode *parentNode = ANode->Parent;
    const int row = static_cast<int>(ANode->Index);
    beginRemoveRows(parentNode == &m_root ? QModelIndex() : IndexOf(parentNode), row, row);
    parentNode->Children.erase(parentNode->Children.begin() + row);
    for (unsigned i = 0; i < parentNode->Children.size(); ++i)
        parentNode->Children[i]->Index = i;
    endRemoveRows();
}

unsigned TVTVModel::TotalCount() const
{
    return static_cast<unsigned>(AllNodes().size());
}

TVirtualNode *TVTVModel::GetFirst() const
{
    return m_root.Child(0);
}

TVirtualNode *TVTVModel::GetNext(const TVirtualNode *ANode) const
{
    if (!ANode)
        return nullptr;
    if (!ANode->Children.empty())
        return ANode->Children.front().get();
    for (const TVirtualNode *n = ANode; n && n != &m_root; n = n->Parent) {
        if (n->Parent && n->Index + 1 < n->Parent->Children.size())
            return n->Parent->Children[n->Index + 1].get();
    }
    return nullptr;
}

TVirtualNode *TVTVModel::GetLast() const
{
    const TVirtualNode *n = &m_root;
    while (!n->Children.empty())
        n = n->Children.back().get();
    return n == &m_root ? nullptr : const_cast<TVirtualNode *>(n);
}

TVirtualNode *TVTVModel::GetPrevious(const TVirtualNode *ANode) const
{
    if (!ANode || !ANode->Parent)
        return nullptr;
    if (ANode->Index == 0)
        return ANode->Parent == &m_root ? nullptr : ANode->Parent;
    const TVirtualNode *n = ANode->Parent->Children[ANode->Index - 1].get();
    while (!n->Children.empty())
        n = n->Children.back().get();
    return const_cast<TVirtualNode *>(n);
}

std::vector<TVirtualNode *> TVTVModel::AllNodes() const
{
    std::vector<TVirtualNode *> out;
    for (TVirtualNode *n = GetFirst(); n; n = GetNext(n))
        out.push_back(n);
    return out;
}

void TVTVModel::BeginUpdate()
{
    ++m_updateCount;
}

void TVTVModel::EndUpdate()
{
    if (m_updateCount == 0)
        return;
    if (--m_updateCount == 0 && m_pendingStates) {
        m_pendingStates = false;
        const int rows = rowCount();
        if (rows > 0)
            emit dataChanged(index(0, 0), index(rows - 1, std::max(0, ColumnCount() - 1)));
        emit StatesChanged();
    }
}

void TVTVModel::NodeChanged(TVirtualNode *ANode)
{
    if (m_updateCount > 0) {
        m_pendingStates = true;
        return;
    }
    const QModelIndex first = IndexOf(ANode, 0);
    emit dataChanged(first, IndexOf(ANode, std::max(0, ColumnCount() - 1)));
    emit NodeStateChanged(ANode);
}

void TVTVModel::SetCheckState(TVirtualNode *ANode, TCheckState AState)
{
    if (!ANode || ANode->CheckState == AState)
        return;
    ANode->CheckState = AState;
    NodeChanged(ANode);
}

void TVTVModel::SetCheckType(TVirtualNode *ANode, TCheckType AType)
{
    if (!ANode || ANode->CheckType == AType)
        return;
    ANode->CheckType = AType;
    NodeChanged(ANode);
}

void TVTVModel::SetExpanded(TVirtualNode *ANode, bool AExpanded)
{
    if (!ANode || ANode->Expanded == AExpanded)
        return;
    ANode->Expanded = AExpanded;
    NodeChanged(ANode);
}

void TVTVModel::SetVisible(TVirtualNode *ANode, bool AVisible)
{
    if (!ANode || ANode->Visible == AVisible)
        return;
    ANode->Visible = AVisible;
    NodeChanged(ANode);
}

void TVTVModel::SetEnabled(TVirtualNode *ANode, bool AEnabled)
{
    if (!ANode || ANode->Enabled == AEnabled)
        return;
    ANode->Enabled = AEnabled;
    NodeChanged(ANode);
}

void TVTVModel::SetSelected(TVirtualNode *ANode, bool ASelected)
{
    if (!ANode || ANode->Selected == ASelected)
        return;
    ANode->Selected = ASelected;
    NodeChanged(ANode);
}

void TVTVModel::SetNodeHeight(TVirtualNode *ANode, int AHeight)
{
    if (!ANode || ANode->NodeHeight == AHeight)
        return;
    ANode->NodeHeight = AHeight;
    NodeChanged(ANode);
}

void TVTVModel::ClearSelection()
{
    BeginUpdate();
    for (TVirtualNode *n : AllNodes())
        SetSelected(n, false);
    EndUpdate();
}

void TVTVModel::RepaintNode(TVirtualNode *ANode)
{
    if (ANode)
        NodeChanged(ANode);
}

void TVTVModel::RecalcParents(TVirtualNode *ANode)
{
    for (TVirtualNode *p = ANode->Parent; p && p != &m_root; p = p->Parent) {
        if (p->CheckType != ctTriStateCheckBox)
            break;
        bool anyChecked = false, anyUnchecked = false;
        for (const auto &c : p->Children) {
            if (c->CheckType != ctTriStateCheckBox && c->CheckType != ctCheckBox)
                continue;
            if (c->CheckState == csCheckedNormal)
                anyChecked = true;
            else if (c->CheckState == csUncheckedNormal)
                anyUnchecked = true;
            else
                anyChecked = anyUnchecked = true;
        }
        const TCheckState s = anyChecked && anyUnchecked ? csMixedNormal
                              : anyChecked               ? csCheckedNormal
                                                         : csUncheckedNormal;
        SetCheckState(p, s);
    }
}

void TVTVModel::UserCheck(TVirtualNode *ANode, TCheckState AState)
{
    if (!ANode || !ANode->Enabled || ANode->CheckType == ctNone)
        return;
    BeginUpdate();
    if (ANode->CheckType == ctRadioButton) {
        if (AState == csCheckedNormal && ANode->Parent) {
            for (const auto &sib : ANode->Parent->Children)
                if (sib.get() != ANode && sib->CheckType == ctRadioButton)
                    SetCheckState(sib.get(), csUncheckedNormal);
        }
        SetCheckState(ANode, AState == csCheckedNormal ? csCheckedNormal : csUncheckedNormal);
    } else {
        if (AState == csMixedNormal)
            AState = csCheckedNormal;
        SetCheckState(ANode, AState);
        if (ANode->CheckType == ctTriStateCheckBox) {
            // The subtree follows, except disabled nodes and what lies below them.
            std::vector<TVirtualNode *> stack;
            for (const auto &c : ANode->Children)
                stack.push_back(c.get());
            while (!stack.empty()) {
                TVirtualNode *n = stack.back();
                stack.pop_back();
                if (!n->Enabled || n->CheckType != ctTriStateCheckBox)
                    continue;
                SetCheckState(n, AState);
                for (const auto &c : n->Children)
                    stack.push_back(c.get());
            }
        }
        RecalcParents(ANode);
    }
    EndUpdate();
    emit Checked(ANode);
}

void TVTVModel::SetColumns(const QList<TVTColumn> &AColumns)
{
    beginResetModel();
    m_columns = AColumns;
    endResetModel();
    emit ColumnsChanged();
}

int TVTVModel::AddColumn(const QString &AText, int AWidth)
{
    const int i = ColumnCount();
    beginInsertColumns(QModelIndex(), i, i);
    TVTColumn c;
    c.Text = AText;
    c.Width = AWidth;
    m_columns.append(c);
    endInsertColumns();
    emit ColumnsChanged();
    return i;
}

void TVTVModel::SetColumnWidth(int i, int AWidth)
{
    if (i < 0 || i >= ColumnCount() || m_columns[i].Width == AWidth)
        return;
    m_columns[i].Width = AWidth;
    emit ColumnsChanged();
}

void TVTVModel::SetColumnVisible(int i, bool AVisible)
{
    if (i < 0 || i >= ColumnCount() || m_columns[i].Visible == AVisible)
        return;
    m_columns[i].Visible = AVisible;
    emit ColumnsChanged();
}

void TVTVModel::SetColumnText(int i, const QString &AText, const QString &AHint)
{
    if (i < 0 || i >= ColumnCount())
        return;
    m_columns[i].Text = AText;
    m_columns[i].Hint = AHint;
    emit headerDataChanged(Qt::Horizontal, i, i);
}

void TVTVModel::SetColumnAlignment(int i, int AAlignment, int ACaptionAlignment)
{
    if (i < 0 || i >= ColumnCount())
        return;
    m_columns[i].Alignment = AAlignment;
    m_columns[i].CaptionAlignment = ACaptionAlignment;
    emit headerDataChanged(Qt::Horizontal, i, i);
}

void TVTVModel::SetDefaultNodeHeight(int AHeight)
{
    if (AHeight == m_defaultNodeHeight)
        return;
    m_defaultNodeHeight = AHeight;
    m_pendingStates = true;
    if (!InUpdate()) {
        m_pendingStates = false;
        emit layoutChanged();
        emit StatesChanged();
    }
}

void TVTVModel::SortChildren(TVirtualNode *ANode, int AColumn, TSortDirection ADirection)
{
    auto &ch = ANode->Children;
    std::stable_sort(ch.begin(), ch.end(), [&](const auto &a, const auto &b) {
        const int r = OnCompareNodes
                          ? OnCompareNodes(a.get(), b.get(), AColumn)
                          : QString::localeAwareCompare(Text(a.get(), AColumn), Text(b.get(), AColumn));
        return ADirection == sdAscending ? r < 0 : r > 0;
    });
    for (unsigned i = 0; i < ch.size(); ++i) {
        ch[i]->Index = i;
        SortChildren(ch[i].get(), AColumn, ADirection);
    }
}

void TVTVModel::SortTree(int AColumn, TSortDirection ADirection)
{
    if (AColumn < 0 || AColumn >= ColumnCount())
        return;
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    QList<TVirtualNode *> nodes;
    for (const QModelIndex &i : before)
        nodes.append(NodeOf(i));
    SortChildren(&m_root, AColumn, ADirection);
    QModelIndexList after;
    for (int k = 0; k < before.size(); ++k)
        after.append(nodes[k] ? IndexOf(nodes[k], before[k].column()) : QModelIndex());
    changePersistentIndexList(before, after);
    emit layoutChanged();
    emit StatesChanged();
}

QString TVTVModel::Text(const TVirtualNode *ANode, int AColumn) const
{
    if (!ANode)
        return {};
    if (OnGetText)
        return OnGetText(ANode, AColumn);
    return AColumn >= 0 && AColumn < ANode->Texts.size() ? ANode->Texts.at(AColumn) : QString();
}

std::vector<int> TVTVModel::VisibleColumns() const
{
    std::vector<int> cols;
    for (int i = 0; i < ColumnCount(); ++i)
        if (m_columns[i].Visible)
            cols.push_back(i);
    if (cols.empty() && ColumnCount() == 0)
        cols.push_back(-1); // a grid without columns shows its main column only
    return cols;
}

QString TVTVModel::ContentToText(QChar ASeparator) const
{
    const std::vector<int> cols = VisibleColumns();
    QString out;
    QStringList line;
    if (ColumnCount() > 0) {
        for (int c : cols)
            line << m_columns[c].Text;
        out += line.join(ASeparator) + QStringLiteral("\r\n");
    }
    for (TVirtualNode *n = GetFirst(); n; n = GetNext(n)) {
        line.clear();
        for (int c : cols)
            line << Text(n, c < 0 ? 0 : c);
        out += line.join(ASeparator) + QStringLiteral("\r\n");
    }
    return out;
}

QString TVTVModel::ContentToHTML() const
{
    const std::vector<int> cols = VisibleColumns();
    QString out = QStringLiteral("<table border=\"1\" cellspacing=\"0\">\r\n");
    if (ColumnCount() > 0) {
        out += QStringLiteral("<tr>");
        for (int c : cols)
            out += QStringLiteral("<th>") + m_columns[c].Text.toHtmlEscaped() + QStringLiteral("</th>");
        out += QStringLiteral("</tr>\r\n");
    }
    for (TVirtualNode *n = GetFirst(); n; n = GetNext(n)) {
        out += QStringLiteral("<tr>");
        for (int c : cols)
            out += QStringLiteral("<td>") + Text(n, c < 0 ? 0 : c).toHtmlEscaped() + QStringLiteral("</td>");
        out += QStringLiteral("</tr>\r\n");
    }
    out += QStringLiteral("</table>");
    return out;
}

namespace {

QByteArray RtfEscape(const QString &s)
{
    QByteArray out;
    for (QChar ch : s) {
        const ushort u = ch.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u >= 0x20 && u < 0x80) {
            out += static_cast<char>(u);
        } else {
            out += "\\u" + QByteArray::number(static_cast<short>(u)) + '?';
        }
    }
    return out;
}

} // namespace

QByteArray TVTVModel::ContentToRTF() const
{
    const std::vector<int> cols = VisibleColumns();
    QByteArray out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\r\n";
    auto row = [&](const QStringList &cells) {
        out += "\\trowd";
        int x = 0;
        for (int k = 0; k < cells.size(); ++k) {
            x += 15 * (cols[k] < 0 ? 100 : std::max(1, m_columns[cols[k]].Width));
            out += "\\cellx" + QByteArray::number(x);
        }
        out += "\r\n";
        for (const QString &c : cells)
            out += "\\intbl " + RtfEscape(c) + "\\cell ";
        out += "\\row\r\n";
    };
    if (ColumnCount() > 0) {
        QStringList head;
        for (int c : cols)
            head << m_columns[c].Text;
        row(head);
    }
    for (TVirtualNode *n = GetFirst(); n; n = GetNext(n)) {
        QStringList cells;
        for (int c : cols)
            cells << Text(n, c < 0 ? 0 : c);
        row(cells);
    }
    out += "}";
    return out;
}

QModelIndex TVTVModel::IndexOf(const TVirtualNode *ANode, int AColumn) const
{
    if (!ANode || ANode == &m_root)
        return {};
    return createIndex(static_cast<int>(ANode->Index), AColumn, const_cast<TVirtualNode *>(ANode));
}

TVirtualNode *TVTVModel::NodeOf(const QModelIndex &AIndex) const
{
    return AIndex.isValid() ? static_cast<TVirtualNode *>(AIndex.internalPointer()) : nullptr;
}

QModelIndex TVTVModel::index(int row, int column, const QModelIndex &parent) const
{
    const TVirtualNode *p = parent.isValid() ? NodeOf(parent) : &m_root;
    if (row < 0 || column < 0 || column >= columnCount() || static_cast<unsigned>(row) >= p->ChildCount())
        return {};
    return createIndex(row, column, p->Children[row].get());
}

QModelIndex TVTVModel::parent(const QModelIndex &child) const
{
    const TVirtualNode *n = NodeOf(child);
    if (!n || !n->Parent || n->Parent == &m_root)
        return {};
    return IndexOf(n->Parent, 0);
}

int TVTVModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    const TVirtualNode *p = parent.isValid() ? NodeOf(parent) : &m_root;
    return static_cast<int>(p->ChildCount());
}

int TVTVModel::columnCount(const QModelIndex &) const
{
    return std::max(1, ColumnCount());
}

namespace {

Qt::Alignment ToQtAlignment(int a)
{
    switch (a) {
    case 1:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 2:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

QVariant TVTVModel::data(const QModelIndex &index, int role) const
{
    const TVirtualNode *n = NodeOf(index);
    if (!n)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return Text(n, index.column());
    case Qt::CheckStateRole:
        if (index.column() != MainColumn && !(index.column() == 0 && ColumnCount() == 0))
            return {};
        if (n->CheckType == ctNone)
            return {};
        return n->CheckState == csCheckedNormal ? Qt::Checked
               : n->CheckState == csMixedNormal ? Qt::PartiallyChecked
                                                : Qt::Unchecked;
    case Qt::SizeHintRole:
        return QSize(-1, n->NodeHeight > 0 ? n->NodeHeight : m_defaultNodeHeight);
    case Qt::ForegroundRole:
        if (!n->Enabled)
            return QColor(128, 128, 128);  // disabled nodes are greyed
        return {};
    case Qt::BackgroundRole:
        if (OnBeforeCellPaint) {
            const QColor c = OnBeforeCellPaint(n, index.column());
            if (c.isValid())
                return c;
        }
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() < ColumnCount())
            return QVariant::fromValue(ToQtAlignment(m_columns[index.column()].Alignment));
        return {};
    default:
        return {};
    }
}

bool TVTVModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    TVirtualNode *n = NodeOf(index);
    if (!n || role != Qt::CheckStateRole)
        return false;
    const auto s = static_cast<Qt::CheckState>(value.toInt());
    UserCheck(n, s == Qt::Checked            ? csCheckedNormal
                 : s == Qt::PartiallyChecked ? csMixedNormal
                                             : csUncheckedNormal);
    return true;
}

Qt::ItemFlags TVTVModel::flags(const QModelIndex &index) const
{
    const TVirtualNode *n = NodeOf(index);
    if (!n)
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable;
    if (n->Enabled)
        f |= Qt::ItemIsEnabled;
    if (n->CheckType != ctNone)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant TVTVModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_columns[section].Text;
    case Qt::ToolTipRole:
        return m_columns[section].Hint;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(ToQtAlignment(m_columns[section].CaptionAlignment));
    default:
        return {};
    }
}

bool TVTVModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount())
        return false;
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        SetColumnText(section, value.toString(), m_columns[section].Hint);
    else if (role == Qt::ToolTipRole)
        SetColumnText(section, m_columns[section].Text, value.toString());
    else
        return false;
    return true;
}

// ---------------------------------------------------------------- view

namespace {

// Draws radio buttons for radio nodes and the grid lines of the body.
class TVTVDelegate : public QStyledItemDelegate
{
public:
    explicit TVTVDelegate(TVirtualStringTree *tree) : QStyledItemDelegate(tree), m_tree(tree) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        TVirtualNode *n = m_tree->Model()->NodeOf(index);
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget *w = option.widget;
        QStyle *style = w ? w->style() : QApplication::style();
        if (n && n->CheckType == ctRadioButton && (opt.features & QStyleOptionViewItem::HasCheckIndicator)) {
            const QRect check = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, w);
            opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
            opt.rect.setLeft(check.right() + 3);
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
            QStyleOptionButton radio;
            radio.rect = check;
            radio.state = (n->CheckState == csCheckedNormal ? QStyle::State_On : QStyle::State_Off) |
                          (n->Enabled ? QStyle::State_Enabled : QStyle::State_None);
            style->drawPrimitive(QStyle::PE_IndicatorRadioButton, &radio, painter, w);
        } else {
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
        }
        painter->save();
        painter->setPen(ColorToQColor(m_tree->Colors.GridLineColor));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->restore();
    }

    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        TVirtualNode *n = m_tree->Model()->NodeOf(index);
        if (n && n->CheckType == ctRadioButton && event->type() == QEvent::MouseButtonRelease) {
            QStyleOptionViewItem opt = option;
            initStyleOption(&opt, index);
            const QWidget *w = option.widget;
            QStyle *style = w ? w->style() : QApplication::style();
            const QRect check = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, w);
            if (check.contains(static_cast<QMouseEvent *>(event)->position().toPoint()) && n->Enabled) {
                model->setData(index, Qt::Checked, Qt::CheckStateRole);
                return true;
            }
            return false;
        }
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }

private:
    TVirtualStringTree *m_tree;
};

} // namespace

TVirtualStringTree::TVirtualStringTree(QWidget *parent) : QTreeView(parent), m_model(new TVTVModel(this))
{
    setModel(m_model);
    setItemDelegate(new TVTVDelegate(this));
    setUniformRowHeights(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);

    connect(m_model, &TVTVModel::StatesChanged, this, &TVirtualStringTree::SyncAll);
    connect(m_model, &TVTVModel::modelReset, this, [this] {
        SyncColumns();
        SyncAll();
    });
    connect(m_model, &TVTVModel::NodeStateChanged, this, &TVirtualStringTree::SyncNode);
    connect(m_model, &TVTVModel::ColumnsChanged, this, &TVirtualStringTree::SyncColumns);
    connect(m_model, &TVTVModel::rowsInserted, this, [this](const QModelIndex &parent, int first, int last) {
        for (int r = first; r <= last; ++r)
            SyncNode(m_model->NodeOf(m_model->index(r, 0, parent)));
    });
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex &i) {
        if (!m_syncing)
            m_model->SetExpanded(m_model->NodeOf(i), true);
    });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex &i) {
        if (!m_syncing)
            m_model->SetExpanded(m_model->NodeOf(i), false);
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &sel, const QItemSelection &desel) {
                if (m_syncing)
                    return;
                m_syncing = true;
                for (const QModelIndex &i : desel.indexes())
                    if (i.column() == 0)
                        m_model->SetSelected(m_model->NodeOf(i), false);
                for (const QModelIndex &i : sel.indexes())
                    if (i.column() == 0)
                        m_model->SetSelected(m_model->NodeOf(i), true);
                m_syncing = false;
            });
    connect(header(), &QHeaderView::sectionResized, this, [this](int i, int, int size) {
        if (!m_syncing && size > 0)
            m_model->SetColumnWidth(i, size);
    });
    connect(header(), &QHeaderView::sectionClicked, this, [this](int i) {
        if (OnHeaderClick)
            OnHeaderClick(this, THitInfo{i, mbLeft});
    });
    ApplyLook();
}

void TVirtualStringTree::SyncColumns()
{
    m_syncing = true;
    for (int i = 0; i < m_model->ColumnCount(); ++i) {
        const TVTColumn &c = m_model->Column(i);
        header()->resizeSection(i, c.Width);
        header()->setSectionHidden(i, !c.Visible);
    }
    header()->setVisible(m_model->ColumnCount() > 0);
    m_syncing = false;
}

void TVirtualStringTree::SyncNode(TVirtualNode *ANode)
{
    if (!ANode || m_syncing)
        return;
    m_syncing = true;
    const QModelIndex i = m_model->IndexOf(ANode);
    setRowHidden(static_cast<int>(ANode->Index), i.parent(), !ANode->Visible);
    if (isExpanded(i) != ANode->Expanded)
        setExpanded(i, ANode->Expanded);
    const bool sel = selectionModel()->isSelected(i);
    if (sel != ANode->Selected)
        selectionModel()->select(
            i, (ANode->Selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                   QItemSelectionModel::Rows);
    m_syncing = false;
}

void TVirtualStringTree::SyncAll()
{
    for (TVirtualNode *n : m_model->AllNodes())
        SyncNode(n);
    doItemsLayout();
}

QString TVirtualStringTree::LookStyleSheet() const
{
    auto name = [](TColor c) { return ColorToQColor(c).name(); };
    const QString fontColor = Font.TextColor().name();
    const QString headFontColor = Header.Font.TextColor().name();
    return QStringLiteral("QTreeView { background-color: %1; color: %2; border: %3px solid %4; "
                          "selection-background-color: %5; selection-color: %2; }\n"
                          "QTreeView::item:selected:active { background-color: %5; }\n"
                          "QTreeView::item:selected:!active { background-color: %6; }\n"
                          "QHeaderView { background-color: %7; }\n"
                          "QHeaderView::section { background-color: %8; color: %9; padding: 2px; "
                          "border: 0px; border-right: 1px solid %10; border-bottom: 1px solid %10; }")
        .arg(name(Color), fontColor, QString::number(BorderWidth), name(Colors.BorderColor),
             name(Colors.FocusedSelectionColor), name(Colors.UnfocusedSelectionColor),
             name(Header.Background), name(Header.HeadColor), headFontColor)
        .arg(name(Colors.GridLineColor));
}

void TVirtualStringTree::ApplyLook()
{
    // With theme-aware painting the desktop theme decides the colours.
    setStyleSheet(ThemeAware ? QString() : LookStyleSheet());
    setFont(Font.ToQFont());
    header()->setFont(Header.Font.ToQFont());
    viewport()->update();
}
