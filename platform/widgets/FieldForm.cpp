/*
 * Declares dataset fields and builds the controls bound to them. Most control methods only make
 * their widget and pass it to control(), which declares the field through declareField(), binds
 * the widget and adds it with its caption; check() and radio() do these steps themselves because
 * their caption belongs to the widget. Forms made by row() and group() lay out elsewhere but share
 * the same data source, so their fields land in the same dataset.
 */
#include "platform/widgets/FieldForm.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"

#include <stdexcept>

namespace vx {

namespace {

// Runs in the constructor's initializer list, so a source without a dataset throws before any form
// exists, and the other methods can use dataSet_ without a check.
ClientDataSet *dataSetOf(DataSource &source)
{
    ClientDataSet *ds = source.dataSet();
    if (!ds)
        throw std::logic_error("FieldForm: the data source has no dataset to declare the fields on");
    return ds;
}

} // namespace

FieldForm::FieldForm(QWidget *container, DataSource &source) : FieldForm(FormBuilder(container), source) {}

// The dataset is taken once, here; giving the source another one later does not change where this
// form declares its fields.
FieldForm::FieldForm(FormBuilder builder, DataSource &source)
    : builder_(std::move(builder)), source_(&source), dataSet_(dataSetOf(source))
{
}

FieldForm FieldForm::row()
{
    return FieldForm(builder_.row(), *source_);
}

FieldForm FieldForm::group(const QString &name, const QString &title)
{
    return FieldForm(builder_.group(name, title), *source_);
}

Field *declareField(ClientDataSet &dataSet, const FieldDecl &decl)
{
    // A field declared before comes back untouched: the label, type, size and options of decl are
    // not looked at.
    if (decl.declared)
        return decl.declared;
    Field *f = dataSet.addField(decl.name, decl.type, decl.size, decl.options & Required);
    f->setDisplayLabel(decl.label);
    if (decl.options & ReadOnly)
        f->setReadOnly(true);
    if (decl.options & Hidden)
        f->setVisible(false);
    return f;
}

void declareFields(ClientDataSet &dataSet, std::initializer_list<FieldDecl> decls)
{
    for (const FieldDecl &decl : decls)
        declareField(dataSet, decl);
}

QHash<QString, Field *> declareFieldRows(ClientDataSet &dataSet, std::span<const FieldRow> rows,
                                         const std::function<QString(int scale)> &decimalFormat)
{
    QHash<QString, Field *> fields;
    for (const FieldRow &row : rows) {
        // For a decimal, size goes to addField() and then again as the precision: a BCD row of
        // size 15 and scale 2 gets setPrecision(15, 2) and the format decimalFormat(2). The
        // function is called only for BCD rows, and must not be empty when there is one.
        Field *f = declareField(dataSet, {row.name, row.label, row.type, row.size, row.options});
        if (row.type == FieldType::BCD) {
            f->setPrecision(row.size, row.scale);
            f->setDisplayFormat(decimalFormat(row.scale));
        }
        fields.insert(QString::fromLatin1(row.name), f);
    }
    return fields;
}

Field *FieldForm::field(const FieldDecl &decl)
{
    return declareField(*dataSet_, decl);
}

QString FieldForm::componentName(const Field *f, const QString &prefix, const QString &component)
{
    // A component name given by the caller replaces the whole name, prefix included.
    return component.isEmpty() ? prefix + f->fieldName() : component;
}

// Covers line edits and plain text edits, with what derives from them; another kind of widget is
// left as it is.
void FieldForm::makeReadOnly(QWidget *widget)
{
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        line->setReadOnly(true);
    else if (auto *text = qobject_cast<QPlainTextEdit *>(widget))
        text->setReadOnly(true);
}

DBEdit *FieldForm::edit(const FieldDecl &decl, const QString &component)
{
    return control(decl, QStringLiteral("dbedt"), new DBEdit, component);
}

DBMemo *FieldForm::memo(const FieldDecl &decl, const QString &component)
{
    return control(decl, QStringLiteral("dbm"), new DBMemo, component);
}

DBDateEdit *FieldForm::date(const FieldDecl &decl, const QString &component)
{
    return control(decl, QStringLiteral("dbde"), new DBDateEdit, component);
}

DBCalcEdit *FieldForm::calc(const FieldDecl &decl, const QString &component)
{
    return control(decl, QStringLiteral("dbcalc"), new DBCalcEdit, component);
}

DBComboBox *FieldForm::yesNo(const FieldDecl &decl, const QString &component)
{
    auto *combo = new DBComboBox;
    // Items and stored values are paired by position, so both lists must keep the same order and
    // length.
    combo->setItems({QStringLiteral("Sim"), QStringLiteral("Não")}, {QStringLiteral("S"), QStringLiteral("N")});
    return control(decl, QStringLiteral("dbcb"), combo, component);
}

DBLookupComboBox *FieldForm::lookup(const FieldDecl &decl, ClientDataSet &list, const QString &keyField,
                                    const QString &displayFields, const QString &component)
{
    auto *combo = new DBLookupComboBox;
    // The list, key and display fields are set before control() binds the combo to its own field.
    combo->setListSource(&list);
    combo->setLookupField(keyField);
    combo->setLookupDisplay(displayFields);
    return control(decl, QStringLiteral("dblkp"), combo, component);
}

DBCheckBox *FieldForm::check(const FieldDecl &decl, const QString &component)
{
    Field *f = field(decl);
    auto *box = bound(f, new DBCheckBox);
    // The label is read from the field, not from decl, whose label is empty when the field was
    // declared earlier. add() is used instead of field() so the caption is not laid out a second
    // time beside the box.
    box->setText(f->displayLabel());
    builder_.add(componentName(f, QStringLiteral("dbchk"), component), box);
    return box;
}

DBRadioGroup *FieldForm::radio(const FieldDecl &decl, const QStringList &items, const QStringList &values, int columns,
                               const QString &component)
{
    Field *f = field(decl);
    auto *group = bound(f, new DBRadioGroup);
    group->setTitle(f->displayLabel());
    group->setItems(items, values, columns);
    builder_.add(componentName(f, QStringLiteral("dbrg"), component), group);
    return group;
}

} // namespace vx
