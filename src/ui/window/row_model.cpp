#include "ui/window/row_model.h"

#include <QMetaProperty>

namespace {
constexpr int FIRST_ROLE = Qt::UserRole + 1;
}

int GadgetListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : row_count(); }

QVariant GadgetListModel::data(const QModelIndex& index, int role) const {
    const int field = role - FIRST_ROLE;
    if (!index.isValid() || index.row() >= row_count() || field < 0 || field >= row_type_.propertyCount())
        return {};
    return row_type_.property(field).readOnGadget(row_at(index.row()));
}

QHash<int, QByteArray> GadgetListModel::roleNames() const {
    QHash<int, QByteArray> roles;
    for (int i = 0; i < row_type_.propertyCount(); ++i) roles.insert(FIRST_ROLE + i, row_type_.property(i).name());
    return roles;
}

QVariant GadgetListModel::get(int row) const {
    if (row < 0 || row >= row_count()) return {};
    return row_value(row);
}
