/*
 * Adapts a ContentsTree to Qt's item model. Each index carries its node id in internalId, so
 * parent and data look nodes up directly. The invisible root is the invalid index, mapped to
 * ContentsTree::None. There is one column, and a node's row comes from the tree's own row number.
 * setTree resets the whole model, so views drop every index they held.
 */
#include "mainwindow/ContentsTreeModel.h"

#include "widgets/TextCodec.h"

namespace {

// The limit counts bytes of Windows-1251 text, one byte per character.
constexpr std::size_t LongestToolTip = 4096;

} // namespace

void ContentsTreeModel::setTree(ContentsTree tree) {
    beginResetModel();
    tree_ = std::move(tree);
    endResetModel();
}

ContentsTree::NodeId ContentsTreeModel::nodeOf(const QModelIndex& index) const {
    if (!index.isValid())
        return ContentsTree::None;
    // This reverses the quintptr cast made in createIndex.
    return static_cast<ContentsTree::NodeId>(index.internalId());
}

QModelIndex ContentsTreeModel::indexOf(ContentsTree::NodeId node) const {
    if (node == ContentsTree::None)
        return {};
    // The row is taken from the tree, so it must match the node's position under its parent.
    return createIndex(tree_.node(node).row, 0, static_cast<quintptr>(node));
}

QModelIndex ContentsTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0 || (parent.isValid() && parent.column() != 0))
        return {};
    const auto parentNode = nodeOf(parent);
    // Rows past the parent's child count give an invalid index, so the tree is never asked for a
    // child it lacks.
    if (row >= tree_.childCount(parentNode))
        return {};
    return createIndex(row, 0, static_cast<quintptr>(tree_.child(parentNode, row)));
}

QModelIndex ContentsTreeModel::parent(const QModelIndex& child) const {
    const auto node = nodeOf(child);
    if (node == ContentsTree::None)
        return {};
    // A parent of ContentsTree::None gives the invalid index, which is the root.
    return indexOf(tree_.node(node).parent);
}

int ContentsTreeModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() && parent.column() != 0)
        return 0;
    // An empty tree answers 0 before childCount is asked about the root.
    if (tree_.empty())
        return 0;
    return tree_.childCount(nodeOf(parent));
}

int ContentsTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant ContentsTreeModel::data(const QModelIndex& index, int role) const {
    const auto node = nodeOf(index);
    if (node == ContentsTree::None)
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return fromCp1251(tree_.node(node).text);
    if (role == Qt::ToolTipRole) {
        // A tool tip shows a screenful at most: a longer caption's tip ends with an ellipsis.
        const std::string_view text = tree_.node(node).text;
        if (text.size() <= LongestToolTip)
            return fromCp1251(text);
        // A 5000-byte caption shows its first 4096 bytes decoded, followed by U+2026.
        return fromCp1251(text.substr(0, LongestToolTip)) + QChar(0x2026);
    }
    return {};
}

Qt::ItemFlags ContentsTreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Items can be selected but not edited.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
