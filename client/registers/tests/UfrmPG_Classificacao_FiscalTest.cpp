// The fiscal classification register: its checks, the "ICMS Fixo" rules, behaviour 172, the
// products page and the product groups window.

#include "client/registers/Bloco_Situacao_Tributaria.h"
#include "client/registers/UfrmArvore_IPI_CST_Grupo.h"
#include "client/registers/UfrmPG_Classificacao_Fiscal.h"
#include "client/registers/UfrmPG_Classificacao_Fiscal_Grupo_Produto.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>

using namespace vx::test;

namespace {

// Classifications 7 and 8 of company 1 (complete, no own ICMS), 9 of company 2; groups 1-3,
// group 1 assigned to 7; products 101-103 of classification 7 (102 no longer available).
const QString kClassificacaoFixture = QStringLiteral(R"(
INSERT INTO PG_Tipo_Tributacao (ID_Tipo_Tributacao, Descricao_Tipo_Tributacao) VALUES (1, 'Tributado'), (2, 'Isento');
INSERT INTO PG_IPI_CST_Grupo (ID_Tipo_Tributacao, ID_IPI_CST_Grupo, Descricao_IPI_CST_Grupo) VALUES
  (1, 2, 'Saída tributada'), (2, 2, 'Saída isenta');
INSERT INTO PG_ICMS_CST (ID_Tipo_Tributacao, Codigo_ICMS_CST, Descricao_ICMS_CST) VALUES (1, '00', 'Integral'), (2, '40', 'Isenta');
INSERT INTO PG_PIS_COFINS_CST_Grupo (ID_PIS_COFINS_CST_Grupo, Descr_PIS_COFINS_CST_Grupo, ID_Tipo_Tributacao) VALUES
  (1, 'Operação tributável', 1), (2, 'Operação isenta', 2);
INSERT INTO PG_Classificacao_Fiscal (Codigo_Classificacao_Fiscal, ID_Empresa, Classificacao_Fiscal, Descricao_Classif_Fiscal,
  Aliquota_IPI_Material, Interest_Aliqu_IPI, ICMS_Fixo, Interest_ICMS_Fixo, Aliquota_ICMS_Material, Interest_Aliqu_ICMS,
  Perc_Reducao_ICMS, Interest_Reducao_ICMS, Reduzir_Base_ICMS, Interest_Reduzir_Base_ICMS, ID_Tipo_Tributacao_IPI,
  ID_IPI_CST_Grupo, Interest_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo, ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST,
  Interest_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST, ID_PIS_COFINS_CST_Grupo, Interest_ID_PIS_COFINS_CST_Grupo) VALUES
  (7, 1, '7208.51.00', 'Laminados a quente', 5, 5, 'N', 'N', 0, 0, 0, 0, 'N', 'N', 1, 2, 1, 2, NULL, NULL, NULL, NULL, 1, 1),
  (8, 1, '7209.16.00', 'Laminados a frio', 5, 5, 'S', 'S', 18, 12, 10, 0, 'S', 'N', 1, 2, 1, 2, 1, '00', 1, '00', 1, 1),
  (9, 2, '7210.49.10', 'Galvanizados', 5, 5, 'N', 'N', 0, 0, 0, 0, 'N', 'N', 1, 2, 1, 2, NULL, NULL, NULL, NULL, 1, 1);
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'Frio'), (2, 'Quente'), (3, 'Grossos');
INSERT INTO PG_Classificacao_Fiscal_Grupo_Produto (Codigo_Classificacao_Fiscal, ID_Grupo_Produto) VALUES (7, 1);
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto, Produto_Disponivel, Codigo_Classif_Fiscal) VALUES
  (101, 1, 'CHAPA 1,50', 'S', 7), (102, 1, 'CHAPA 0,90', 'N', 7), (103, 1, 'BOBINA 2,00', 'S', 7), (104, 1, 'TIRA', 'S', 8);
)");

// Holds accented letters as UTF-8 bytes, so it goes through QString::fromUtf8 before it is
// compared with a message.
const char *const kSemFormato = "Classificação Fiscal deve ser no formato \"NNNN.NN.NN\"";

// The tests work on the register as an ordinary shown window and write many values straight into
// its record. That way they reach states the locked controls would not let a user enter.
class Classificacao : public RegistroTeste {
protected:
    // The menu grant is given either way; the flag decides only on behaviour 172, which opens the
    // ICMS and PIS/COFINS boxes.
    explicit Classificacao(bool icms = true) : RegistroTeste(kClassificacaoFixture)
    {
        session.server.grant({QStringLiteral("PG_Tabela_Classificacao_Fiscal")}, icms ? QList<int>{172} : QList<int>{});
    }

    // Creates the window through the registry but shows it without a modal loop, so the test goes
    // on while it is open. The caller owns the window, and it is destroyed at the end of the test.
    std::unique_ptr<TfrmPG_Classificacao_Fiscal> abrir()
    {
        auto w = vx::WindowRegistry::instance().create<TfrmPG_Classificacao_Fiscal>(QStringLiteral("TfrmPG_Classificacao_Fiscal"), nullptr);
        showWindow(w.get());
        return w;
    }
    // Gives direct access to a field of the current record. The tests write through it only after
    // btnIncluir or btnAlterar, while the record is being edited.
    vx::Field *campo(TfrmPG_Classificacao_Fiscal &w, const char *nome)
    {
        return w.cdsPG_Classificacao_Fiscal.fieldByName(QString::fromLatin1(nome));
    }
    // A new record with everything the checks ask for, but the code typed.
    void incluirCompleto(TfrmPG_Classificacao_Fiscal &w, const QString &codigo)
    {
        click(&w, "btnIncluir");
        // The code goes through the control, so that what the user types is what gets checked; the
        // other values are set in the record.
        replaceText(find<QLineEdit>(&w, "dbedtClassificacao_Fiscal"), codigo);
        campo(w, "Descricao_Classif_Fiscal")->setAsString(QStringLiteral("Nova"));
        // Type 2 is Isento, which needs no IPI rate. With type 1 the confirm would stop and ask
        // for one.
        for (const char *nome : {"ID_Tipo_Tributacao_IPI", "Interest_Tipo_Trib_IPI"})
            campo(w, nome)->setAsInteger(2);
        // Group 2 exists under type 2 as well, as Saída isenta. The PIS/COFINS groups are not set
        // here because a new record already starts with them.
        for (const char *nome : {"ID_IPI_CST_Grupo", "Interest_ID_IPI_CST_Grupo"})
            campo(w, nome)->setAsInteger(2);
    }
    // Counts the records of both companies, so the starting value is 3 and not the 2 that the
    // window lists.
    int salvas() { return servidor("SELECT COUNT(*) FROM PG_Classificacao_Fiscal").toInt(); }
    // Picks out the uniqueness selects, recognised by the word Contador in their text. An empty
    // list shows that the confirm was stopped before it asked the server about duplicates.
    QStringList contagens()
    {
        QStringList r;
        for (const RecordedCommand &c : session.server.commands())
            if (c.input.contains(QLatin1String("Contador")))
                r << c.input;
        return r;
    }
};

// GoogleTest builds a fixture with its default constructor, so the variant without the behaviour
// needs a class of its own.
class ClassificacaoSem172 : public Classificacao {
protected:
    ClassificacaoSem172() : Classificacao(false) {}
};

} // namespace

TEST_F(Classificacao, Format_OnlyFourTwoTwoDigitsWithFullStopsPass)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), "Cadastro de Classificações Fiscais");
    EXPECT_TRUE(w->btnImprimir->isVisible());
    // Wrong separators, no separators, a digit too few in the first part, and nothing at all.
    for (const char *codigo : {"7208-51-00", "72085100", "720.51.00", ""}) {
        SCOPED_TRACE(codigo);
        incluirCompleto(*w, QString::fromUtf8(codigo));
        messages.expect(Information, QString::fromUtf8(kSemFormato));
        click(w.get(), "btnconfirmar");
        messages.verify();
        EXPECT_TRUE(w->btnconfirmar->isEnabled()) << "still editing";
        EXPECT_TRUE(contagens().isEmpty()) << "the format stops before the uniqueness select";
        // Ends the open record, so that the next round can start again with Include.
        click(w.get(), "btnCancelar");
    }
    // None of the four refused codes left a record behind; the three are those of the test data.
    EXPECT_EQ(salvas(), 3);
    incluirCompleto(*w, QStringLiteral("7211.14.00"));
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->btnconfirmar->isEnabled());
    // None of these values were set by the test. They are what a new record starts with: company
    // 1, both ICMS flags N, PIS/COFINS group 1 on each side (the "11" is two ones, not eleven) and
    // no reduction of the base.
    EXPECT_EQ(servidor("SELECT ID_Empresa || '|' || ICMS_Fixo || Interest_ICMS_Fixo || '|' || ID_PIS_COFINS_CST_Grupo || "
                       "Interest_ID_PIS_COFINS_CST_Grupo || '|' || Reduzir_Base_ICMS FROM PG_Classificacao_Fiscal "
                       "WHERE Classificacao_Fiscal = '7211.14.00'"),
              "1|NN|11|N");
    EXPECT_EQ(campo(*w, "Classificacao_Fiscal")->asString(), "7211.14.00") << "the new record is shown, as the last";
    // Records 7 and 8 come before it; record 9 belongs to company 2 and is not listed.
    EXPECT_EQ(w->cdsPG_Classificacao_Fiscal.recNo(), 3);
}

TEST_F(Classificacao, MissingDescription_PassesTheOwnChecksAndTheBaseNamesIt)
{
    auto w = abrir();
    incluirCompleto(*w, QStringLiteral("7211.14.00"));
    // The register's own checks do not look at the description, so an empty one is left to the
    // general check for required fields.
    campo(*w, "Descricao_Classif_Fiscal")->clear();
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Descrição da Classificação "
                                 "Fiscal antes de prosseguir");
    click(w.get(), "btnconfirmar");
    // The uniqueness select went out once, so the register's own checks had finished before the
    // general one stopped the save.
    EXPECT_EQ(contagens().size(), 1);
}

// Covers the three parts of the rule: the same code in one company is refused, in another company
// it is free, and a record never clashes with itself.
TEST_F(Classificacao, Uniqueness_WithinTheCompanyIgnoringFullStops_TheRecordItselfLeftOut)
{
    auto w = abrir();
    // Starts on record 8, so that the code typed next belongs to a different record, number 7.
    ASSERT_TRUE(w->cdsPG_Classificacao_Fiscal.locate("Codigo_Classificacao_Fiscal", vx::Value(8)));
    click(w.get(), "btnAlterar");
    replaceText(find<QLineEdit>(w.get(), "dbedtClassificacao_Fiscal"), QStringLiteral("7208.51.00"));
    messages.expect(Information, "Classificação Fiscal já cadastrada anteriormente. Verifique!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // Guards the access to the first element just below.
    ASSERT_EQ(contagens().size(), 1);
    // The code is compared without its full stops on both sides, so 7208.51.00 is looked up as
    // 72085100. The condition on 8 leaves out the record being edited. The "less than" sign
    // appears escaped because the select travels inside XML.
    EXPECT_TRUE(contagens()[0].contains("Where ID_empresa = 1   and Replace(Classificacao_Fiscal,'.','') = '72085100'   and "
                                        "Codigo_Classificacao_Fiscal &lt;> 8"))
        << contagens()[0].toStdString();
    EXPECT_TRUE(w->btnconfirmar->isEnabled());

    // Company 2's code is free for company 1.
    replaceText(find<QLineEdit>(w.get(), "dbedtClassificacao_Fiscal"), QStringLiteral("7210.49.10"));
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(servidor("SELECT Classificacao_Fiscal FROM PG_Classificacao_Fiscal WHERE Codigo_Classificacao_Fiscal = 8"), "7210.49.10");
    EXPECT_EQ(campo(*w, "Codigo_Classificacao_Fiscal")->asInteger(), 8) << "back on the changed record";

    // Record 7 saved again with its own code.
    w->cdsPG_Classificacao_Fiscal.first();
    click(w.get(), "btnAlterar");
    campo(*w, "Descricao_Classif_Fiscal")->setAsString(QStringLiteral("Laminados planos a quente"));
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->btnconfirmar->isEnabled());
    EXPECT_EQ(servidor("SELECT Descricao_Classif_Fiscal FROM PG_Classificacao_Fiscal WHERE Codigo_Classificacao_Fiscal = 7"),
              "Laminados planos a quente");
}

// Starts from record 7, which passes all the checks, and breaks it in one way per case. The order
// matters to users and to this table: the first check that fails gives the message.
TEST_F(Classificacao, ChecksOneToTen_InOrder_EachStopsTheConfirmStillEditing)
{
    // alterar receives a function that finds a field by name, so each case can state its changes
    // without holding the window, which is opened later.
    struct Caso {
        const char *mensagem;
        std::function<void(std::function<vx::Field *(const char *)>)> alterar;
    };
    // Two cases break two rules at once to prove the order. The first also clears the IPI group
    // and must still report the rate; the sixth also clears the PIS/COFINS group and must still
    // report the ICMS type. The second repeats the first message, because an empty rate counts the
    // same as zero.
    const Caso casos[] = {
        {"Para IPI Tributado deve ser informado o Valor da Alíquota!",
         [](auto f) { f("Aliquota_IPI_Material")->setAsInteger(0); f("ID_IPI_CST_Grupo")->clear(); }},
        {"Para IPI Tributado deve ser informado o Valor da Alíquota!", [](auto f) { f("Aliquota_IPI_Material")->clear(); }},
        {"Para IPI Interestadual Tributado deve ser informado o Valor da Alíquota!", [](auto f) { f("Interest_Aliqu_IPI")->setAsInteger(0); }},
        {"Para ICMS Tributado deve ser informado o Valor da Alíquota!",
         [](auto f) { f("ID_Tipo_Tributacao_ICMS")->setAsInteger(1); f("Aliquota_ICMS_Material")->setAsInteger(0); }},
        {"Para ICMS Interestadual Tributado deve ser informado o Valor da Alíquota!",
         [](auto f) { f("Interest_Tipo_Trib_ICMS")->setAsInteger(1); f("Interest_Aliqu_ICMS")->clear(); }},
        {"Favor Informar o Tipo de Tributação para ICMS Fixo!",
         [](auto f) { f("ICMS_Fixo")->setAsString("S"); f("ID_PIS_COFINS_CST_Grupo")->clear(); }},
        {"Favor Informar o Tipo de Tributação para ICMS Interestadual Fixo!", [](auto f) { f("Interest_ICMS_Fixo")->setAsString("S"); }},
        {"Favor Informar o Grupo CST IPI - Estadual", [](auto f) { f("ID_IPI_CST_Grupo")->setAsInteger(0); }},
        {"Favor Informar o Grupo CST IPI - Interestadual", [](auto f) { f("Interest_ID_IPI_CST_Grupo")->clear(); }},
        {"Favor Informar o Grupo PIS COFINS - Estadual", [](auto f) { f("ID_PIS_COFINS_CST_Grupo")->setAsInteger(0); }},
        {"Favor Informar o Grupo PIS COFINS - Interestadual", [](auto f) { f("Interest_ID_PIS_COFINS_CST_Grupo")->clear(); }},
    };
    auto w = abrir();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        // Record 7 has a taxed IPI type with a rate of 5, both IPI groups, both PIS/COFINS groups
        // and no ICMS of its own, so whatever fails comes from the change made next.
        click(w.get(), "btnAlterar");
        c.alterar([&](const char *nome) { return campo(*w, nome); });
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnconfirmar");
        messages.verify();
        EXPECT_TRUE(w->btnconfirmar->isEnabled());
        // Cancel brings back the stored values; without it the fault of one case would carry over
        // into the next.
        click(w.get(), "btnCancelar");
    }
    // Every one of these checks comes before the uniqueness select, so a faulty record costs no
    // query.
    EXPECT_TRUE(contagens().isEmpty());
    EXPECT_TRUE(session.server.applies().empty()) << "nothing was saved";
}

TEST_F(ClassificacaoSem172, WithoutBehaviour172_IcmsAndPisCofinsStayLocked)
{
    auto w = abrir();
    // The state and the interstate side each have their own set of controls, and the lock has to
    // hold on both.
    for (auto *c : {&w->Estadual, &w->Interestadual}) {
        // The lock sits on the group boxes, not on each control. In Qt a widget inside a disabled
        // parent is disabled too, whatever its own flag says.
        EXPECT_FALSE(c->Bloco->gbICMS->isEnabled());
        EXPECT_FALSE(c->Bloco->gbPIS_COFINS->isEnabled());
        EXPECT_TRUE(c->Bloco->gbIPI->isEnabled());
    }
    click(w.get(), "btnIncluir");
    // The expression is false as soon as the group box is locked, even if the button's own flag
    // was switched on for editing.
    EXPECT_FALSE(w->Estadual.Bloco->btnArvore_PIS_COFINS_CST_Grupo->isEnabledTo(w.get()) && w->Estadual.Bloco->gbPIS_COFINS->isEnabled());
    EXPECT_FALSE(w->Estadual.ICMS_Fixo->isEnabledTo(w.get()) && w->Estadual.Bloco->gbICMS->isEnabled());
    // IPI does not depend on behaviour 172 and opens for editing as usual.
    EXPECT_TRUE(w->Estadual.Bloco->btnArvore_IPI_CST_Grupo->isEnabled());
    click(w.get(), "btnCancelar");
    click(w.get(), "btnAlterar");
    EXPECT_FALSE(w->Interestadual.ICMS_Fixo->isEnabled()) << "inside the locked box";
    EXPECT_FALSE(w->Interestadual.Bloco->btnArvore_PIS_COFINS_CST_Grupo->isEnabled());
}

// The ICMS controls follow the "ICMS Fixo" box: Sim opens them, while Não locks them and clears
// what the record held. A new record keeps the box itself locked on N.
TEST_F(Classificacao, IcmsFixo_NewRecordLocksIt_AlterOpensIt_NaoClearsTheOwnIcms)
{
    auto w = abrir();
    click(w.get(), "btnIncluir");
    EXPECT_FALSE(w->Estadual.ICMS_Fixo->isEnabled()) << "a new classification is saved with \"N\"";
    EXPECT_FALSE(w->Estadual.Bloco->btnArvore_ICMS_CST->isEnabled());
    EXPECT_TRUE(w->Estadual.Bloco->btnArvore_PIS_COFINS_CST_Grupo->isEnabled());
    // Both sides start with PIS/COFINS group 1, and its description is already shown before
    // anything is picked.
    EXPECT_EQ(w->Estadual.Bloco->edtPIS_COFINS_CST_Grupo->text(), "Operação tributável");
    EXPECT_EQ(w->Interestadual.Bloco->edtPIS_COFINS_CST_Grupo->text(), "Operação tributável");
    click(w.get(), "btnCancelar");

    // Record 8 has "S" on both sides with type, code and rate filled in, so there is something to
    // clear.
    ASSERT_TRUE(w->cdsPG_Classificacao_Fiscal.locate("Codigo_Classificacao_Fiscal", vx::Value(8)));
    click(w.get(), "btnAlterar");
    for (auto *c : {&w->Estadual, &w->Interestadual}) {
        EXPECT_TRUE(c->ICMS_Fixo->isEnabled());
        EXPECT_TRUE(c->Bloco->btnArvore_ICMS_CST->isEnabled()) << "\"Sim\" on the record";
        EXPECT_TRUE(c->Aliquota_ICMS->isEnabled());
        EXPECT_TRUE(c->Reduzir_Base->isEnabled());
    }
    // The change takes effect on choosing, before the save: the controls lock and the shown code
    // goes empty at once.
    escolher(w->Estadual.ICMS_Fixo, QStringLiteral("Não"));
    escolher(w->Interestadual.ICMS_Fixo, QStringLiteral("Não"));
    EXPECT_FALSE(w->Estadual.Bloco->btnArvore_ICMS_CST->isEnabled());
    EXPECT_FALSE(w->Estadual.Aliquota_ICMS->isEnabled());
    EXPECT_EQ(w->Estadual.Bloco->edtICMS_CST->text(), "");
    click(w.get(), "btnconfirmar");
    // The -1 and the dash stand for NULL. On the state side the type and code are gone, the rate
    // went from 18 to 0, the reduction from 10 to 0 and the flag from S to N.
    EXPECT_EQ(servidor("SELECT COALESCE(ID_Tipo_Tributacao_ICMS, -1) || '|' || COALESCE(Codigo_ICMS_CST, '-') || '|' || "
                       "Aliquota_ICMS_Material || '|' || Perc_Reducao_ICMS || '|' || Reduzir_Base_ICMS || '|' || "
                       "COALESCE(Interest_Tipo_Trib_ICMS, -1) || '|' || Interest_Codigo_ICMS_CST || '|' || Interest_Aliqu_ICMS "
                       "FROM PG_Classificacao_Fiscal WHERE Codigo_Classificacao_Fiscal = 8"),
              "-1|-|0|0|N|-1|00|0");
    // Saving ends the editing, and the controls are locked again.
    EXPECT_FALSE(w->Estadual.ICMS_Fixo->isEnabled());
    EXPECT_FALSE(w->Interestadual.Bloco->btnArvore_IPI_CST_Grupo->isEnabled());
}

TEST_F(Classificacao, IpiPick_TaxedTypeUnlocksTheRate_OtherTypeZeroesIt)
{
    auto w = abrir();
    click(w.get(), "btnAlterar");
    // Record 7 already has a taxed type, yet the rate stays locked after Alterar. It is the pick
    // of a group that opens it.
    EXPECT_FALSE(w->Estadual.Aliquota_IPI->isEnabled());
    Modals modals;
    // Announced before the click, because the tree opens as a modal window. The double click on
    // the group takes it and closes the window.
    modals.expect<TfrmArvore_IPI_CST_Grupo>("TfrmArvore_IPI_CST_Grupo", [](TfrmArvore_IPI_CST_Grupo &p) {
        selectText(p.tree(), "Saída isenta");
        doubleClickCurrent(p.tree());
    });
    click(w.get(), "btnArvore_IPI_CST_Grupo_Estadual");
    // Saída isenta belongs to type 2, so the old rate of 5 is set to 0 and the control stays
    // locked.
    EXPECT_EQ(campo(*w, "Aliquota_IPI_Material")->asString(), "0");
    EXPECT_FALSE(w->Estadual.Aliquota_IPI->isEnabled());
    modals.expect<TfrmArvore_IPI_CST_Grupo>("TfrmArvore_IPI_CST_Grupo", [](TfrmArvore_IPI_CST_Grupo &p) {
        selectText(p.tree(), "Saída tributada");
        doubleClickCurrent(p.tree());
    });
    click(w.get(), "btnArvore_IPI_CST_Grupo_Estadual");
    // Typing into a locked control would have no effect, so the test stops here if the pick did
    // not open it.
    ASSERT_TRUE(w->Estadual.Aliquota_IPI->isEnabled());
    EXPECT_TRUE(w->Estadual.Aliquota_IPI->dotAsComma());
    replaceText(w->Estadual.Aliquota_IPI, QStringLiteral("7.5"));
    messages.expect(Information, "Para IPI Tributado deve ser informado o Valor da Alíquota!");
    // Sets the record to 0 behind the control, after 7.5 was typed, to provoke the refusal:
    // unlocking the rate is not enough, it must also have a value.
    campo(*w, "Aliquota_IPI_Material")->setAsInteger(0);
    click(w.get(), "btnconfirmar");
    messages.verify();
    // The focus is put back in the rate after the refused confirm, since the Escape below is meant
    // to come from that control.
    w->Estadual.Aliquota_IPI->setFocus();
    replaceText(w->Estadual.Aliquota_IPI, QStringLiteral("7.5"));
    pressKey(w->Estadual.Aliquota_IPI, Qt::Key_Escape); // Escape confirms here
    EXPECT_FALSE(w->btnconfirmar->isEnabled());
    EXPECT_EQ(servidor("SELECT Aliquota_IPI_Material FROM PG_Classificacao_Fiscal WHERE Codigo_Classificacao_Fiscal = 7"), "7.5");
}

TEST_F(Classificacao, ProductsPage_AtMost2000_AvailableFirst_EllipsisOpensTheProductAndReloads)
{
    // Adds 2000 unavailable products to the three that classification 7 already has, so 2003 match
    // and the limit has to cut some off.
    session.server.exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 2000) "
                                       "INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto, Produto_Disponivel, "
                                       "Codigo_Classif_Fiscal) SELECT 1000 + x, 1, 'SUCATA', 'N', 7 FROM n;"));
    auto w = abrir();
    w->pcPadrao->setCurrentWidget(w->tbsVinculo_Produto);
    vx::ClientDataSet &p = w->cdsVinculo_Produto_Class_Fiscal;
    EXPECT_EQ(p.recordCount(), 2000);
    // The available ones are 101 and 103; the third row is already an unavailable one. With
    // another order the limit could hide available products behind the scrap.
    EXPECT_EQ(coluna(p, "Produto_Disponivel").mid(0, 3), QStringList({"Sim", "Sim", "Não"}));
    EXPECT_EQ(coluna(p, "Editar").first(), "Editar");

    // Moves to classification 8, whose single product is 104.
    click(w.get(), "btnProximo");
    EXPECT_EQ(coluna(p, "ID_Produto"), QStringList({"104"})) << "reloaded on every scroll while the page is shown";

    // The product register through the registry, with the row's product; then the list again.
    const bool registrada = vx::WindowRegistry::instance().has(QStringLiteral("TfrmCE_Produto"));
    // The product window may or may not be registered in this test program. A plain dialog takes
    // its place if it is not, and is taken out again below so that later tests find the registry
    // unchanged.
    if (!registrada)
        vx::WindowRegistry::instance().add(QStringLiteral("TfrmCE_Produto"), [](QWidget *owner) -> QWidget * {
            auto *d = new QDialog(owner);
            // The same name as in the expectation below.
            d->setObjectName(QStringLiteral("TfrmCE_Produto"));
            return d;
        });
    // Changed directly in the database while the window is open, so the new name can reach the
    // grid only through a reload.
    session.server.exec(QStringLiteral("UPDATE CE_Produto SET Descricao_Produto = 'TIRA LARGA' WHERE ID_Produto = 104;"));
    QVariant produto;
    Modals modals;
    modals.expect("TfrmCE_Produto", [&](QWidget &janela) {
        // Read while the window is open and kept in a variable outside the script, because the
        // window is gone by the time it is compared.
        produto = janela.property("ID_Produto");
        reject(janela);
    });
    showWindow(w->DBGVinculo_Produto);
    w->DBGVinculo_Produto->setCurrentIndex(w->DBGVinculo_Produto->model()->index(0, 3));
    // Mouse events of a Qt item view go to its viewport, and the rectangle of the button is given
    // for the current cell, which is why the cell is made current first.
    QTest::mouseClick(w->DBGVinculo_Produto->viewport(), Qt::LeftButton, {},
                      w->DBGVinculo_Produto->ellipsisButtonRect(w->DBGVinculo_Produto->currentIndex()).center());
    modals.verify();
    // Removes only what this test added; a real registration must stay.
    if (!registrada)
        vx::WindowRegistry::instance().remove(QStringLiteral("TfrmCE_Produto"));
    EXPECT_EQ(produto.toLongLong(), 104);
    EXPECT_EQ(coluna(p, "Descricao_Produto"), QStringList({"TIRA LARGA"}));
}

TEST_F(Classificacao, AssignGroups_NothingWhileEditingOrUnsaved_AddSendsTheCommandAndReloadsBothLists)
{
    auto w = abrir();
    // The new record has no stored code yet to which groups could be assigned, so the button must
    // do nothing.
    click(w.get(), "btnIncluir");
    click(w.get(), "btnAtribuir_Grupo_Produtos"); // no window: the strict harness fails on one
    click(w.get(), "btnCancelar");

    Modals modals;
    modals.expect<TfrmPG_Classificacao_Fiscal_Grupo_Produto>(
        "TfrmPG_Classificacao_Fiscal_Grupo_Produto", [&](TfrmPG_Classificacao_Fiscal_Grupo_Produto &g) {
            EXPECT_EQ(g.windowTitle(), "Classificação Fiscal - Grupo de Produtos");
            EXPECT_EQ(g.Codigo_Classificacao_Fiscal_Selecionada, 7);
            EXPECT_EQ(coluna(g.cdsPG_Classificacao_Fiscal_Selecionada, "Descricao_Grupo_Produto"), QStringList({"Frio"}));
            EXPECT_EQ(coluna(g.cdsCE_Grupo_Produto_Disponivel, "Descricao_Grupo_Produto"), QStringList({"Quente", "Grossos"}));
            session.server.clearRecords();
            // The last available group is Grossos, so the command must carry group 3.
            g.cdsCE_Grupo_Produto_Disponivel.last();
            click(&g, "btnAdicionar");
            // In this command an add is marked with inserir -1, not with the word True that the
            // third party windows send.
            EXPECT_EQ(session.server.commandTexts().first(),
                      "<update_pg_classificacao_fiscal_grupo_produto><codigo_classificacao_fiscal>7</codigo_classificacao_fiscal>"
                      "<id_grupo_produto>3</id_grupo_produto><inserir>-1</inserir></update_pg_classificacao_fiscal_grupo_produto>");
            EXPECT_EQ(coluna(g.cdsPG_Classificacao_Fiscal_Selecionada, "Descricao_Grupo_Produto"), QStringList({"Frio", "Grossos"}));
            EXPECT_EQ(coluna(g.cdsCE_Grupo_Produto_Disponivel, "Descricao_Grupo_Produto"), QStringList({"Quente"}));
            // Frio is removed, which makes two groups available again, Frio and Quente. The two
            // adds that follow use both up and leave the list empty.
            g.cdsPG_Classificacao_Fiscal_Selecionada.first();
            click(&g, "btnRemover");
            click(&g, "btnAdicionar");
            click(&g, "btnAdicionar");
            EXPECT_TRUE(g.cdsCE_Grupo_Produto_Disponivel.isEmpty());
            session.server.clearRecords();
            click(&g, "btnAdicionar");
            EXPECT_TRUE(session.server.commandTexts().isEmpty()) << "an empty list sends nothing";
            reject(g);
        });
    click(w.get(), "btnAtribuir_Grupo_Produtos");
    // Groups 1, 2 and 3 all ended up assigned to classification 7.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Classificacao_Fiscal_Grupo_Produto WHERE Codigo_Classificacao_Fiscal = 7"), "3");
}

// A classification products use stays, with its groups; once none does, it goes with them.
TEST_F(Classificacao, DeletingAClassification_RefusedWhileProductsUseIt_ThenTakesItsGroupsAlong)
{
    auto w = abrir();
    // Three messages in this order: the question, the reason naming the code and the table that
    // uses it, and then the general notice that the deletion failed.
    messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes)
        .expect(Information, "O código 7 está sendo utilizado em Produtos e não pode ser excluído.")
        .expect(Information, "Impossível efetuar exclusão de registro!");
    click(w.get(), "btnExcluir");
    messages.verify();
    // The group assignment survives a refused deletion, so nothing was removed before the check on
    // the products.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Classificacao_Fiscal_Grupo_Produto"), "1");
    // Moves products 101 to 103 to classification 8. Product 102 counts too, although it is no
    // longer available.
    session.server.exec(QStringLiteral("UPDATE CE_Produto SET Codigo_Classif_Fiscal = 8 WHERE Codigo_Classif_Fiscal = 7;"));
    messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes);
    click(w.get(), "btnExcluir");
    messages.verify();
    // The single assignment belonged to classification 7 and went with it; no orphan row is left.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Classificacao_Fiscal_Grupo_Produto"), "0");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Classificacao_Fiscal WHERE Codigo_Classificacao_Fiscal = 7"), "0");
}

TEST_F(Classificacao, WithoutTheMenuGrant_TheServerRefusesChangesAndGroupAssignments)
{
    // Takes back the menu grant that the constructor gave; behaviour 172 stays, so the refusals
    // below come from the missing menu item alone.
    session.server.exec("DELETE FROM CA_Modulo_Menu_Entidade;");
    // The window still opens, because abrir() creates it directly and not from the menu. What is
    // tested is the server's own check.
    auto w = abrir();
    click(w.get(), "btnAlterar");
    campo(*w, "Descricao_Classif_Fiscal")->setAsString(QStringLiteral("Outra"));
    messages.expect(Error, "Você não tem Habilitação para acessar este Recurso do Sistema!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(servidor("SELECT Descricao_Classif_Fiscal FROM PG_Classificacao_Fiscal WHERE Codigo_Classificacao_Fiscal = 7"),
              "Laminados a quente");
    // The refused save leaves the record in editing, and the groups window does not open in that
    // state.
    click(w.get(), "btnCancelar");

    Modals modals;
    modals.expect<TfrmPG_Classificacao_Fiscal_Grupo_Produto>(
        "TfrmPG_Classificacao_Fiscal_Grupo_Produto", [&](TfrmPG_Classificacao_Fiscal_Grupo_Produto &g) {
            messages.expect(Error, "Você não tem Habilitação para acessar este Recurso do Sistema!");
            // The first available group would be added here; the server answers with the same
            // refusal as for the record itself.
            click(&g, "btnAdicionar");
            messages.verify();
            reject(g);
        });
    click(w.get(), "btnAtribuir_Grupo_Produtos");
    // Still the one assignment of the test data.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Classificacao_Fiscal_Grupo_Produto"), "1");
}
