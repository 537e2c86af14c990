// Entry/exit types: rights, numbering, the tax checks of the confirm, the account descriptions
// and pickers, the CFOP prefix window; species and invoice series.

#include "client/registers/UfrmArvore_ICMS_CST.h"
#include "client/registers/UfrmArvore_IPI_CST_Grupo.h"
#include "client/registers/UfrmArvore_PIS_COFINS_CST_Grupo.h"
#include "client/registers/UfrmPG_Entrada_Saida.h"
#include "client/registers/UfrmPG_Entrada_Saida_Prefixo_CFOP.h"
#include "client/registers/UfrmPG_Especie.h"
#include "client/registers/UfrmPG_Serie.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace vx::test;

namespace {

// Several rows are there to be left out or reordered. Company 2 has its own account 1.01, type 7
// and series 2, account 1.09 is a totalizer, and 2.01 is the one credit account. Company 1 has
// types 1 and 5 with a gap between them. Prefixes and species are inserted out of order, so a
// sorted list proves that sorting takes place.
const QString kEntradaSaidaFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, Empresa_Disponivel) VALUES (1, 'Matriz', 'S'), (2, 'Filial', 'S');
INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil,
  Lancamento_ou_Totalizadora) VALUES
  (1, '1.01', 'Estoques', 'D', 'L'), (1, '1.02', 'Estoque de terceiros', 'D', 'L'), (1, '1.09', 'Ativo', 'D', 'T'),
  (1, '2.01', 'Fornecedores', 'C', 'L'), (2, '1.01', 'Estoques da filial', 'D', 'L');
INSERT INTO PG_Tipo_Tributacao (ID_Tipo_Tributacao, Descricao_Tipo_Tributacao) VALUES (1, 'Tributado'), (3, 'Outras');
INSERT INTO PG_IPI_CST_Grupo (ID_Tipo_Tributacao, ID_IPI_CST_Grupo, Descricao_IPI_CST_Grupo) VALUES
  (1, 1, 'Entrada com crédito'), (1, 2, 'Saída tributada');
INSERT INTO PG_ICMS_CST (ID_Tipo_Tributacao, Codigo_ICMS_CST, Descricao_ICMS_CST) VALUES (1, '00', 'Integral'), (3, '90', 'Outras');
INSERT INTO PG_PIS_COFINS_CST_Grupo (ID_PIS_COFINS_CST_Grupo, Descr_PIS_COFINS_CST_Grupo, ID_Tipo_Tributacao) VALUES
  (4, 'Operação tributável', 1);
INSERT INTO CE_Tipo_Movimento (ID_Tipo_Movimento, Descricao_Tipo_Movimento, Descricao_Resu_Tipo_Movto) VALUES
  (1, 'Entrada por compra', 'ENT COMPRA'), (2, 'Saída por venda', 'SAI VENDA');
INSERT INTO CE_Tipo_Lote (ID_Tipo_Lote, Descricao_Tipo_Lote) VALUES (1, 'Matéria-prima');
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Tipo_Entrada_Saida, Descricao_Entrada_Saida, Entrada_Saida_Disponivel,
  Fornecedor_Proprietario, Descricao_Completa, Identificador_CFOP, ID_Conta_Contabil_Debito, ID_Conta_Contabil_Credito,
  ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Interest_ID_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo, ID_Tipo_Tributacao_ICMS,
  Codigo_ICMS_CST, Interest_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST, ID_PIS_COFINS_CST_Grupo, ID_CE_Tipo_Movimento) VALUES
  (1, 1, 'S', 'Venda', 'S', 'N', 'Venda de produção', '5101', '1.01', '2.01', 1, 2, 1, 2, 1, '00', 1, '00', 4, 2),
  (1, 5, 'E', 'Compra', 'S', 'N', 'Compra para industrialização', '1101', NULL, NULL, 1, 1, 1, 1, 1, '00', 1, '00', 4, 1),
  (2, 7, 'S', 'Venda da filial', 'S', 'N', 'Venda da filial', '5101', NULL, NULL, 1, 2, 1, 2, 1, '00', 1, '00', 4, 2);
INSERT INTO PG_Prefixo_CFOP (ID_Prefixo_CFOP, Descricao_Prefixo_CFOP) VALUES
  (6, 'Saídas para outros estados'), (1, 'Entradas do estado'), (5, 'Saídas para o estado'), (2, 'Entradas de outros estados');
INSERT INTO PG_Situacao_Tributaria (ID_Situacao_Tributaria, Descricao_Situacao_Tributaria) VALUES (1, 'Tributada'), (2, 'Isenta');
INSERT INTO PG_Entrada_Saida_Prefixo_CFOP (ID_Empresa, ID_Entrada_Saida, ID_Prefixo_CFOP, ID_Situacao_Tributaria) VALUES (1, 1, 6, 1);
INSERT INTO PG_Especie (ID_Especie, Descricao_Resu_Especie, Descricao_Especie) VALUES (2, 'NFe', 'Nota Fiscal Eletrônica'), (1, 'NF', 'Nota Fiscal');
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES
  (1, 1, 'Série da matriz', '2016-01-01 00:00:00', '1'), (3, 1, 'Série 2 da matriz', '2018-01-01 00:00:00', '2'),
  (2, 2, 'Série da filial', '2016-01-01 00:00:00', '1');
)");

// The window's refusal when behaviour 171 is not granted; the include, alter and delete paths
// share it.
const QString kSemHabilitacao = QStringLiteral("Você não tem Habilitação para acessar este Recurso do Sistema!");
const QStringList kMenusEntradaSaida = {"PG_Cadastro_Tipos_Entrada_Saida", "PG_Cadastro_Especies", "PG_Cadastro_Series_NF"};

// Logs in with the three menu items and, by default, behaviour 171, which the entry/exit window
// asks for before it lets a type be changed.
class EntradaSaida : public RegistroTeste {
protected:
    explicit EntradaSaida(bool comComportamento = true) : RegistroTeste(kEntradaSaidaFixture)
    {
        // The flag affects the behaviour list alone. The menu items are granted either way, so the
        // window still opens without 171.
        session.server.grant(kMenusEntradaSaida, comComportamento ? QList<int>{171} : QList<int>{});
    }

    // Creates the window through the registry with the session's main window and shows it. The
    // caller owns it and can destroy it early with reset, as the numbering test does.
    std::unique_ptr<TfrmPG_Entrada_Saida> abrir()
    {
        auto w = vx::WindowRegistry::instance().create<TfrmPG_Entrada_Saida>(QStringLiteral("TfrmPG_Entrada_Saida"), &session.main());
        showWindow(w.get());
        return w;
    }

    // Reads the record the window is standing on, so the result changes after a move, an insert or
    // a save. A field without a value compares as an empty string.
    QString campo(TfrmPG_Entrada_Saida &w, const char *nome) { return w.cdsPG_Entrada_Saida.fieldByName(QString::fromLatin1(nome))->asString(); }
    // Writes straight into the current record and skips the edit controls and pickers. The dataset
    // must already be in edit or insert.
    void definir(TfrmPG_Entrada_Saida &w, const char *nome, const QString &valor)
    {
        w.cdsPG_Entrada_Saida.fieldByName(QString::fromLatin1(nome))->setAsString(valor);
    }

    // Gives the statements sent to the server under one command name, oldest first; the tests use
    // the first, the last or just the count.
    QStringList sentencas(const char *comando) { return Sentencas_Enviadas(session.server, comando); }
};

// TEST_F builds its fixture without arguments, so the case without behaviour 171 needs a class of
// its own to pass false.
class EntradaSaidaSemComportamento : public EntradaSaida {
protected:
    EntradaSaidaSemComportamento() : EntradaSaida(false) {}
};

} // namespace

TEST_F(EntradaSaida, WindowsAreRegistered_OpenWithTheirCaptionsAndTheCompanysRows)
{
    // The keys are the rows of company 1 in display order. Type 7 and series 2 belong to company 2
    // and must not appear, while species have no company and are all listed.
    struct Caso {
        const char *classe, *titulo;
        QStringList chaves;
    };
    const Caso casos[] = {
        {"TfrmPG_Entrada_Saida", "Cadastro de Tipos de Entrada/Saída", {"1", "5"}},
        {"TfrmPG_Especie", "Cadastro de Espécies", {"1", "2"}},
        {"TfrmPG_Serie", "Cadastro de Séries das Notas Fiscais", {"1", "3"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.classe);
        Modals modals;
        modals.expect(c.classe, [&](QWidget &w) {
            // The three windows are handled through their common base. The cast to a reference
            // throws if a registered window does not derive from it, so a wrong registration
            // cannot pass unnoticed.
            auto &cadastro = dynamic_cast<TfrmPadraoCadastro &>(w);
            EXPECT_EQ(cadastro.windowTitle(), QString::fromUtf8(c.titulo));
            vx::ClientDataSet &ds = *cadastro.Ds_padrao.dataSet();
            // Finds the key column without naming it per window: when the first field is the
            // company, the key is the second one. For the types this gives ID_Entrada_Saida, for
            // the species the first field itself.
            EXPECT_EQ(coluna(ds, ds.field(0)->fieldName() == QLatin1String("ID_Empresa") ? ds.field(1)->fieldName() : ds.field(0)->fieldName()),
                      c.chaves);
        });
        vx::WindowRegistry::instance().open(QString::fromLatin1(c.classe), nullptr);
    }
    // The prefix window is only looked up here, because it works on the type chosen in the
    // entry/exit window; its own test opens it from there.
    EXPECT_TRUE(vx::WindowRegistry::instance().has(QStringLiteral("TfrmPG_Entrada_Saida_Prefixo_CFOP")));
}

TEST_F(EntradaSaida, Numbering_HighestCodePlusOne_DefaultsOfTheNewType_FirstOfACompanyGets1)
{
    auto w = abrir();
    EXPECT_EQ(w->tbsImpostos_Tributacao, w->pcPadrao->widget(1)) << "the tax page between the form and the grid";
    click(w.get(), "btnIncluir");
    ASSERT_TRUE(w->Editando());
    // The flag marks an include in progress; it has to be down again after a save, which the
    // confirm test checks.
    EXPECT_TRUE(w->Inclusao_Solicitada);
    EXPECT_EQ(campo(*w, "ID_Entrada_Saida"), "6") << "codes 1 and 5: the highest plus one, even with 2 to 4 free";
    EXPECT_EQ(campo(*w, "ID_Empresa"), "1");
    // An empty value means that the field gets no default and the user has to decide. The loop
    // prints the field name, so a failure shows which default is wrong.
    const std::pair<const char *, const char *> iniciais[] = {
        {"Tipo_Entrada_Saida", "S"}, {"Entrada_Saida_Disponivel", "S"}, {"Criar_Novo_Lote", "S"}, {"Fornecedor_Proprietario", "N"},
        {"Permite_Solicitacao_NF", "N"}, {"Exige_Pedido_de_Compra", "N"}, {"NF_de_Servicos", "N"}, {"Recebimento_Inicial", ""},
        {"Exige_Condicao_de_Pagamento", ""}};
    for (const auto &[nome, valor] : iniciais)
        EXPECT_EQ(campo(*w, nome), QString::fromLatin1(valor)) << nome;
    EXPECT_EQ(find<QComboBox>(w.get(), "dbcbTipo_Entrada_Saida")->currentText(), "Saída");
    EXPECT_TRUE(find<QComboBox>(w.get(), "dbcbCriar_Novo_Lote")->isEnabled());
    EXPECT_TRUE(w->Situacao_Estadual->btnArvore_IPI_CST_Grupo->isEnabled());
    // Cancelling must lock the combo boxes, the lookup and the tree buttons one by one, since each
    // of them could otherwise change the record while browsing.
    click(w.get(), "btnCancelar");
    EXPECT_FALSE(find<QComboBox>(w.get(), "dbcbCriar_Novo_Lote")->isEnabled()) << "choices locked again";
    EXPECT_FALSE(w->dblkpID_CE_Tipo_Movimento->isEnabled());
    EXPECT_FALSE(w->Situacao_Interestadual->btnArvore_ICMS_CST->isEnabled());
    // Closes the first window before its rows are deleted, so the second one starts from the
    // emptied table.
    w.reset();

    session.server.exec(QStringLiteral("DELETE FROM PG_Entrada_Saida WHERE ID_Empresa = 1;"));
    auto vazia = abrir();
    // The keyboard path is used this time; it must number the new type just as the button does.
    pressKeys(vazia.get(), QKeySequence("Ctrl+I"));
    EXPECT_EQ(campo(*vazia, "ID_Entrada_Saida"), "1") << "company 2's code 7 does not count";
    // Max over no rows is null, and null plus 1 is still null, so IsNull turns it into 1. With
    // codes 1 and 5 the same statement gives 6. The company filter is what keeps code 7 of company
    // 2 out.
    EXPECT_EQ(sentencas("select_generico").last(),
              "Select IsNull(Max(ID_Entrada_Saida) + 1, 1)  From PG_Entrada_Saida  Where ID_Empresa = 1");
}

TEST_F(EntradaSaidaSemComportamento, WithoutBehaviour171_IncludeAlterDeleteByButtonOrKeyChangeNothing)
{
    auto w = abrir();
    // Exactly one half of each pair is set: a button name or a key sequence. The keys need their
    // own rows because a shortcut could reach the action without passing the button.
    const std::pair<const char *, const char *> caminhos[] = {
        {"btnIncluir", nullptr}, {"btnAlterar", nullptr}, {"btnExcluir", nullptr}, {nullptr, "Ctrl+I"}, {nullptr, "Ctrl+A"}, {nullptr, "Ctrl+D"}};
    for (const auto &[botao, tecla] : caminhos) {
        SCOPED_TRACE(botao ? botao : tecla);
        // Registered anew in each round, so every one of the six paths has to show the refusal by
        // itself.
        messages.expect(Information, kSemHabilitacao);
        if (botao)
            click(w.get(), QString::fromLatin1(botao));
        else
            pressKeys(w.get(), QKeySequence(QString::fromLatin1(tecla)));
        messages.verify();
        EXPECT_FALSE(w->Editando());
        // A refused include must not leave this flag up, or the window would take a later save for
        // an insert.
        EXPECT_FALSE(w->Inclusao_Solicitada);
        // Checks the rows in the window after each path; the query after the loop checks the
        // table, where a delete would show as a count of 1.
        EXPECT_EQ(coluna(w->cdsPG_Entrada_Saida, "ID_Entrada_Saida"), QStringList({"1", "5"}));
    }
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Entrada_Saida WHERE ID_Empresa = 1"), "2");
}

TEST_F(EntradaSaida, Confirm_TaxChecksInOrder_ThenSavesAndShowsTheNewTypeLast)
{
    auto w = abrir();
    click(w.get(), "btnIncluir");
    // The two descriptions are filled first so that the confirm gets past the required fields and
    // reaches the tax checks.
    typeText(w.get(), "dbedtDescricao_Entrada_Saida", "Remessa");
    typeText(w.get(), "dbedtDescricao_Completa", "Remessa para industrializacao");
    // Brings the tax page to the front, because the tree buttons clicked below are on it.
    w->pcPadrao->setCurrentWidget(w->tbsImpostos_Tributacao);
    // Each step repairs what the previous message asked for and names the message that must come
    // next. The first step does nothing, so the bare new record has to fail on the IPI. The order
    // of the rows is therefore the order of the checks.
    const std::pair<std::function<void()>, const char *> passos[] = {
        {[] {}, "Favor Informar o Tipo Tributação/CST IPI"},
        {[&] {
             // The modal expectations live inside the step, so each picker is set up and used
             // within its own click.
             Modals modals;
             modals.expect<TfrmArvore_IPI_CST_Grupo>("TfrmArvore_IPI_CST_Grupo", [](TfrmArvore_IPI_CST_Grupo &p) {
                 selectText(p.tree(), "Saída tributada");
                 // The double click on a leaf accepts the picker, and the window copies both the
                 // type and the group from it.
                 doubleClickCurrent(p.tree());
             });
             click(w->Situacao_Estadual->btnArvore_IPI_CST_Grupo);
         },
         "Favor Informar o Tipo Tributação/CST ICMS - Estadual"},
        {[&] {
             Modals modals;
             modals.expect<TfrmArvore_ICMS_CST>("TfrmArvore_ICMS_CST", [](TfrmArvore_ICMS_CST &p) {
                 selectText(p.tree(), "Integral");
                 doubleClickCurrent(p.tree());
             });
             click(w->Situacao_Estadual->btnArvore_ICMS_CST);
         },
         "Favor Informar o Tipo Tributação/CST ICMS - Interestadual"},
        {[&] {
             // The type alone is not enough: with type 3 and a blank code the interstate ICMS is
             // still refused with the same message. The next step gives code 90, which belongs to
             // type 3, and the check moves on.
             definir(*w, "Interest_Tipo_Trib_ICMS", "3");
             definir(*w, "Interest_Codigo_ICMS_CST", " ");
         },
         "Favor Informar o Tipo Tributação/CST ICMS - Interestadual"},
        {[&] { definir(*w, "Interest_Codigo_ICMS_CST", "90"); }, "Favor Informar o Grupo CST do PIS/COFINS"},
        {[&] { definir(*w, "ID_PIS_COFINS_CST_Grupo", "0"); }, "Favor Informar o Grupo CST do PIS/COFINS"},
    };
    for (const auto &[passo, mensagem] : passos) {
        SCOPED_TRACE(mensagem);
        passo();
        messages.expect(Information, QString::fromUtf8(mensagem));
        click(w.get(), "btnconfirmar");
        messages.verify();
        EXPECT_TRUE(w->Editando());
        // The flag tells whether the last confirm was saved, so it has to stay false through every
        // refusal.
        EXPECT_FALSE(w->Atualizacao_OK);
    }
    // The fixture has three types over both companies, so none of the refused confirms wrote a
    // row.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Entrada_Saida"), "3");

    Modals modals;
    // Picking the group replaces the 0 written by the last step with 4, the key behind this
    // description.
    modals.expect<TfrmArvore_PIS_COFINS_CST_Grupo>("TfrmArvore_PIS_COFINS_CST_Grupo", [](TfrmArvore_PIS_COFINS_CST_Grupo &p) {
        selectText(p.tree(), "Operação tributável");
        doubleClickCurrent(p.tree());
    });
    click(w->Situacao_Estadual->btnArvore_PIS_COFINS_CST_Grupo);
    EXPECT_EQ(w->Situacao_Estadual->edtPIS_COFINS_CST_Grupo->text(), "Operação tributável");
    // The list shows the short description, and the record receives movement type 1.
    escolher(w->dblkpID_CE_Tipo_Movimento, "ENT COMPRA");
    pressKeys(w.get(), QKeySequence("Ctrl+S"));
    EXPECT_TRUE(w->Atualizacao_OK);
    EXPECT_FALSE(w->Editando());
    EXPECT_FALSE(w->Inclusao_Solicitada);
    // Reading the expected text from the left: IPI type 1 and group 2 from the picker, ICMS 00
    // from the picker, interstate ICMS 90 set by hand, PIS/COFINS group 4, movement type 1, and S
    // as the untouched default for a new lot.
    EXPECT_EQ(servidor("SELECT ID_Tipo_Tributacao_IPI || '/' || ID_IPI_CST_Grupo || '/' || Codigo_ICMS_CST || '/' || Interest_Codigo_ICMS_CST "
                       "|| '/' || ID_PIS_COFINS_CST_Grupo || '/' || ID_CE_Tipo_Movimento || '/' || Criar_Novo_Lote FROM PG_Entrada_Saida "
                       "WHERE ID_Empresa = 1 AND ID_Entrada_Saida = 6"),
              "1/2/00/90/4/1/S");
    EXPECT_EQ(campo(*w, "ID_Entrada_Saida"), "6") << "after an insert the window is on the last type";
    EXPECT_FALSE(w->Situacao_Estadual->btnArvore_PIS_COFINS_CST_Grupo->isEnabled());

    // A change stays on the changed type.
    w->cdsPG_Entrada_Saida.locate(QStringLiteral("ID_Entrada_Saida"), vx::Value(qint64(5)));
    // Goes back to the form page, where the description field is, before typing into it.
    w->pcPadrao->setCurrentWidget(w->tbsFormulario);
    click(w.get(), "btnAlterar");
    replaceText(w.get(), "dbedtDescricao_Entrada_Saida", "Compra alterada");
    click(w.get(), "btnconfirmar");
    // Code 6 is last, so standing on 5 shows that a change does not move the window the way an
    // insert does.
    EXPECT_EQ(campo(*w, "ID_Entrada_Saida"), "5");
    EXPECT_EQ(servidor("SELECT Descricao_Entrada_Saida FROM PG_Entrada_Saida WHERE ID_Empresa = 1 AND ID_Entrada_Saida = 5"),
              "Compra alterada");
}

TEST_F(EntradaSaida, AccountDescriptions_OneSfaSelectPerRecordShown)
{
    auto w = abrir();
    // One statement brings both descriptions, with one subselect per account. The company filter
    // matters because company 2 has an account 1.01 with another description. Using value(0) gives
    // an empty string if nothing was sent, so the test fails without reading past the list.
    EXPECT_EQ(sentencas("select_generico_sfa").value(0),
              "Select (Select Descricao_Conta_Contabil  From CT_Plano_Conta  Where ID_Conta_Contabil = '1.01'   and ID_Empresa = 1), "
              "(Select Descricao_Conta_Contabil  From CT_Plano_Conta  Where ID_Conta_Contabil = '2.01'   and ID_Empresa = 1)");
    EXPECT_EQ(w->edtDescricao_Conta_Contabil_Debito->text(), "Estoques");
    EXPECT_EQ(w->edtDescricao_Conta_Contabil_Credito->text(), "Fornecedores");
    EXPECT_EQ(w->Situacao_Interestadual->edtIPI_CST_Grupo->text(), "Saída tributada");
    // Counts from here, because opening the window has already sent at least one such statement.
    const qsizetype antes = sentencas("select_generico_sfa").size();
    click(w.get(), "btnProximo");
    // Moving one record may cost one statement and no more; two would mean that the accounts are
    // fetched separately or twice.
    EXPECT_EQ(sentencas("select_generico_sfa").size(), antes + 1);
    // Type 5 has no accounts, so the text of the previous record must be cleared and not left
    // standing.
    EXPECT_EQ(w->edtDescricao_Conta_Contabil_Debito->text(), "");
    EXPECT_EQ(w->Situacao_Interestadual->edtIPI_CST_Grupo->text(), "Entrada com crédito");
}

TEST_F(EntradaSaida, AccountPickers_OnlyWhileEditing_PickSetsTheAccount_NoPickClearsIt)
{
    auto w = abrir();
    // No modal is announced for this click, and the account must come out unchanged.
    click(w->btnConta_Contabil_Debito); // browsing: no search opens
    EXPECT_EQ(campo(*w, "ID_Conta_Contabil_Debito"), "1.01");

    // The accounting area's search: the company's posting accounts of the nature asked.
    click(w.get(), "btnAlterar");
    Modals modals;
    modals.expect("TfrmCT_Procura_Plano_Conta", [](QWidget &p) {
        auto *contas = find<vx::DBGrid>(&p, "dbgPlano_Conta");
        // Asked from the debit side, the search leaves out 2.01 as a credit account, 1.09 as a
        // totalizer and the 1.01 of company 2.
        EXPECT_EQ(coluna(*contas->dataSet(), "ID_Conta_Contabil"), QStringList({"1.01", "1.02"}));
        selectText(contas, "1.02");
        doubleClickCurrent(contas);
    });
    click(w->btnConta_Contabil_Debito);
    EXPECT_EQ(campo(*w, "ID_Conta_Contabil_Debito"), "1.02");
    // The description is refreshed right after the pick, before the record is saved.
    EXPECT_EQ(w->edtDescricao_Conta_Contabil_Debito->text(), "Estoque de terceiros");

    modals.expect("TfrmCT_Procura_Plano_Conta", [](QWidget &p) {
        // From the credit side the same search offers the one credit account of the company.
        EXPECT_EQ(coluna(*find<vx::DBGrid>(&p, "dbgPlano_Conta")->dataSet(), "ID_Conta_Contabil"), QStringList({"2.01"}));
        reject(p);
    });
    click(w->btnConta_Contabil_Credito);
    // Closing the search without a choice is the way to remove an account: the field becomes null,
    // not an empty string, and its description goes with it.
    EXPECT_TRUE(w->cdsPG_Entrada_Saida.fieldByName("ID_Conta_Contabil_Credito")->isNull());
    EXPECT_EQ(w->edtDescricao_Conta_Contabil_Credito->text(), "");
    click(w.get(), "btnconfirmar");
    // Joining a null to a text gives null for the whole expression, so Coalesce puts a readable
    // word in its place.
    EXPECT_EQ(servidor("SELECT ID_Conta_Contabil_Debito || '/' || Coalesce(ID_Conta_Contabil_Credito, 'nula') FROM PG_Entrada_Saida "
                       "WHERE ID_Empresa = 1 AND ID_Entrada_Saida = 1"),
              "1.02/nula");
}

TEST_F(EntradaSaida, SecondSaveOfACode_RefusedWithTheServersText_OtherCompanyKeepsItsOwn)
{
    // Raises the highest code of company 1 to 6, so the next one is 7, a code that company 2
    // already uses.
    session.server.exec(QStringLiteral("INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Descricao_Entrada_Saida) VALUES (1, 6, 'Outra');"));
    // Two workstations include at the same time: both read code 7.
    auto primeira = abrir();
    // The second window must read its code before the first one saves; otherwise it would get 8
    // and there would be no clash.
    auto segunda = abrir();
    for (TfrmPG_Entrada_Saida *w : {primeira.get(), segunda.get()}) {
        // Two windows are open at once, so each is activated before it receives clicks and typing.
        activate(w);
        click(w, "btnIncluir");
        EXPECT_EQ(campo(*w, "ID_Entrada_Saida"), "7");
        typeText(w, "dbedtDescricao_Entrada_Saida", w == primeira.get() ? "Primeira" : "Segunda");
        typeText(w, "dbedtDescricao_Completa", "Completa");
        // The tax fields are set directly so that both confirms pass the window's checks and the
        // second can only fail at the server. The first element spells out std::pair, and the
        // braces after it take the same type.
        for (const auto &[nome, valor] : {std::pair{"ID_Tipo_Tributacao_IPI", "1"}, {"ID_IPI_CST_Grupo", "2"}, {"ID_Tipo_Tributacao_ICMS", "1"},
                                          {"Codigo_ICMS_CST", "00"}, {"Interest_Tipo_Trib_ICMS", "1"}, {"Interest_Codigo_ICMS_CST", "00"},
                                          {"ID_PIS_COFINS_CST_Grupo", "4"}})
            definir(*w, nome, QString::fromLatin1(valor));
    }
    activate(primeira.get());
    click(primeira.get(), "btnconfirmar");
    EXPECT_TRUE(primeira->Atualizacao_OK);

    // The expected text is obtained from the server itself: a separate dataset sends the same
    // duplicate key, company 1 with code 7, and keeps the message. The test then does not depend
    // on the wording.
    QString recusa;
    {
        vx::ClientDataSet probe;
        probe.bind(&session.server.connection(), "Geral", "dspPG_Entrada_Saida");
        probe.setCommandText("Select ID_Empresa, ID_Entrada_Saida From PG_Entrada_Saida");
        probe.open();
        // The handler has to be in place before applyUpdates, which calls it for the refused row.
        probe.onReconcileError = [&](vx::ClientDataSet &, const vx::ReconcileError &e) { recusa = e.message; };
        probe.appendRecord({vx::Value(1), vx::Value(7)});
        // The return value is the number of rows in error, so a value above zero means that the
        // duplicate was refused as intended.
        ASSERT_GT(probe.applyUpdates(0), 0);
    }
    // Stops here if no text was captured, since an empty expectation would prove nothing about the
    // window.
    ASSERT_FALSE(recusa.isEmpty());
    activate(segunda.get());
    // Two messages in this order: the server's reason, then the window's general one.
    messages.expect(Information, recusa).expect(Information, "Impossível efetuar alterações");
    click(segunda.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(segunda->Editando()) << "the second stays editing";
    // The row of the first window must survive the refused second save unchanged.
    EXPECT_EQ(servidor("SELECT Descricao_Entrada_Saida FROM PG_Entrada_Saida WHERE ID_Empresa = 1 AND ID_Entrada_Saida = 7"), "Primeira");
    // The key is company plus code, so code 7 of company 2 stands beside the new one untouched.
    EXPECT_EQ(servidor("SELECT Descricao_Entrada_Saida FROM PG_Entrada_Saida WHERE ID_Empresa = 2 AND ID_Entrada_Saida = 7"),
              "Venda da filial");
}

TEST_F(EntradaSaida, Prefixes_AddTakesItOffTheAvailableList_RemoveAsksAndPutsItBack_AlterStoresTheTaxSituation)
{
    auto w = abrir();
    Modals modals;
    // The whole body runs inside the click at the end of the test, while the prefix window is
    // open. It works on the type the parent window stands on, which is type 1.
    modals.expect<TfrmPG_Entrada_Saida_Prefixo_CFOP>("TfrmPG_Entrada_Saida_Prefixo_CFOP", [&](TfrmPG_Entrada_Saida_Prefixo_CFOP &p) {
        EXPECT_TRUE(p.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(p.lbl_Entrada_Saida_Atual->text(), "Venda");
        EXPECT_EQ(coluna(p.memPrefixo_CFOP, "ID_Prefixo_CFOP"), QStringList({"1", "2", "5"})) << "by code, 6 already selected";
        EXPECT_EQ(coluna(p.cdsPG_Entrada_Saida_Prefixo_CFOP, "Descricao_Prefixo_CFOP"), QStringList({"Saídas para outros estados"}));

        // Rows count from 0, so row 2 of 1, 2, 5 is prefix 5.
        selectRow(p.grdPrefixos_Disponiveis, 2);
        click(&p, "btnAdicionar");
        EXPECT_EQ(coluna(p.memPrefixo_CFOP, "ID_Prefixo_CFOP"), QStringList({"1", "2"}));
        EXPECT_EQ(coluna(p.cdsPG_Entrada_Saida_Prefixo_CFOP, "ID_Prefixo_CFOP"), QStringList({"5", "6"})) << "as the server lists them";
        EXPECT_EQ(p.cdsPG_Entrada_Saida_Prefixo_CFOP.fieldByName("ID_Prefixo_CFOP")->asString(), "6") << "on the last row";
        // After the add the cursor is on 6, not on the prefix just added, so row 0 is selected to
        // make the removal act on 5.
        selectRow(p.grdPrefixos_Selecionados, 0);
        // Adding writes to the table at once, with the company and type of the parent window; no
        // confirm is needed.
        EXPECT_EQ(servidor("SELECT ID_Empresa || '/' || ID_Entrada_Saida FROM PG_Entrada_Saida_Prefixo_CFOP WHERE ID_Prefixo_CFOP = 5"), "1/1");

        // The answer No must leave both prefixes stored. The same question is then answered Yes,
        // which shows that the refusal left the selection on 5.
        messages.expect(Confirmation, "Deseja realmente eliminar o prefixo 5 ?", Answer::No);
        click(&p, "btnRemover");
        EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Entrada_Saida_Prefixo_CFOP"), "2");
        messages.expect(Confirmation, "Deseja realmente eliminar o prefixo 5 ?", Answer::Yes);
        click(&p, "btnRemover");
        messages.verify();
        EXPECT_EQ(coluna(p.memPrefixo_CFOP, "ID_Prefixo_CFOP"), QStringList({"1", "2", "5"})) << "back in code order";
        EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Entrada_Saida_Prefixo_CFOP"), "1");

        // The lookup is hidden until Alter is pressed. isVisibleTo asks about visibility relative
        // to the window, so the result does not depend on the window itself being on screen.
        EXPECT_FALSE(p.dblkpID_Situacao_Tributaria->isVisibleTo(&p));
        click(&p, "btnAlterar");
        EXPECT_TRUE(p.lblNova_Situacao_Tributaria->isVisibleTo(&p));
        EXPECT_EQ(p.lblNova_Situacao_Tributaria->text(), "Nova Situação Tributária:");
        // Alter is disabled while the change is open, and either ending of it, confirm or cancel,
        // closes the change again.
        EXPECT_FALSE(p.btnAlterar->isEnabled());
        // Prefix 6 is the only one left, so the change from situation 1 to 2 lands on it.
        escolher(p.dblkpID_Situacao_Tributaria, "Isenta");
        EXPECT_EQ(p.dblkpID_Situacao_Tributaria->toolTip(), "Isenta");
        click(&p, "btnConfirmar");
        EXPECT_FALSE(p.dblkpID_Situacao_Tributaria->isVisibleTo(&p));
        EXPECT_TRUE(p.btnAlterar->isEnabled());
        EXPECT_EQ(servidor("SELECT ID_Situacao_Tributaria FROM PG_Entrada_Saida_Prefixo_CFOP WHERE ID_Prefixo_CFOP = 6"), "2");

        click(&p, "btnAlterar");
        escolher(p.dblkpID_Situacao_Tributaria, "Tributada");
        click(&p, "btnCancelar");
        // The cancel has to undo the choice in the dataset as well as keep it from the table; both
        // still hold the 2 confirmed before.
        EXPECT_EQ(p.cdsPG_Entrada_Saida_Prefixo_CFOP.fieldByName("ID_Situacao_Tributaria")->asString(), "2");
        EXPECT_EQ(servidor("SELECT ID_Situacao_Tributaria FROM PG_Entrada_Saida_Prefixo_CFOP WHERE ID_Prefixo_CFOP = 6"), "2");
    });
    click(w->btnAtribuir_Prefixos_Permitidos);
}

// ---------------------------------------------------------------- species and series

TEST_F(EntradaSaida, Species_RequiredFieldsNamedByTheirLabels_SavedInCodeOrder)
{
    auto w = vx::WindowRegistry::instance().create<TfrmPG_Especie>(QStringLiteral("TfrmPG_Especie"), &session.main());
    showWindow(w.get());
    click(w.get(), "btnIncluir");
    EXPECT_EQ(w->focusWidget(), w->dbedtID_Especie);
    // Each round fills one field and the confirm must name the next empty one: after code 3 it
    // asks for the short description, after CT for the full one. The label on the form is quoted,
    // not the column name.
    for (const auto &[controle, texto, falta] :
         {std::tuple{"dbedtID_Especie", "3", "Descrição Resumida"}, {"dbedtDescricao_Resu_Especie", "CT", "Descrição da Espécie"}}) {
        typeText(w.get(), QString::fromLatin1(controle), QString::fromLatin1(texto));
        // The message breaks its line with a bare carriage return, and the comparison needs
        // exactly that character.
        messages.expect(Information, QStringLiteral("Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo %1 antes de prosseguir")
                                         .arg(QString::fromUtf8(falta)));
        click(w.get(), "btnconfirmar");
        messages.verify();
    }
    typeText(w.get(), "dbedtDescricao_Especie", "Conhecimento de Transporte");
    click(w.get(), "btnconfirmar");
    // The fixture inserts species 2 before 1, so this order comes from sorting by code.
    EXPECT_EQ(coluna(w->cdsPG_Especie, "ID_Especie"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(servidor("SELECT Descricao_Resu_Especie FROM PG_Especie WHERE ID_Especie = 3"), "CT");
    click(w.get(), "btnAlterar");
    // When altering, the focus starts on the short description and skips the code, which an
    // include starts on.
    EXPECT_EQ(w->focusWidget(), w->dbedtDescricao_Resu_Especie);
}

TEST_F(EntradaSaida, Series_OnlyTheCompanys_StartDateRequired_NewSeriesOfTheCurrentCompany)
{
    auto w = vx::WindowRegistry::instance().create<TfrmPG_Serie>(QStringLiteral("TfrmPG_Serie"), &session.main());
    showWindow(w.get());
    click(w.get(), "btnIncluir");
    // A new series starts at the description; the test never types a code or a company.
    EXPECT_EQ(w->focusWidget(), w->dbedtDescricao_Serie);
    typeText(w.get(), "dbedtDescricao_Serie", "Serie 3 da matriz");
    messages.expect(Information,
                    "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Data Início da Série antes de prosseguir");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    // The date is typed day first, so this is 1 March, as the stored 2024-03-01 confirms.
    typeText(w.get(), "dbdeData_Inicio_Serie", "01/03/2024");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(w->Atualizacao_OK);
    // The column also holds a time, so substr keeps the first ten characters, the date alone.
    EXPECT_EQ(servidor("SELECT ID_Empresa || '/' || substr(Data_Inicio_Serie, 1, 10) FROM PG_Serie WHERE Descricao_Serie = 'Serie 3 da matriz'"),
              "1/2024-03-01");

    // A second session, logged in to company 2 with its own copy of the fixture data. The series
    // saved above is not in it.
    ClientSession filial(kEntradaSaidaFixture, 2);
    filial.server.grant(kMenusEntradaSaida);
    // Declared after the session, so it is destroyed first and never outlives the session it was
    // built on.
    TfrmPG_Serie outra(&filial.main());
    showWindow(&outra);
    EXPECT_EQ(coluna(outra.cdsPG_Serie, "Descricao_Serie"), QStringList({"Série da filial"}));
}

// The server checks the same rights: a change written by hand gets no further than the window.
TEST_F(EntradaSaidaSemComportamento, Server_RefusesTypesWithoutBehaviour171_PrefixReferenceDataAlways)
{
    // The record must list its values in the order of the columns in the statement, because
    // appendRecord fills them by position.
    struct Caso {
        const char *provider, *sentenca;
        std::vector<vx::Value> linha;
        const char *recusa;
    };
    // The first change is refused because behaviour 171 is not granted. The second is refused for
    // the table itself, whatever the rights of the user.
    const Caso casos[] = {
        {"dspPG_Entrada_Saida", "Select ID_Empresa, ID_Entrada_Saida From PG_Entrada_Saida", {vx::Value(1), vx::Value(9)}, "Você não tem Habilitação para acessar este Recurso do Sistema!"},
        {"dspPG_Prefixo_CFOP", "Select * From PG_Prefixo_CFOP", {vx::Value(3), vx::Value("Exterior")}, "A tabela PG_Prefixo_CFOP não é alterada pelo cliente."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.provider);
        // A new dataset for each case, so a refused row is not sent again with the next one.
        vx::ClientDataSet probe;
        probe.bind(&session.server.connection(), "Geral", QString::fromLatin1(c.provider));
        probe.setCommandText(QString::fromLatin1(c.sentenca));
        probe.open();
        probe.appendRecord(c.linha);
        // A refusal of rights arrives as an exception, unlike a duplicate key, which applyUpdates
        // reports in its count. If nothing is thrown, the failure below is recorded and the loop
        // goes on to the next case.
        try {
            probe.applyUpdates(0);
            ADD_FAILURE() << "the change was accepted";
        } catch (const vx::ConnectionError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.recusa));
        }
    }
    // The exception alone does not prove that nothing was written, so both tables are read as
    // well: no type 9, and still the four prefixes of the fixture.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Entrada_Saida WHERE ID_Entrada_Saida = 9"), "0");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Prefixo_CFOP"), "4");

    // The prefixes of a type need only the register's menu item.
    vx::ClientDataSet prefixos;
    // The same login without behaviour 171 may write here, which sets the rule for a type's
    // prefixes apart from the rule for the type itself.
    prefixos.bind(&session.server.connection(), "Geral", "dspPG_Entrada_Saida_Prefixo_CFOP");
    prefixos.setCommandText("Select * From PG_Entrada_Saida_Prefixo_CFOP");
    prefixos.open();
    // Company 1, type 5, prefix 1, tax situation 1: a combination that is not in the fixture, so
    // no duplicate key can get in the way.
    prefixos.appendRecord({vx::Value(1), vx::Value(5), vx::Value(1), vx::Value(1)});
    EXPECT_EQ(prefixos.applyUpdates(0), 0);
}
