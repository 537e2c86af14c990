#pragma once
// One line per field of a data-entry form: the call declares the dataset field (type, size,
// required, display label), lays out its caption label with the control as buddy, binds the
// control to the field and names it with its kind's prefix and the field name
// ("dbedt" + "Descricao" = "dbedtDescricao"). The label and the field name are written once.
//
//   vx::FieldForm form(tbsFormulario, Ds_padrao);      // Ds_padrao's dataset gets the fields
//   form.edit({"Codigo", "Código", vx::FieldType::String, 0, vx::Required});  // the column's length
//   form.lookup({"ID_Grupo", "Grupo", vx::FieldType::Integer}, cdsGrupo, "ID_Grupo", "Descricao");
//   form.yesNo({"Ativo", "Ativo", vx::FieldType::String, 1});
//
// A field laid out away from its place in the dataset (the dataset's order is the grid's,
// the filter dialog's and the required check's) is declared first with field() and placed
// later by passing the Field*: form.edit(descricao).

#include "platform/dataset/DataSource.h"
#include "platform/dataset/Field.h"
#include "platform/widgets/FormBuilder.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

#include <initializer_list>

namespace vx {

class ClientDataSet;
class DBCalcEdit;
class DBCheckBox;
class DBComboBox;
class DBDateEdit;
class DBEdit;
class DBLookupComboBox;
class DBMemo;
class DBRadioGroup;

// What a field is besides its type and size; combine with |.
enum FieldOption : unsigned {
    Optional = 0,
    Required = 1, // the confirm names it when it is empty
    ReadOnly = 2, // nobody changes it (the server fills it); its control is read-only
    Hidden = 4,   // kept out of the grid and the filter dialog
};

// A field to declare, or one declared before (then only its control is made). An empty
// label leaves the field name as the display label. A text of size 0 takes its column's
// length when the dataset opens: give a size only to a text no column backs, or to one kept
// shorter on purpose.
struct FieldDecl {
    FieldDecl(const char *name, const char *label, FieldType type, int size = 0, unsigned options = Optional)
        : FieldDecl(QString::fromUtf8(name), QString::fromUtf8(label), type, size, options)
    {
    }
    FieldDecl(QString name, QString label, FieldType type, int size = 0, unsigned options = Optional)
        : name(std::move(name)), label(std::move(label)), type(type), size(size), options(options)
    {
    }
    FieldDecl(Field *declared) : declared(declared) {}

    QString name;
    QString label;
    FieldType type = FieldType::String;
    int size = 0;
    unsigned options = Optional;
    Field *declared = nullptr;
};

// Declares fields that have no control of their own (a grid's columns) on a dataset.
Field *declareField(ClientDataSet &dataSet, const FieldDecl &decl);
void declareFields(ClientDataSet &dataSet, std::initializer_list<FieldDecl> decls);

// One row of a record's field table, for records declared from a table in the record's order:
// a decimal's size is its precision and scale its places.
struct FieldRow {
    const char *name;
    const char *label;
    FieldType type;
    int size = 0;
    int scale = 0;
    unsigned options = Optional;
};
// Declares the rows in order; a decimal gets its precision, scale and the display format the
// caller gives for its scale. The fields come back by name.
QHash<QString, Field *> declareFieldRows(ClientDataSet &dataSet, std::span<const FieldRow> rows,
                                         const std::function<QString(int scale)> &decimalFormat);

class FieldForm {
public:
    // The fields go to the dataset of source, which must have one; the controls are laid
    // out in container (or through builder, inside a row or a group).
    FieldForm(QWidget *container, DataSource &source);
    FieldForm(FormBuilder builder, DataSource &source);

    DataSource &source() const { return *source_; }
    ClientDataSet &dataSet() const { return *dataSet_; }
    // The layout helper, for what is not a field (buttons, plain boxes, labels).
    FormBuilder &layout() { return builder_; }
    FieldForm row();
    FieldForm group(const QString &name, const QString &title);
    void stretch(int factor = 1) { builder_.stretch(factor); }

    // Declares the field without a control (shown elsewhere, or only in the grid).
    Field *field(const FieldDecl &decl);

    // Each: the field, its caption and its control; component replaces the default name.
    DBEdit *edit(const FieldDecl &decl, const QString &component = {});                 // "dbedt"
    DBMemo *memo(const FieldDecl &decl, const QString &component = {});                 // "dbm"
    DBDateEdit *date(const FieldDecl &decl, const QString &component = {});             // "dbde"
    DBCalcEdit *calc(const FieldDecl &decl, const QString &component = {});             // "dbcalc"
    // "Sim"/"Não" storing "S"/"N".
    DBComboBox *yesNo(const FieldDecl &decl, const QString &component = {});            // "dbcb"
    // The key of a record of list, listed by the display fields (';' between several).
    DBLookupComboBox *lookup(const FieldDecl &decl, ClientDataSet &list, const QString &keyField,
                             const QString &displayFields, const QString &component = {}); // "dblkp"
    // The caption is the box's own text; checked stores "S", unchecked "N".
    DBCheckBox *check(const FieldDecl &decl, const QString &component = {});            // "dbchk"
    // The caption is the group's title; one button per item, storing its value (its text
    // when no values are given).
    DBRadioGroup *radio(const FieldDecl &decl, const QStringList &items, const QStringList &values = {},
                        int columns = 1, const QString &component = {});              // "dbrg"

    // Any other data-aware control (a subclass of the ones above): bound, captioned and
    // named the same way.
    template <class W>
    W *control(const FieldDecl &decl, const QString &prefix, W *widget, const QString &component = {})
    {
        Field *f = field(decl);
        builder_.field(f->displayLabel(), componentName(f, prefix, component), bound(f, widget));
        if (f->readOnly())
            makeReadOnly(widget);
        return widget;
    }

private:
    static QString componentName(const Field *f, const QString &prefix, const QString &component);
    static void makeReadOnly(QWidget *widget);
    template <class W>
    W *bound(const Field *f, W *widget)
    {
        widget->setDataField(f->fieldName());
        widget->setDataSource(source_);
        return widget;
    }

    FormBuilder builder_;
    DataSource *source_;
    ClientDataSet *dataSet_;
};

} // namespace vx
