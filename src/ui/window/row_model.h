// List models over typed rows. A row type is a Q_GADGET whose Q_PROPERTYs
// are the roles a delegate reads (one role per property, named after it).
// The hand-written code builds a fresh std::vector of rows and hands it over
// with replace(); exports read the same typed rows back with rows(). A row
// type compares equal field by field (operator==), so that a replace touches
// only the rows that differ.
#pragma once

#include <QAbstractListModel>
#include <QMetaObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <algorithm>
#include <iterator>
#include <vector>

class GadgetListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY count_changed)
    // Goes up at every change of the rows, for a binding that reads them all.
    Q_PROPERTY(int revision READ revision NOTIFY revision_changed)

public:
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return row_count(); }
    int revision() const { return revision_; }
    // One row as a value whose properties are the row's fields.
    Q_INVOKABLE QVariant get(int row) const;
    // One field of every row, as texts in row order (a column measured
    // without making its rows' items); empty for a field the rows lack.
    Q_INVOKABLE QStringList texts(const QString& field) const;
    // One field of every row as it is held, in row order; empty for a field
    // the rows lack.
    QVariantList values(const QString& field) const;
    // Empties the list, whatever its row type.
    virtual void clear() = 0;
    Q_SIGNAL void count_changed();
    Q_SIGNAL void revision_changed();

protected:
    explicit GadgetListModel(const QMetaObject& row_type);
    virtual int row_count() const = 0;
    virtual const void* row_at(int i) const = 0;
    virtual QVariant row_value(int i) const = 0;

private:
    const QMetaObject& row_type_;
    int revision_ = 0;
};

template <class Row>
class RowList final : public GadgetListModel {
public:
    RowList() : GadgetListModel(Row::staticMetaObject) {}

    const std::vector<Row>& rows() const { return rows_; }
    void clear() override { replace({}); }

    // Replaces the rows. Views keep the delegates of the rows that stay:
    // between the rows equal at the start and at the end, the rows that
    // pair up with a new one change in place (dataChanged where they
    // differ), and the surplus is removed or inserted after them. Equal rows
    // signal nothing.
    void replace(std::vector<Row> rows) {
        const size_t before = rows_.size(), after = rows.size();
        const size_t shared = std::min(before, after);
        size_t head = 0, tail = 0;
        while (head < shared && rows_[head] == rows[head]) ++head;
        if (head == before && head == after) return;
        while (tail < shared - head && rows_[before - 1 - tail] == rows[after - 1 - tail]) ++tail;
        const size_t paired = std::min(before, after) - head - tail;
        for (size_t i = head; i < head + paired;) {
            if (rows_[i] == rows[i]) {
                ++i;
                continue;
            }
            const size_t first = i;
            for (; i < head + paired && !(rows_[i] == rows[i]); ++i) rows_[i] = std::move(rows[i]);
            emit dataChanged(index(static_cast<int>(first)), index(static_cast<int>(i - 1)));
        }
        const size_t at = head + paired;
        if (before > after) {
            beginRemoveRows({}, static_cast<int>(at), static_cast<int>(at + before - after - 1));
            rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(at),
                        rows_.begin() + static_cast<std::ptrdiff_t>(at + before - after));
            endRemoveRows();
        } else if (after > before) {
            // The new rows become the list as they stand, the rows kept
            // before the insertion moved back into them: no second copy of
            // a long list is made.
            beginInsertRows({}, static_cast<int>(at), static_cast<int>(at + after - before - 1));
            for (size_t i = 0; i < at; ++i) rows[i] = std::move(rows_[i]);
            rows_ = std::move(rows);
            endInsertRows();
        }
        if (before != after) emit count_changed();
    }

    // Replaces the rows as a new list: views drop every delegate and build
    // one per row again, those of unchanged rows too.
    void reset(std::vector<Row> rows) {
        const bool recount = rows.size() != rows_.size();
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        if (recount) emit count_changed();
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
