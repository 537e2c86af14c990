// The taxation pickers (IPI groups and ICMS codes as trees sent by the server, PIS/COFINS groups
// from their table) and the tax situation block, on a test-only register that carries one set.

#include "client/registers/Bloco_Situacao_Tributaria.h"
#include "client/registers/UfrmArvore_ICMS_CST.h"
#include "client/registers/UfrmArvore_IPI_CST_Grupo.h"
#include "client/registers/UfrmArvore_PIS_COFINS_CST_Grupo.h"
#include "client/shell/UfrmCadastroPadrao.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>

using namespace vx::test;

namespace {

// Type 5 has an ICMS code but no IPI group, which gives the IPI tree a type node without children.
// ICMS code '5' is stored with one character to exercise the padding to "05". Of the two register
// rows, the first fills the whole set and the second has only the IPI type, so that moving between
// them shows both states of the block.
const QString kArvoresFixture = QStringLiteral(R"(
INSERT INTO PG_Tipo_Tributacao (ID_Tipo_Tributacao, Descricao_Tipo_Tributacao) VALUES (1, 'Tributado'), (5, 'Diferido');
INSERT INTO PG_IPI_CST_Grupo (ID_Tipo_Tributacao, ID_IPI_CST_Grupo, Descricao_IPI_CST_Grupo) VALUES
  (1, 1, 'Entrada com crédito'), (1, 2, 'Saída tributada');
INSERT INTO PG_ICMS_CST (ID_Tipo_Tributacao, Codigo_ICMS_CST, Descricao_ICMS_CST) VALUES (1, '5', 'Antiga'), (5, '51', 'Diferimento');
INSERT INTO PG_PIS_COFINS_CST_Grupo (ID_PIS_COFINS_CST_Grupo, Descr_PIS_COFINS_CST_Grupo, ID_Tipo_Tributacao) VALUES
  (4, 'Operação tributável', 1), (7, 'Operação isenta', 2);
INSERT INTO PG_IPI_Enquadramento_Legal (Codigo_Enquadramento_Legal_IPI, ID_Tipo_Tributacao, ID_IPI_CST_Grupo, Descr_Enquadramento_Legal_IPI)
  VALUES (301, 1, 2, 'Produtos tributados'), (999, 1, 2, 'Outros');
CREATE TABLE IF NOT EXISTS TS_Bloco_Teste (
  ID_Bloco INTEGER PRIMARY KEY,
  ID_Tipo_Tributacao_IPI INTEGER,
  ID_IPI_CST_Grupo INTEGER,
  Codigo_Enquadramento_Legal_IPI INTEGER,
  ID_Tipo_Tributacao_ICMS INTEGER,
  Codigo_ICMS_CST CHAR(2),
  ID_PIS_COFINS_CST_Grupo INTEGER
);
INSERT INTO TS_Bloco_Teste VALUES (1, 1, 2, 301, 5, '51', 4), (2, 1, NULL, NULL, NULL, NULL, NULL);
)");

// A register carrying one set of the block, as the fiscal registers do.
class TfrmTS_Bloco_Teste : public TfrmPadraoCadastro {
public:
    explicit TfrmTS_Bloco_Teste(QWidget *owner = nullptr) : TfrmPadraoCadastro(owner)
    {
        auto form = Formulario(cdsTS_Bloco_Teste);
        form.edit({"ID_Bloco", "Código", vx::FieldType::Integer, 0, vx::Required});
        // The first member, "Estadual", names the set and ends up as the suffix of its button
        // names, as in btnArvore_ICMS_CST_Estadual. The rest are the fields of the register's
        // dataset that this set reads and writes.
        bloco = std::make_unique<TSituacao_Tributaria>(
            this, Ds_padrao, form.layout(),
            Campos_Situacao_Tributaria{QStringLiteral("Estadual"), QStringLiteral("ID_Tipo_Tributacao_IPI"), QStringLiteral("ID_IPI_CST_Grupo"),
                                       QStringLiteral("Codigo_Enquadramento_Legal_IPI"), QStringLiteral("ID_Tipo_Tributacao_ICMS"),
                                       QStringLiteral("Codigo_ICMS_CST"), QStringLiteral("ID_PIS_COFINS_CST_Grupo")});
        // Set before the register is opened, and after the block exists, so that the first record
        // already fills the block.
        cdsTS_Bloco_Teste.afterScroll = [this](vx::ClientDataSet &) { bloco->Mostrar(); };
        Abrir_Cadastro("Geral", "dspTS_Bloco_Teste", "Select * From TS_Bloco_Teste Order By ID_Bloco");
    }
    // The base goes first because Editando() tells whether the change really began; if it did not,
    // the pickers stay locked.
    void btnAlterarClick() override
    {
        TfrmPadraoCadastro::btnAlterarClick();
        bloco->Habilitar(Editando());
    }
    // Cancelling stays on the same record, so the block is refreshed here by hand once the base
    // has put the stored values back. Without it the descriptions of the discarded pick would
    // remain.
    void btnCancelarClick() override
    {
        TfrmPadraoCadastro::btnCancelarClick();
        bloco->Habilitar(false);
        bloco->Mostrar();
    }

    vx::ClientDataSet cdsTS_Bloco_Teste{QStringLiteral("cdsTS_Bloco_Teste")};
    // Built in the constructor, since it needs the form's layout; declared after the dataset, so
    // it is destroyed before it.
    std::unique_ptr<TSituacao_Tributaria> bloco;
};

class Arvores : public RegistroTeste {
protected:
    Arvores() : RegistroTeste(kArvoresFixture) {}

    QString campo(TfrmTS_Bloco_Teste &w, const char *nome) { return w.cdsTS_Bloco_Teste.fieldByName(QString::fromLatin1(nome))->asString(); }
};

// Picks the node of that text with a double click.
template <class Picker>
void escolherNo(Picker &w, const QString &texto)
{
    // Selection alone picks nothing; the double click on the current node is what the picker acts
    // on.
    selectText(w.tree(), texto);
    doubleClickCurrent(w.tree());
}

} // namespace

// A type node is only a heading: a double click on it gives a message and leaves the window open.
// The group node after it closes the picker with both keys.
TEST_F(Arvores, IpiTree_KeysByNodeOrder_TypeNodeRefused_GroupPicked)
{
    Modals modals;
    modals.expect<TfrmArvore_IPI_CST_Grupo>("TfrmArvore_IPI_CST_Grupo", [&](TfrmArvore_IPI_CST_Grupo &w) {
        EXPECT_EQ(w.windowTitle(), "Procura Grupo CST IPI");
        // A key is the type in two digits, followed for a group by the group in two digits: type 1
        // with group 2 is "0102". Type 5 contributes only "05".
        EXPECT_EQ(w.keys(), QStringList({"01", "0101", "0102", "05"}));
        EXPECT_EQ(w.TreeGrupos_CST_IPI()->topLevelItem(1)->childCount(), 0) << "type 5 has no groups";
        messages.expect(Information, "Não é permitida a seleção de um Grupo de Tipo de Tributação!");
        escolherNo(w, "Diferido");
        messages.verify();
        EXPECT_TRUE(w.isVisible());
        // Checked after the refusal, to see that the refused click did not load the types a second
        // time.
        EXPECT_EQ(w.TreeGrupos_CST_IPI()->topLevelItemCount(), 2) << "each type still once";
        EXPECT_EQ(w.XML_Retorno.documentElement().tagName(), "retornar_arvore_ipi_cst_grupo");
        escolherNo(w, "Saída tributada");
    });
    int tipo = 0, grupo = 0;
    EXPECT_TRUE(TfrmArvore_IPI_CST_Grupo::Escolher(nullptr, tipo, grupo));
    EXPECT_EQ(tipo, 1);
    EXPECT_EQ(grupo, 2);
    // One command in all, so the tree is requested once per opening and the refused click sends
    // nothing more.
    EXPECT_EQ(session.server.commandTexts(), QStringList({"<retornar_arvore_ipi_cst_grupo></retornar_arvore_ipi_cst_grupo>"}));
}

// Opens the picker by its class name and reads the choice from the window's properties, the way a
// caller without the typed Escolher gets it.
TEST_F(Arvores, IcmsTree_OneCharacterCodeComesBackPadded_OutputsLeftAsProperties)
{
    Modals modals;
    modals.expect<TfrmArvore_ICMS_CST>("TfrmArvore_ICMS_CST", [&](TfrmArvore_ICMS_CST &w) {
        EXPECT_EQ(w.keys(), QStringList({"01", "0105", "05", "0551"}));
        escolherNo(w, "Antiga");
    });
    QVariant tipo, codigo;
    // The callback gets the window after the choice, and the values are copied out there because
    // the window is not kept.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmArvore_ICMS_CST"), nullptr, {}, [&](QWidget &w) {
        tipo = w.property("ID_Tipo_Tributacao");
        codigo = w.property("Codigo_ICMS_CST");
    });
    EXPECT_EQ(tipo.toInt(), 1);
    // Stored as '5' in the fixture; the pick gives the two-character form, which also appears in
    // the key "0105".
    EXPECT_EQ(codigo.toString(), "05");
    EXPECT_EQ(session.server.commandTexts(), QStringList({"<retornar_arvore_icms_cst></retornar_arvore_icms_cst>"}));
}

TEST_F(Arvores, EmptyOrMalformedReply_EmptyTreeWithoutMessage_NothingPicked)
{
    // The cases are a reply with no text, one of blanks, XML cut off in the middle, and
    // well-formed XML whose child is not a type. Each has to end in an empty tree, with no
    // exception or message.
    for (const QString &resposta : {QStringLiteral(""), QStringLiteral("   "), QStringLiteral("<retornar_arvore_icms_cst><tipo_tributacao>"),
                                    QStringLiteral("<retornar_arvore_icms_cst><outro/></retornar_arvore_icms_cst>")}) {
        SCOPED_TRACE(resposta.toStdString());
        session.server.reply(QStringLiteral("Geral"), QStringLiteral("retornar_arvore_icms_cst"), resposta);
        Modals modals;
        modals.expect<TfrmArvore_ICMS_CST>("TfrmArvore_ICMS_CST", [&](TfrmArvore_ICMS_CST &w) {
            EXPECT_EQ(w.TreeCST_ICMS()->topLevelItemCount(), 0);
            // An invalid index stands for a double click on the empty area, which must neither
            // pick nor close.
            doubleClick(w.TreeCST_ICMS(), QModelIndex());
            EXPECT_TRUE(w.isVisible());
        });
        int tipo = 0;
        QString codigo;
        // With nothing picked the result is false, which is how the caller tells this from a
        // choice.
        EXPECT_FALSE(TfrmArvore_ICMS_CST::Escolher(nullptr, tipo, codigo));
        EXPECT_TRUE(messages.shown().isEmpty());
    }
}

TEST_F(Arvores, PisCofinsPicker_ListsGroupsByIdAndReturnsThePickedOne)
{
    Modals modals;
    modals.expect<TfrmArvore_PIS_COFINS_CST_Grupo>("TfrmArvore_PIS_COFINS_CST_Grupo", [&](TfrmArvore_PIS_COFINS_CST_Grupo &w) {
        EXPECT_EQ(w.windowTitle(), "Procura Grupo CST PIS COFINS");
        // These keys are the plain group ids, without the two-digit padding of the other trees,
        // and the list has no type level.
        EXPECT_EQ(w.keys(), QStringList({"4", "7"}));
        escolherNo(w, "Operação isenta");
    });
    int grupo = 0;
    EXPECT_TRUE(TfrmArvore_PIS_COFINS_CST_Grupo::Escolher(nullptr, grupo));
    EXPECT_EQ(grupo, 7);
}

TEST_F(Arvores, Block_ShowsDescriptionsLegalFrameworksAndMemoOnEveryScroll)
{
    TfrmTS_Bloco_Teste w;
    showWindow(&w);
    TSituacao_Tributaria &b = *w.bloco;
    EXPECT_EQ(b.edtTipo_Tributacao_IPI->text(), "Tributado");
    EXPECT_EQ(b.edtIPI_CST_Grupo->text(), "Saída tributada");
    EXPECT_EQ(b.edtTipo_Tributacao_ICMS->text(), "Diferido");
    EXPECT_EQ(b.edtICMS_CST->text(), "Diferimento");
    EXPECT_EQ(b.edtPIS_COFINS_CST_Grupo->text(), "Operação tributável");
    // The group (1, 2) has codes 301 and 999, and "Nenhum" adds the third entry.
    EXPECT_EQ(b.dblkpEnquadramento_Legal_IPI->count(), 3) << "Nenhum and the group's two codes";
    EXPECT_EQ(b.dblkpEnquadramento_Legal_IPI->currentText(), "301");
    EXPECT_TRUE(b.dbmDescr_Enquadramento_Legal_IPI->isVisible());
    EXPECT_EQ(b.dbmDescr_Enquadramento_Legal_IPI->toPlainText(), "Produtos tributados");
    // The record is only being browsed, so the picker is locked.
    EXPECT_FALSE(b.btnArvore_IPI_CST_Grupo->isEnabled());

    // The second record has type 1 and no group: the type's description stays, while whatever
    // hangs on the group is emptied, closed or hidden.
    click(&w, "btnProximo");
    EXPECT_EQ(b.edtTipo_Tributacao_IPI->text(), "Tributado");
    EXPECT_EQ(b.edtIPI_CST_Grupo->text(), "");
    EXPECT_EQ(b.edtICMS_CST->text(), "");
    EXPECT_FALSE(b.cdsPG_IPI_Enquadramento_Legal.active()) << "no group, no list";
    EXPECT_EQ(b.dblkpEnquadramento_Legal_IPI->currentText(), "Nenhum");
    EXPECT_FALSE(b.dbmDescr_Enquadramento_Legal_IPI->isVisible());
    EXPECT_FALSE(b.lblDescr_Enquadramento_Legal_IPI->isVisible());
}

// The two pickers treat a closing without a choice differently: ICMS leaves its fields as they
// were, whereas IPI sets type, group and legal framework to null. The test pins both, so a common
// handler for the two would break it.
TEST_F(Arvores, Block_IpiPickerClosedWithoutPickEmptiesTheSet_IcmsPickerKeepsItsValues)
{
    TfrmTS_Bloco_Teste w;
    showWindow(&w);
    click(&w, "btnAlterar");
    ASSERT_TRUE(w.bloco->btnArvore_IPI_CST_Grupo->isEnabled());

    Modals modals;
    modals.expect<TfrmArvore_ICMS_CST>("TfrmArvore_ICMS_CST", [](TfrmArvore_ICMS_CST &p) { reject(p); });
    click(&w, "btnArvore_ICMS_CST_Estadual");
    EXPECT_EQ(campo(w, "ID_Tipo_Tributacao_ICMS"), "5");
    EXPECT_EQ(campo(w, "Codigo_ICMS_CST"), "51");

    modals.expect<TfrmArvore_IPI_CST_Grupo>("TfrmArvore_IPI_CST_Grupo", [](TfrmArvore_IPI_CST_Grupo &p) { reject(p); });
    click(&w, "btnArvore_IPI_CST_Grupo_Estadual");
    // The legal framework goes with the group, since its codes are listed by type and group.
    for (const char *nome : {"ID_Tipo_Tributacao_IPI", "ID_IPI_CST_Grupo", "Codigo_Enquadramento_Legal_IPI"})
        EXPECT_TRUE(w.cdsTS_Bloco_Teste.fieldByName(QString::fromLatin1(nome))->isNull()) << nome;
    EXPECT_EQ(w.bloco->edtTipo_Tributacao_IPI->text(), "");
    EXPECT_FALSE(w.bloco->dbmDescr_Enquadramento_Legal_IPI->isVisible());

    // A pick writes type and group and offers the group's legal frameworks; an ICMS code of
    // one character is stored with its leading zero.
    modals.expect<TfrmArvore_IPI_CST_Grupo>("TfrmArvore_IPI_CST_Grupo", [](TfrmArvore_IPI_CST_Grupo &p) { escolherNo(p, "Saída tributada"); });
    click(&w, "btnArvore_IPI_CST_Grupo_Estadual");
    EXPECT_EQ(campo(w, "ID_IPI_CST_Grupo"), "2");
    EXPECT_EQ(w.bloco->edtIPI_CST_Grupo->text(), "Saída tributada");
    // The list is open again with 301 and 999, the codes of the group just picked.
    EXPECT_EQ(w.bloco->cdsPG_IPI_Enquadramento_Legal.recordCount(), 2);
    modals.expect<TfrmArvore_ICMS_CST>("TfrmArvore_ICMS_CST", [](TfrmArvore_ICMS_CST &p) { escolherNo(p, "Antiga"); });
    click(&w, "btnArvore_ICMS_CST_Estadual");
    EXPECT_EQ(campo(w, "Codigo_ICMS_CST"), "05");
    click(&w, "btnconfirmar");
    // The node "Antiga" belongs to type 1, so its pick replaces type 5 as well as code 51, and the
    // saved row reads 1, 05 and 2.
    EXPECT_EQ(servidor("SELECT ID_Tipo_Tributacao_ICMS || '/' || Codigo_ICMS_CST || '/' || ID_IPI_CST_Grupo FROM TS_Bloco_Teste WHERE ID_Bloco = 1"),
              "1/05/2");
}

TEST_F(Arvores, Block_CancelShowsTheStoredRecordAgainAndLocksThePickers)
{
    TfrmTS_Bloco_Teste w;
    showWindow(&w);
    click(&w, "btnAlterar");
    Modals modals;
    modals.expect<TfrmArvore_PIS_COFINS_CST_Grupo>("TfrmArvore_PIS_COFINS_CST_Grupo",
                                                   [](TfrmArvore_PIS_COFINS_CST_Grupo &p) { escolherNo(p, "Operação isenta"); });
    click(&w, "btnArvore_PIS_COFINS_CST_Grupo_Estadual");
    // The new description shows at once, before anything is saved, so the return to the old one
    // below can only come from the cancel.
    EXPECT_EQ(w.bloco->edtPIS_COFINS_CST_Grupo->text(), "Operação isenta");
    click(&w, "btnCancelar");
    EXPECT_EQ(w.bloco->edtPIS_COFINS_CST_Grupo->text(), "Operação tributável");
    for (QPushButton *b : {w.bloco->btnArvore_IPI_CST_Grupo, w.bloco->btnArvore_ICMS_CST, w.bloco->btnArvore_PIS_COFINS_CST_Grupo})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
}
