// The chart window: behaviour 125, the lists written only while editing, the spreading
// commands after a successful save only, the whole-number code, the totalling account search,
// the balances button, the listing; the group register.

#include "client/accounting/UfrmCT_Plano_Conta.h"
#include "client/accounting/UfrmCT_Plano_Conta_Grupo.h"
#include "client/accounting/UfrmCT_Plano_Conta_Saldo.h"
#include "client/accounting/UfrmCT_Procura_Plano_Conta.h"
#include "client/accounting/UrptCT_Plano_Conta.h"
#include "client/accounting/tests/Plano_ContaTeste.h"
#include "client/shell/UfrmFiltrar.h"
#include "tests/support/XlsxReader.h"

#include "platform/dataset/Field.h"
#include "platform/report/Output.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/ReadOnlyLook.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Drives the chart-of-accounts window the way a user does, with clicks, typing and shortcuts, and
// checks the outcome in three places: the widgets and the current row, the rows the test server
// ends up with (servidor), and the spreading commands it received (comandosDoPlano). Each test
// opens its own window over the accounts seeded by the base fixture. Messages and modal windows
// are announced before the action that raises them, because the action runs them to their end.
// Later tests follow the rows into the balances window, the printed listing and the spreadsheet.
const QString kSemHabilitacaoPlano = QStringLiteral("Você não tem Habilitação para acessar este Recurso do Sistema!");

class PlanoConta : public PlanoContaTeste {
protected:
    // GoogleTest builds a fixture without arguments, so the default decides what plain PlanoConta
    // tests get: a user who holds the behaviour.
    explicit PlanoConta(bool comComportamento = true) : PlanoContaTeste(comComportamento) {}

    // The window is owned by the test body's local variable, so it is destroyed before the fixture
    // and the session it was created on.
    std::unique_ptr<TfrmCT_Plano_Conta> abrir()
    {
        auto w = vx::WindowRegistry::instance().create<TfrmCT_Plano_Conta>(QStringLiteral("TfrmCT_Plano_Conta"), &session.main());
        showWindow(w.get());
        return w;
    }
    // Reads the row the cursor stands on, or the record being inserted, so the answer depends on
    // an earlier irPara or btnIncluir. A field without a value reads as an empty text.
    static QString campo(TfrmCT_Plano_Conta &w, const char *nome)
    {
        return w.cdsCT_Plano_Conta.fieldByName(QString::fromLatin1(nome))->asString();
    }
    // ASSERT_TRUE leaves this helper but not the calling test. After a failed locate the test goes
    // on with whatever row was current, so the first failure reported is the one to trust.
    static void irPara(TfrmCT_Plano_Conta &w, const char *codigo)
    {
        ASSERT_TRUE(w.cdsCT_Plano_Conta.locate(QStringLiteral("ID_Conta_Contabil"), vx::Value(QString::fromLatin1(codigo))));
    }
};

// TEST_F cannot pass constructor arguments, so the user without the behaviour needs a fixture
// class of its own.
class PlanoContaSemComportamento : public PlanoConta {
protected:
    PlanoContaSemComportamento() : PlanoConta(false) {}
};

} // namespace

// Covers the refusal twice: in the window, where three buttons and their three shortcuts must not
// even start editing, and at the server, for a change that goes round the window's buttons.
TEST_F(PlanoContaSemComportamento, IncludeAlterDelete_ByButtonOrKey_RefusedWithTheirTexts_NothingSent)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), "Cadastro de Plano de Contas");
    // The window lists the current company's 7 accounts, while the table count below is 13 because
    // it takes in the other companies' charts as well.
    EXPECT_EQ(coluna(w->cdsCT_Plano_Conta, "ID_Conta_Contabil").size(), 7) << "browsing needs no behaviour";
    const std::pair<const char *, const char *> caminhos[] = {
        {"btnIncluir", "Usuário atual não possui permissão para inclusão do plano de contas!!!"},
        {"btnAlterar", "Usuário atual não possui permissão para alteração do plano de contas!!!"},
        {"btnExcluir", "Usuário atual não possui permissão para exclusão do plano de contas!!!"},
        {"Ctrl+I", "Usuário atual não possui permissão para inclusão do plano de contas!!!"},
        {"Ctrl+A", "Usuário atual não possui permissão para alteração do plano de contas!!!"},
        {"Ctrl+D", "Usuário atual não possui permissão para exclusão do plano de contas!!!"}};
    for (const auto &[acao, texto] : caminhos) {
        SCOPED_TRACE(acao);
        messages.expect(Information, QString::fromUtf8(texto));
        // Button names begin with a small 'b' and the shortcuts with "Ctrl", so the first letter
        // tells how to run the entry. A new entry has to keep to that.
        if (acao[0] == 'b')
            click(w.get(), QString::fromLatin1(acao));
        else
            pressKeys(w.get(), QKeySequence(QString::fromLatin1(acao)));
        // Verified inside the loop, so a missing or wrong text is reported under the action named
        // by SCOPED_TRACE and does not spill into the next one.
        messages.verify();
        EXPECT_FALSE(w->Editando());
    }
    // Has to come before the hand-written change below, which does reach the server with an
    // applyUpdates.
    EXPECT_TRUE(session.server.applies().empty());
    EXPECT_TRUE(comandosDoPlano().isEmpty());
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CT_Plano_Conta"), "13");

    // Written by hand, the change is refused by the server as well.
    vx::ClientDataSet &cds = w->cdsCT_Plano_Conta;
    irPara(*w, "31201");
    w->Ds_padrao.setAutoEdit(true);
    // The edit and post stay in the client's dataset. The refusal is expected at applyUpdates,
    // when the change first goes to the server.
    cds.edit();
    cds.fieldByName("Descricao_Conta_Contabil")->setAsString("INVASAO");
    cds.post();
    messages.expect(Error, kSemHabilitacaoPlano);
    vx::guarded([&] { cds.applyUpdates(0); });
    messages.verify();
    // The company is part of the condition because the same account code can exist in several
    // companies.
    EXPECT_EQ(servidor("SELECT Descricao_Conta_Contabil FROM CT_Plano_Conta WHERE ID_Empresa = 1 AND ID_Conta_Contabil = '31201'"),
              "VENDA DE PRODUTOS");
}

// Follows one inclusion from the disabled lists to the rows of three companies. Choices are made
// by their captions and checked by the values stored: "Conta de Crédito" becomes C, "Lançamento"
// becomes L and "Receitas" becomes group 3.
TEST_F(PlanoConta, NewAccount_SavedWithItsListsGroupAndTotallingAccount_SendsOnlyTheInclusion_OtherCompaniesGetIt)
{
    auto w = abrir();
    EXPECT_FALSE(w->cbTipo_de_Conta_Contabil->isEnabled());
    EXPECT_FALSE(w->btnConta_Totalizadora->isEnabled());
    click(w.get(), "btnIncluir");
    EXPECT_TRUE(w->cbTipo_de_Conta_Contabil->isEnabled());
    EXPECT_TRUE(w->dblkpID_Plano_Conta_Grupo->isEnabled());
    EXPECT_TRUE(w->cbLancamento_ou_Totalizadora->isEnabled());
    // The company is filled in by the inclusion itself, before anything is typed.
    EXPECT_EQ(campo(*w, "ID_Empresa"), "1");
    typeText(w.get(), "dbedtID_Conta_Contabil", "31101");
    typeText(w.get(), "dbedtDescricao_Conta_Contabil", "VENDA DE MERCADORIAS");
    escolher(w->cbTipo_de_Conta_Contabil, "Conta de Crédito");
    escolher(w->cbLancamento_ou_Totalizadora, "Lançamento");
    escolher(w->dblkpID_Plano_Conta_Grupo, "Receitas");
    Modals modals;
    // Registered before the click because the search is modal: the click comes back after the
    // script has closed the dialog, so the chosen account can be checked on the very next line.
    modals.expect<TfrmCT_Procura_Plano_Conta>("TfrmCT_Procura_Plano_Conta", [](TfrmCT_Procura_Plano_Conta &p) {
        EXPECT_FALSE(p.Permitir_Multipla_Selecao_de_Contas_Contabeis);
        EXPECT_TRUE(p.Permitir_Selecao_de_Contas_Contabeis_Totalizadoras);
        // 31 is a totalling account. It can be taken here because the window opens the search with
        // totalling accounts permitted.
        selectText(p.dbgPlano_Conta, "31");
        doubleClickCurrent(p.dbgPlano_Conta);
    });
    click(w->btnConta_Totalizadora);
    EXPECT_EQ(campo(*w, "ID_Conta_Totalizadora"), "31");
    EXPECT_EQ(w->edtDescricao_Conta_Totalizadora->text(), "RECEITA OPERACIONAL");
    typeText(w.get(), "dbedtECD_COD_CTA_REF", "3.01.01.01");
    click(w.get(), "btnconfirmar");

    EXPECT_FALSE(w->Editando());
    EXPECT_FALSE(w->cbTipo_de_Conta_Contabil->isEnabled());
    // Comparing the whole list also proves that the update command was not sent along. The command
    // carries just the company and the code, so the other values in companies 2 and 3 have to come
    // from the row already saved.
    EXPECT_EQ(comandosDoPlano(),
              QStringList({"<incluir_conta_contabil_em_todas_empresas><id_empresa>1</id_empresa><id_conta_contabil>31101"
                           "</id_conta_contabil></incluir_conta_contabil_em_todas_empresas>"}));
    // Joining the columns checks them in one comparison. In SQL a NULL joined with || makes the
    // whole text NULL, so a column left unset fails the check too.
    const QString linhas = "SELECT ID_Empresa || '|' || Descricao_Conta_Contabil || '|' || Tipo_de_Conta_Contabil || '|' || "
                           "Lancamento_ou_Totalizadora || '|' || ID_Plano_Conta_Grupo || '|' || ID_Conta_Totalizadora || '|' || "
                           "ECD_COD_CTA_REF FROM CT_Plano_Conta WHERE ID_Conta_Contabil = '31101' AND ID_Empresa = %1";
    EXPECT_EQ(servidor(linhas.arg(1)), "1|VENDA DE MERCADORIAS|C|L|3|31|3.01.01.01");
    EXPECT_EQ(servidor(linhas.arg(2)), "2|VENDA DE MERCADORIAS|C|L|3|31|3.01.01.01");
    EXPECT_EQ(servidor(linhas.arg(3)), "3|VENDA DE MERCADORIAS|C|L|3|31|3.01.01.01");
}

// The counterpart of the inclusion: an alteration sends the update command alone, and afterwards
// two ways of giving up, the button on an alteration and Escape on an inclusion, send nothing.
TEST_F(PlanoConta, AlteredAccount_SendsOnlyTheUpdate_TheGroupsCompanyFollows_CancelSendsNothing)
{
    auto w = abrir();
    irPara(*w, "31201");
    click(w.get(), "btnAlterar");
    replaceText(w.get(), "dbedtDescricao_Conta_Contabil", "VENDA DE PRODUTOS INDUSTRIALIZADOS");
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(comandosDoPlano(),
              QStringList({"<atualizar_plano_de_contas_nas_empresas_do_grupo><id_empresa>1</id_empresa><id_conta_contabil>31201"
                           "</id_conta_contabil></atualizar_plano_de_contas_nas_empresas_do_grupo>"}));
    // Reads company 2, although the edit was made in company 1. The type and the flag are compared
    // as well, to show that they hold C and L after the spreading.
    EXPECT_EQ(servidor("SELECT Descricao_Conta_Contabil || '|' || Tipo_de_Conta_Contabil || '|' || Lancamento_ou_Totalizadora "
                       "FROM CT_Plano_Conta WHERE ID_Empresa = 2 AND ID_Conta_Contabil = '31201'"),
              "VENDA DE PRODUTOS INDUSTRIALIZADOS|C|L");

    // Without this the command of the first half would still be on record and the final isEmpty
    // would fail.
    session.server.clearRecords();
    click(w.get(), "btnAlterar");
    replaceText(w.get(), "dbedtDescricao_Conta_Contabil", "OUTRO NOME");
    click(w.get(), "btnCancelar");
    click(w.get(), "btnIncluir");
    pressKey(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->Editando());
    EXPECT_TRUE(comandosDoPlano().isEmpty());
}

// Goes through the reasons for a refused save one at a time. Each step corrects the fault of the
// step before, so a message can come from the one remaining fault only, and the window must stay
// in editing throughout.
TEST_F(PlanoConta, RefusedSaves_SendNeitherCommand_CodeMustBeAWholeNumber_FlagIsRequired)
{
    auto w = abrir();
    click(w.get(), "btnIncluir");
    typeText(w.get(), "dbedtDescricao_Conta_Contabil", "CONTA NOVA");
    escolher(w->cbLancamento_ou_Totalizadora, "Lançamento");
    // One sample per way of breaking the rule: a leading zero, a separator, a letter and a sign.
    // The flag is already chosen above, so the code is the only thing wrong.
    for (const char *codigo : {"0110", "3.1", "31A", "-31"}) {
        SCOPED_TRACE(codigo);
        // The refused code is still in the box, so it is replaced; plain typing could add to it.
        replaceText(w.get(), "dbedtID_Conta_Contabil", QString::fromLatin1(codigo));
        messages.expect(Information, "A Conta Contábil deve ser um número inteiro: somente dígitos, sem zeros à esquerda, até 20 dígitos.");
        click(w.get(), "btnconfirmar");
        messages.verify();
        EXPECT_TRUE(w->Editando());
    }
    replaceText(w.get(), "dbedtID_Conta_Contabil", "31102");
    // Emptied through the dataset while the code is now valid, which leaves the required flag as
    // the only fault. The message names the field by its caption, "Lanc./Tot.", not by its column
    // name.
    w->cdsCT_Plano_Conta.fieldByName("Lancamento_ou_Totalizadora")->clear();
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Lanc./Tot. antes de prosseguir");
    click(w.get(), "btnconfirmar");
    messages.verify();

    // The right withdrawn meanwhile: the server refuses the save.
    escolher(w->cbLancamento_ou_Totalizadora, "Totalizadora");
    // The behaviour is taken away after the inclusion has begun, so the window's check at
    // btnIncluir has already passed and the refusal has to come from the server at the save.
    session.server.exec("DELETE FROM CA_Entidade_Comportamento WHERE ID_Comportamento = 125;");
    messages.expect(Error, kSemHabilitacaoPlano);
    click(w.get(), "btnconfirmar");
    messages.verify();
    // A save refused by the server keeps the record open, so the user's input is not lost.
    EXPECT_TRUE(w->Editando());
    EXPECT_TRUE(comandosDoPlano().isEmpty());
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CT_Plano_Conta WHERE ID_Conta_Contabil = '31102'"), "0");
}

TEST_F(PlanoConta, Lists_ShowOnlyKnownValues_WriteOnlyWhileEditing)
{
    auto w = abrir();
    irPara(*w, "42199");
    // Account 42199 holds a type and a flag that the lists do not know. They show no choice at
    // all, not a wrong one, while the parent's description is still found.
    EXPECT_EQ(w->cbTipo_de_Conta_Contabil->currentIndex(), -1);
    EXPECT_EQ(w->cbLancamento_ou_Totalizadora->currentIndex(), -1);
    EXPECT_EQ(w->edtDescricao_Conta_Totalizadora->text(), "DESPESAS");
    irPara(*w, "31201");
    EXPECT_EQ(w->cbTipo_de_Conta_Contabil->currentText(), "Conta de Crédito");
    EXPECT_EQ(w->cbLancamento_ou_Totalizadora->currentText(), "Lançamento");
    EXPECT_EQ(w->edtDescricao_Conta_Totalizadora->text(), "RECEITA OPERACIONAL");

    w->cbTipo_de_Conta_Contabil->setEnabled(true); // even reached by code, browsing writes nothing
    // Calls the change handler directly with the dataset browsing, which a user could not do while
    // the list is disabled. The field must keep its C.
    w->cbTipo_de_Conta_ContabilChange(1);
    EXPECT_EQ(campo(*w, "Tipo_de_Conta_Contabil"), "C");

    click(w.get(), "btnAlterar");
    escolher(w->cbTipo_de_Conta_Contabil, "Conta de Débito");
    escolher(w->cbLancamento_ou_Totalizadora, "Totalizadora");
    EXPECT_EQ(campo(*w, "Tipo_de_Conta_Contabil"), "D");
    EXPECT_EQ(campo(*w, "Lancamento_ou_Totalizadora"), "T");
    // The shortcut saves as btnconfirmar does. The two stored letters are then read joined, D and
    // T giving "DT".
    pressKeys(w.get(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(servidor("SELECT Tipo_de_Conta_Contabil || Lancamento_ou_Totalizadora FROM CT_Plano_Conta "
                       "WHERE ID_Empresa = 1 AND ID_Conta_Contabil = '31201'"),
              "DT");
}

TEST_F(PlanoConta, BalanceButton_OpensTheBalancesWindowByName)
{
    auto w = abrir();
    irPara(*w, "42101");
    EXPECT_EQ(w->btnSaldo_Conta_Contabil->toolTip(), "Saldo da Conta Contábil");
    Modals modals;
    modals.expect<TfrmCT_Plano_Conta_Saldo>("TfrmCT_Plano_Conta_Saldo", [](TfrmCT_Plano_Conta_Saldo &s) {
        EXPECT_EQ(s.ID_Empresa, 1);
        // The balances window takes the code as a number, while the chart holds it as text. This
        // works because a saved code has to be a whole number without leading zeros.
        EXPECT_EQ(s.ID_Conta_Contabil, 42101);
        EXPECT_EQ(s.windowTitle(), "Saldo da Conta Contábil");
    });
    click(w->btnSaldo_Conta_Contabil);
}

// Filters first and prints afterwards, so the listing has to take its rows from the window and not
// from a fresh query of the whole chart.
TEST_F(PlanoConta, Print_ListsTheFilteredRowsInTheWindowsOrder_TotallingBold_UnknownValuesDecoded)
{
    auto w = abrir();
    Modals modals;
    modals.expect<TfrmFiltrar>("TfrmFiltrar", [](TfrmFiltrar &f) {
        escolher(f.cbFiltro1, "Conta Contábil");
        // Of the company's seven accounts the filter leaves four; 3, 31 and 31201 drop out.
        typeText(f.edtTexto1, "4");
        click(&f, "btnFiltrar");
    });
    click(w.get(), "btnFiltrar");
    ASSERT_EQ(coluna(w->cdsCT_Plano_Conta, "ID_Conta_Contabil"), QStringList({"4", "42100", "42101", "42199"}));

    vx::report::PageModel paginas;
    // The script copies the page model and then closes the preview, because the pages are examined
    // after the dialog has gone.
    modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
        paginas = p.model();
        reject(p);
    });
    click(w.get(), "btnImprimir");
    ASSERT_EQ(paginas.pageCount(), 1);
    const vx::report::Page &pagina = paginas.page(0);
    EXPECT_EQ(pagina.text("qrlTitulo"), "Plano de Contas");
    EXPECT_EQ(pagina.text("qrlRazao_Social_Empresa"), "Vandrelux Aços Planos Ltda");
    EXPECT_EQ(pagina.texts("qrlConta").value(0), "Conta Contábil");
    EXPECT_EQ(pagina.texts("qrdbConta"), QStringList({"4", "42100", "42101", "42199"}));
    EXPECT_EQ(pagina.texts("qrdbDescricao"), QStringList({"DESPESAS", "DESPESAS COM VENDAS", "FRETES SOBRE VENDAS", "CONTA ESTRANHA"}));
    // The last row is 42199, whose unknown type prints as "Devedora" and whose unknown flag prints
    // as "Totalizadora" on the next line, although the window's lists leave both blank.
    EXPECT_EQ(pagina.texts("qrdbTipo"), QStringList({"Devedora", "Devedora", "Devedora", "Devedora"}));
    EXPECT_EQ(pagina.texts("qrdbLancamento"), QStringList({"Totalizadora", "Lançamento", "Lançamento", "Totalizadora"}));
    // 42101 has 42100 as its parent, although 42100 is itself a posting account.
    EXPECT_EQ(pagina.texts("qrdbTotalizadora"), QStringList({"", "4", "42100", "4"}));
    EXPECT_EQ(pagina.texts("qrdbReferenciada"), QStringList({"", "", "3.02.01.01", ""}));
    // Collects the bold setting of each printed occurrence of an item, in row order, so it can be
    // compared with the list of accounts.
    const auto negritos = [&](const char *nome) {
        QList<bool> out;
        for (const vx::report::PageItem *i : pagina.find(QString::fromLatin1(nome)))
            out << i->style->font.bold();
        return out;
    };
    // Row 42199 prints the word "Totalizadora" but is not bold, so the bold face does not follow
    // from the printed word.
    EXPECT_EQ(negritos("qrdbConta"), QList<bool>({true, false, false, false}));
    EXPECT_EQ(negritos("qrdbDescricao"), QList<bool>({true, false, false, false}));
    EXPECT_EQ(pagina.text("qrlData_Emissao"), "Data da Emissão:");
    EXPECT_EQ(pagina.text("qrlPagina"), "Página:");
    EXPECT_EQ(pagina.text("qrlNumero_Pagina"), "1");
}

// Builds the report directly, without the preview, on a cursor ordered by description. "AAA CONTA
// ANTIGA" therefore comes first and "CONTA ESTRANHA" second, whatever their codes.
TEST_F(PlanoConta, Listing_CodesAsIntegers_InTheOrderOfTheGivenCursor)
{
    // Inserted before the window opens so that its list includes the row. The code is stored as
    // '00977' and must print as 977.
    session.server.exec("INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil, "
                        "Lancamento_ou_Totalizadora) VALUES (1, '00977', 'AAA CONTA ANTIGA', 'C', 'L');");
    auto w = abrir();
    w->cdsCT_Plano_Conta.setIndexFieldNames("Descricao_Conta_Contabil");
    TrptCT_Plano_Conta relatorio(w.get());
    // The clone has to be made after the index is set on the window's dataset, as the report is
    // expected to keep that order.
    relatorio.cdsCT_Plano_Conta.cloneCursor(w->cdsCT_Plano_Conta);
    const vx::report::PageModel paginas = relatorio.Paginas();
    EXPECT_EQ(paginas.page(0).texts("qrdbConta"), QStringList({"977", "42199", "4", "42100", "42101", "31", "3", "31201"}));
    EXPECT_EQ(paginas.page(0).texts("qrdbTipo").value(0), "Credora");
    // Non-fatal failures inside the loop, so one run names all the texts that do not fit, each
    // with the width of its box.
    for (const vx::report::PageItem *cortado : vx::report::textsWiderThanTheirBox(paginas.page(0)))
        ADD_FAILURE() << cortado->name().toStdString() << " \"" << cortado->text.toStdString() << "\" is wider than its "
                      << cortado->rect.width() << " mm";

    // The preview's spreadsheet: one column per heading, one row per account.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("plano.xlsx");
    // The result is the number of accounts, the 7 seeded ones plus the one inserted here. With the
    // heading in row 1 the last row of the sheet is 9.
    EXPECT_EQ(vx::report::writeSpreadsheet(paginas, arquivo), 8);
    const XlsxReadSheet planilha = XlsxReader(arquivo).sheet(1);
    QStringList cabecalho, primeira;
    // Row 1 holds the headings and row 2 the first account, read side by side over the six
    // columns.
    for (const char *c : {"A", "B", "C", "D", "E", "F"}) {
        cabecalho << planilha.text(QString::fromLatin1(c) + "1");
        primeira << planilha.text(QString::fromLatin1(c) + "2");
    }
    EXPECT_EQ(cabecalho, QStringList({"Conta Contábil", "Tipo", "Descrição", "Lanc./Tot.", "Conta Totalizadora", "Referenciada"}));
    EXPECT_EQ(primeira, QStringList({"977", "Credora", "AAA CONTA ANTIGA", "Lançamento", "", ""}));
    EXPECT_EQ(planilha.lastRow(), 9);
}

// Opens another window than abrir does, so it goes to the registry itself. "Receitas" stands third
// in the list and is the group stored as 3 by the inclusion test; the new group takes the next
// free number, 7.
TEST_F(PlanoConta, GroupRegister_ListsTheSixGroups_SavesANewOne)
{
    auto w = vx::WindowRegistry::instance().create<TfrmCT_Plano_Conta_Grupo>(QStringLiteral("TfrmCT_Plano_Conta_Grupo"), &session.main());
    showWindow(w.get());
    EXPECT_EQ(w->windowTitle(), "Cadastro de Grupos de Plano de Contas");
    EXPECT_EQ(coluna(w->cdsCT_Plano_Conta_Grupo, "Descr_Plano_Conta_Grupo"),
              QStringList({"Ativo", "Passivo", "Receitas", "Despesas", "Transitórias", "Auxiliares"}));
    click(w.get(), "btnIncluir");
    typeText(w.get(), "dbedtID_Plano_Conta_Grupo", "7");
    typeText(w.get(), "dbedtDescr_Plano_Conta_Grupo", "Compensacao");
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(servidor("SELECT Descr_Plano_Conta_Grupo FROM CT_Plano_Conta_Grupo WHERE ID_Plano_Conta_Grupo = 7"), "Compensacao");
}

// The totalling account is filled by its "..." search only: its boxes look read-only and drop
// what is typed, while editing too.
TEST_F(PlanoConta, TotallingAccountBoxes_LookReadOnly_AndDropTyping)
{
    auto w = abrir();
    click(w.get(), "btnIncluir");
    auto *codigo = find<QLineEdit>(w.get(), "dbedtID_Conta_Totalizadora");
    // The cast gives both entries the same pointer type, which the braced list of the loop needs.
    for (QLineEdit *caixa : {codigo, static_cast<QLineEdit *>(w->edtDescricao_Conta_Totalizadora)}) {
        EXPECT_TRUE(caixa->isReadOnly()) << caixa->objectName().toStdString();
        EXPECT_TRUE(vx::looksReadOnly(caixa)) << caixa->objectName().toStdString();
        // The box is painted in the window's own background colour, which is what makes it look
        // read-only.
        EXPECT_EQ(caixa->palette().color(QPalette::Base), caixa->palette().color(QPalette::Window));
    }
    typeText(codigo, "31");
    // A data-bound box may hand its text over when the focus leaves it, so the field is checked
    // after that and not straight after the typing.
    leave(codigo);
    EXPECT_EQ(campo(*w, "ID_Conta_Totalizadora"), "");
    // The counter-check: without it, a looksReadOnly that answered true for any box would pass.
    EXPECT_FALSE(vx::looksReadOnly(find<QLineEdit>(w.get(), "dbedtDescricao_Conta_Contabil"))) << "a box that takes typing";
}
