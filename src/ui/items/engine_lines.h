// The engines of one family (the answer engines with `geo`, the search
// engines otherwise) laid out `columns` to a line, as a list model of lines
// for the engine grids: a line's `cells` holds its engines' rows (key,
// label, geo, available, selected) in the order they came. A new list of
// engines signals only the lines whose engines changed, so a toggle keeps
// every card, and lines come and go at the end. The items given one list
// (the same list, not an equal copy) read it once between them: the two
// cards of a page that shows both families, and a card whose family is set
// after its list.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

#include "ui/window/row_model.h"

namespace pm {

// One engine of a line, as its card reads it.
struct EngineCell {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(bool geo MEMBER geo)
    Q_PROPERTY(bool available MEMBER available)
    Q_PROPERTY(bool selected MEMBER selected)
public:
    QString key, label;
    bool geo = false, available = false, selected = false;
    bool operator==(const EngineCell&) const = default;
};

// A line's engines; `cells` makes their values when a card reads them, so
// that the lines out of view make none.
struct EngineLineRow {
    Q_GADGET
    Q_PROPERTY(QVariantList cells READ cells)
public:
    std::vector<EngineCell> engines;
    QVariantList cells() const;
    bool operator==(const EngineLineRow&) const = default;
};

// The engines of `engines` (rows as sent: key, label, geo, available,
// selected), each family's in the order they came.
struct EngineFamilies {
    QVariantList engines;  // the list read
    std::vector<EngineCell> search, geo;
    const std::vector<EngineCell>& cells(bool geo_family) const { return geo_family ? geo : search; }
};
EngineFamilies engine_families(const QVariantList& engines);

// `cells`, `columns` (at least 1) a line.
std::vector<EngineLineRow> engine_lines(const std::vector<EngineCell>& cells, int columns);

class EngineLines : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList engines READ engines WRITE set_engines NOTIFY engines_changed)
    Q_PROPERTY(bool geo READ geo WRITE set_geo NOTIFY geo_changed)
    Q_PROPERTY(int columns READ columns WRITE set_columns NOTIFY columns_changed)
    // The engines of the family.
    Q_PROPERTY(int count READ count NOTIFY count_changed)
    Q_PROPERTY(GadgetListModel* lines READ lines CONSTANT)

public:
    explicit EngineLines(QObject* parent = nullptr);

    QVariantList engines() const { return families_->engines; }
    bool geo() const { return geo_; }
    int columns() const { return columns_; }
    int count() const { return count_; }
    GadgetListModel* lines() { return &lines_; }

    void set_engines(const QVariantList& engines);
    void set_geo(bool geo);
    void set_columns(int columns);

    Q_SIGNAL void engines_changed();
    Q_SIGNAL void geo_changed();
    Q_SIGNAL void columns_changed();
    Q_SIGNAL void count_changed();

private:
    void rebuild();

    std::shared_ptr<const EngineFamilies> families_;
    bool geo_ = false;
    int columns_ = 2;
    int count_ = 0;
    RowList<EngineLineRow> lines_;
};

}  // namespace pm
