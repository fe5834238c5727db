// List models over typed rows. A row type is a Q_GADGET whose Q_PROPERTYs
// are the roles a delegate reads (one role per property, named after it).
// The hand-written code builds a fresh std::vector of rows and hands it over
// with replace(); exports read the same typed rows back with rows().
#pragma once

#include <QAbstractListModel>
#include <QMetaObject>
#include <QtQml/qqmlregistration.h>
#include <vector>

class GadgetListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY count_changed)

public:
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return row_count(); }
    // One row as a value whose properties are the row's fields.
    Q_INVOKABLE QVariant get(int row) const;
    Q_SIGNAL void count_changed();

protected:
    explicit GadgetListModel(const QMetaObject& row_type) : row_type_(row_type) {}
    virtual int row_count() const = 0;
    virtual const void* row_at(int i) const = 0;
    virtual QVariant row_value(int i) const = 0;

private:
    const QMetaObject& row_type_;
};

template <class Row>
class RowList final : public GadgetListModel {
public:
    RowList() : GadgetListModel(Row::staticMetaObject) {}

    const std::vector<Row>& rows() const { return rows_; }

    // Replaces every row at once: views rebuild their delegates.
    void replace(std::vector<Row> rows) {
        const size_t before = rows_.size();
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        if (rows_.size() != before) emit count_changed();
    }

protected:
    int row_count() const override { return static_cast<int>(rows_.size()); }
    const void* row_at(int i) const override { return &rows_[static_cast<size_t>(i)]; }
    QVariant row_value(int i) const override { return QVariant::fromValue(rows_[static_cast<size_t>(i)]); }

private:
    std::vector<Row> rows_;
};

// Declares a list property of UiState: the model QML reads, and the typed
// list the hand-written code fills.
#define PM_LIST(row, name)                                      \
    Q_PROPERTY(GadgetListModel* name READ name CONSTANT)        \
public:                                                         \
    GadgetListModel* name() { return &m_##name; }               \
    RowList<row>& name##_list() { return m_##name; }            \
                                                                \
private:                                                        \
    RowList<row> m_##name;
