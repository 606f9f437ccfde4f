#pragma once
// Shows a ContentsTree in a tree view: one column, the node's caption decoded from Windows-1251.

#include "catalogue/ContentsTree.h"

#include <QAbstractItemModel>

class ContentsTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    using QAbstractItemModel::QAbstractItemModel;

    void setTree(ContentsTree tree);
    const ContentsTree& tree() const { return tree_; }
    // The node an index stands for; ContentsTree::None for an invalid index.
    ContentsTree::NodeId nodeOf(const QModelIndex& index) const;
    QModelIndex indexOf(ContentsTree::NodeId node) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    ContentsTree tree_;
};
