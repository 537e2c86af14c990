// The field form: one call declares a field and lays out its captioned, bound and named
// control; the options reach the field and the control; a field declared before is placed
// with its own label; the controls show and write the record.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/FieldForm.h"
#include "tests/support/Harness.h"

#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <typeindex>

using namespace vx::test;
using vx::ClientDataSet;
using vx::FieldType;
using vx::Value;

namespace {

// A window with an empty main dataset and a two-row list for lookups.
struct Formulario {
    QWidget window;
    ClientDataSet cds{"cdsCadastro"};
    // Takes the address of cds, so cds must stay declared above it: members are constructed in
    // declaration order.
    vx::DataSource ds{&cds};
    ClientDataSet grupos{"cdsGrupos"};

    Formulario()
    {
        window.setObjectName("frmTeste");
        grupos.addField("ID_Grupo", FieldType::Integer);
        grupos.addField("Descricao", FieldType::String, 20);
        // Fields come before createDataSet() and rows after it. The main dataset gets no fields
        // here, so a test finds in it just those the form declares.
        grupos.createDataSet();
        grupos.appendRecord({1, "Bobinas"});
        grupos.appendRecord({2, "Chapas"});
    }

    // The text of the label whose buddy is the control ("" when none).
    QString legenda(const QWidget *control) const
    {
        // findChildren() searches the whole tree below the window, so labels inside nested row
        // containers are found too.
        for (const QLabel *label : window.findChildren<QLabel *>())
            if (label->buddy() == control)
                return label->text();
        // A null QString compares equal to "", which the check on self-captioned controls relies
        // on.
        return {};
    }
};

} // namespace

// Runs each kind of control through one table of expectations: the call must declare the field
// with the given type and size, then return a control with the right class, name, binding and
// caption. A new kind needs one more row here and its name in the final list.
TEST(FieldForm, EachKind_DeclaresItsFieldAndNamesBindsAndCaptionsItsControl)
{
    Formulario f;
    vx::FieldForm form(&f.window, f.ds);
    const struct {
        const char *nome;
        const char *componente;
        FieldType tipo;
        int tamanho;
        // Holds the exact class expected. std::type_index can be stored and compared by value,
        // which a plain std::type_info cannot.
        std::type_index classe;
        bool legendaPropria; // the caption is the control's own text, not a label
        // Creation is deferred to the loop, so each control is checked right after its own call
        // and the fields are declared in table order.
        std::function<QWidget *()> criar;
    } casos[] = {
        {"Descricao", "dbedtDescricao", FieldType::String, 40, typeid(vx::DBEdit), false,
         [&] { return form.edit({"Descricao", "Descrição", FieldType::String, 40, vx::Required}); }},
        {"Observacao", "dbmObservacao", FieldType::Memo, 0, typeid(vx::DBMemo), false,
         [&] { return form.memo({"Observacao", "Observação", FieldType::Memo, 0, vx::Required}); }},
        {"Data_Cadastro", "dbdeData_Cadastro", FieldType::Date, 0, typeid(vx::DBDateEdit), false,
         [&] { return form.date({"Data_Cadastro", "Data do Cadastro", FieldType::Date, 0, vx::Required}); }},
        {"Quantidade", "dbcalcQuantidade", FieldType::BCD, 0, typeid(vx::DBCalcEdit), false,
         [&] { return form.calc({"Quantidade", "Quantidade", FieldType::BCD, 0, vx::Required}); }},
        {"Ativo", "dbcbAtivo", FieldType::String, 1, typeid(vx::DBComboBox), false,
         [&] { return form.yesNo({"Ativo", "Ativo", FieldType::String, 1, vx::Required}); }},
        {"ID_Grupo", "dblkpID_Grupo", FieldType::Integer, 0, typeid(vx::DBLookupComboBox), false,
         [&] { return form.lookup({"ID_Grupo", "Grupo", FieldType::Integer, 0, vx::Required}, f.grupos, "ID_Grupo", "Descricao"); }},
        {"Bloqueado", "dbchkBloqueado", FieldType::String, 1, typeid(vx::DBCheckBox), true,
         [&] { return form.check({"Bloqueado", "Bloqueado", FieldType::String, 1, vx::Required}); }},
        {"Tipo_de_Pessoa", "dbrgTipo_de_Pessoa", FieldType::String, 1, typeid(vx::DBRadioGroup), true,
         [&] { return form.radio({"Tipo_de_Pessoa", "Tipo de Pessoa", FieldType::String, 1, vx::Required}, {"Física", "Jurídica"}, {"F", "J"}); }},
    };
    for (const auto &c : casos) {
        // Adds the field's name to any failure below, since the same lines run for every row.
        SCOPED_TRACE(c.nome);
        QWidget *control = c.criar();
        const vx::Field *field = f.cds.findField(c.nome);
        // ASSERT leaves the test at once, because the following lines dereference the field.
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->dataType(), c.tipo);
        EXPECT_EQ(field->size(), c.tamanho);
        EXPECT_TRUE(field->required());
        EXPECT_EQ(control->objectName(), c.componente);
        // typeid on the dereferenced pointer gives the dynamic type, so a subclass of the expected
        // control would fail as well.
        EXPECT_EQ(std::type_index(typeid(*control)), c.classe);
        // QWidget does not lead to FieldBound statically, so the binding interface is reached by a
        // cross cast, which gives null for a control that lacks it.
        auto *bound = dynamic_cast<vx::FieldBound *>(control);
        ASSERT_NE(bound, nullptr);
        EXPECT_EQ(bound->dataSource(), &f.ds);
        EXPECT_EQ(bound->dataField(), c.nome);
        if (c.legendaPropria) {
            EXPECT_EQ(f.legenda(control), "");
            // An undeclared property gives an invalid QVariant, so a control without "text" is
            // read through "title", as a group box needs.
            const QString propria = control->property("text").isValid() ? control->property("text").toString()
                                                                        : control->property("title").toString();
            EXPECT_EQ(propria, field->displayLabel());
        } else {
            EXPECT_EQ(f.legenda(control), field->displayLabel());
        }
        // Finding the control by name from the window shows that it was also placed in the
        // window's widget tree.
        EXPECT_EQ(find<QWidget>(&f.window, c.componente), control);
    }
    // Comparing the full list also catches an extra field that a call might declare on the side.
    QStringList nomes;
    for (int i = 0; i < f.cds.fieldCount(); ++i)
        nomes << f.cds.field(i)->fieldName();
    EXPECT_EQ(nomes, QStringList({"Descricao", "Observacao", "Data_Cadastro", "Quantidade", "Ativo", "ID_Grupo", "Bloqueado",
                                  "Tipo_de_Pessoa"}))
        << "declared in the order of the calls";
}

TEST(FieldForm, Options_ReachTheFieldAndTheControl)
{
    Formulario f;
    vx::FieldForm form(&f.window, f.ds);
    // ReadOnly must reach both the field and the edit, yet must not bring Required with it, as the
    // checks on id show.
    vx::DBEdit *codigo = form.edit({"ID_Cadastro", "Código", FieldType::AutoInc, 0, vx::ReadOnly});
    vx::DBEdit *nome = form.edit({"Nome", "Nome", FieldType::String, 30});
    // Options combine with the | operator. Hidden affects the field's visible() only: the call
    // still returns an edit, and that edit is not read-only.
    vx::DBEdit *senha = form.edit({"Senha", "Senha", FieldType::String, 15, vx::Hidden | vx::Required});
    const vx::Field *id = f.cds.fieldByName("ID_Cadastro");
    EXPECT_TRUE(id->readOnly());
    EXPECT_TRUE(codigo->isReadOnly());
    EXPECT_FALSE(id->required());
    EXPECT_FALSE(nome->isReadOnly());
    EXPECT_FALSE(f.cds.fieldByName("Nome")->required());
    EXPECT_TRUE(f.cds.fieldByName("Nome")->visible());
    EXPECT_FALSE(f.cds.fieldByName("Senha")->visible());
    EXPECT_TRUE(f.cds.fieldByName("Senha")->required());
    EXPECT_FALSE(senha->isReadOnly());
}

TEST(FieldForm, FieldDeclaredBefore_KeepsItsPlace_ControlTakesItsLabel_NameCanBeGiven)
{
    Formulario f;
    vx::FieldForm form(&f.window, f.ds);
    // field() declares without placing a control. The returned pointers go to the row below, which
    // must reuse them and not declare the fields again, so fieldCount() stays at 2.
    vx::Field *grupo = form.field({"ID_Grupo", "Grupo do Cadastro", FieldType::Integer});
    vx::Field *descricao = form.field({"Descricao", "Descrição", FieldType::String, 40});
    auto linha = form.row();
    // The controls are placed in the reverse order of the declarations; the index of grupo in the
    // dataset must remain 0.
    vx::DBEdit *edit = linha.edit(descricao);
    // The last argument replaces the default name, which for this field would be dblkpID_Grupo.
    vx::DBLookupComboBox *combo = linha.lookup(grupo, f.grupos, "ID_Grupo", "Descricao", "dblcGrupo");
    EXPECT_EQ(f.cds.fieldCount(), 2);
    EXPECT_EQ(f.cds.field(0), grupo);
    EXPECT_EQ(edit->objectName(), "dbedtDescricao");
    EXPECT_EQ(f.legenda(edit), "Descrição");
    EXPECT_EQ(combo->objectName(), "dblcGrupo");
    EXPECT_EQ(f.legenda(combo), "Grupo do Cadastro");
    EXPECT_EQ(combo->listDataSet(), &f.grupos);
    EXPECT_EQ(combo->lookupField(), "ID_Grupo");
    EXPECT_EQ(combo->lookupDisplay(), "Descricao");

    // A control of a kind of its own, captioned and named alike.
    auto *memo = form.control({"Nota", "Nota", FieldType::String, 80}, "dbmemo", new vx::DBMemo);
    // The name is the given prefix followed by the field name: "dbmemo" and "Nota" give
    // "dbmemoNota".
    EXPECT_EQ(memo->objectName(), "dbmemoNota");
    EXPECT_EQ(f.legenda(memo), "Nota");
}

TEST(FieldForm, Controls_ShowTheRecord_TypedTextCommittedThroughTheFieldBinding)
{
    Formulario f;
    vx::FieldForm form(&f.window, f.ds);
    vx::DBEdit *descricao = form.edit({"Descricao", "Descrição", FieldType::String, 40});
    vx::DBComboBox *ativo = form.yesNo({"Ativo", "Ativo", FieldType::String, 1});
    vx::DBLookupComboBox *grupo = form.lookup({"ID_Grupo", "Grupo", FieldType::Integer}, f.grupos, "ID_Grupo", "Descricao");
    vx::DBRadioGroup *tipo = form.radio({"Tipo", "Tipo", FieldType::String, 1}, {"Física", "Jurídica"}, {"F", "J"});
    // The form calls above declare the fields, so the dataset can be created only after them.
    f.cds.createDataSet();
    // Values follow the order of declaration: Descricao, Ativo, ID_Grupo, Tipo. Each coded value
    // then shows as its text: "N" as "Não", 2 as "Chapas" from the list dataset.
    f.cds.appendRecord({"Bobina", "N", 2, "J"});
    showWindow(&f.window);

    EXPECT_EQ(descricao->text(), "Bobina");
    EXPECT_EQ(ativo->currentText(), "Não");
    EXPECT_EQ(ativo->items(), QStringList({"Sim", "Não"}));
    EXPECT_EQ(grupo->currentText(), "Chapas");
    // "J" is the second entry of {"F", "J"}, hence button 1, the one captioned "Jurídica".
    EXPECT_TRUE(tipo->button(1)->isChecked());

    descricao->setFocus();
    replaceText(descricao, "Chapa");
    vx::FieldBound *bound = descricao;
    // commit() is called directly, so the typed text must reach the field without the edit losing
    // focus.
    EXPECT_TRUE(bound->commit());
    EXPECT_EQ(f.cds.fieldByName("Descricao")->asString(), "Chapa");
    EXPECT_TRUE(static_cast<vx::FieldBound *>(ativo)->commit()) << "a choice has nothing pending";

    // No commit() follows: typing "S" picks "Sim" and must write the stored value "S" straight
    // away.
    typeText(ativo, "S");
    EXPECT_EQ(f.cds.fieldByName("Ativo")->asString(), "S");
}

TEST(FieldForm, DataSourceWithoutDataset_Throws)
{
    QWidget window;
    // A source with no dataset gives the form nowhere to declare fields, so the constructor itself
    // must refuse it and not a later call.
    vx::DataSource semTabela;
    EXPECT_THROW(vx::FieldForm(&window, semTabela), std::logic_error);
}
