#include "ui/window/row_model.h"

#include <QMetaProperty>

namespace {
constexpr int FIRST_ROLE = Qt::UserRole + 1;
}

GadgetListModel::GadgetListModel(const QMetaObject& row_type) : row_type_(row_type) {
    const auto changed = [this] {
        ++revision_;
        emit revision_changed();
    };
    connect(this, &QAbstractItemModel::dataChanged, this, changed);
    connect(this, &QAbstractItemModel::rowsInserted, this, changed);
    connect(this, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(this, &QAbstractItemModel::modelReset, this, changed);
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

QStringList GadgetListModel::texts(const QString& field) const {
    QStringList out;
    const int index = row_type_.indexOfProperty(field.toUtf8().constData());
    if (index < 0) return out;
    const QMetaProperty property = row_type_.property(index);
    out.reserve(row_count());
    if (property.metaType() == QMetaType::fromType<QString>()) {
        // A text field is read straight into the list, without a QVariant
        // between (as QMetaProperty::readOnGadget calls the row type):
        // a long list is read in a few milliseconds.
        const int local = index - row_type_.propertyOffset();
        for (int i = 0; i < row_count(); ++i) {
            QString text;
            void* argv[] = {&text};
            row_type_.d.static_metacall(reinterpret_cast<QObject*>(const_cast<void*>(row_at(i))),
                                        QMetaObject::ReadProperty, local, argv);
            out.append(std::move(text));
        }
        return out;
    }
    for (int i = 0; i < row_count(); ++i) out.append(property.readOnGadget(row_at(i)).toString());
    return out;
}

QVariantList GadgetListModel::values(const QString& field) const {
    QVariantList out;
    const int index = row_type_.indexOfProperty(field.toUtf8().constData());
    if (index < 0) return out;
    const QMetaProperty property = row_type_.property(index);
    out.reserve(row_count());
    for (int i = 0; i < row_count(); ++i) out.append(property.readOnGadget(row_at(i)));
    return out;
}
