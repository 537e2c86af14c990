// The trial balance: the window's choices and checks in their order, the request it builds, the
// printed report (final balances by nature, totalling accounts in bold, the referenced code, the
// cost-centre lines of the whole month), the server's refusal of another group's company, and
// the demo's balanced month.

#include "client/accounting/UfrmCT_Balancete_Patrimonial.h"
#include "client/accounting/UrptCT_Balancete_Patrimonial.h"
#include "client/accounting/tests/Selecao_de_ContasTeste.h"
#include "client/shell/tests/Paginas_Visualizadas.h"
#include "client/shell/XML_Comandos.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/format/Format.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QPushButton>

using namespace vx::test;

namespace {

// Companies 1 and 2 of group 1, 3 of group 2. Company 1's chart: assets (totalling) over cash
// (referenced 1.01.01), suppliers, sales and a transit account, each with its November 2026
// balance; company 2's cash too, and a memorandum account without one. November's cash entries of company 1: debits 30,00 (5th, centre
// 1.01) and 5,00 (25th, centre 1.01), credits 20,00 (15th, centre 1.02).
const QString kBalanceteFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'GRUPO VANDRELUX'), (2, 'OUTRO GRUPO');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, CNPJ_Empresa, Empresa_Disponivel, ID_Empresa_Grupo) VALUES
  (1, 'Matriz', '12345678000195', 'S', 1), (2, 'Filial', '12345678000276', 'S', 1), (3, 'Coligada', '98765432000198', 'S', 2);
INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2026, 'S'), (2027, 'S');
INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES (2026, 11, 'S'), (2026, 12, 'S');
INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil, Lancamento_ou_Totalizadora,
  ID_Plano_Conta_Grupo, ID_Conta_Totalizadora, ECD_COD_CTA_REF) VALUES
  (1, '1', 'ATIVO', 'D', 'T', 1, NULL, NULL), (1, '11101', 'CAIXA  ', 'D', 'L', 1, '1', '1.01.01'),
  (1, '21101', 'FORNECEDORES', 'C', 'L', 2, NULL, NULL), (1, '31201', 'VENDAS', 'C', 'L', 3, NULL, NULL),
  (1, '51101', 'TRANSITORIA', 'D', 'L', 5, NULL, NULL), (2, '11101', 'CAIXA FILIAL', 'D', 'L', 1, NULL, NULL),
  (2, '61101', 'COMPENSACAO', 'D', 'L', 6, NULL, NULL);
INSERT INTO CT_Ano_Mes_Saldo (ID_Empresa, ID_Conta_Contabil, Ano, Mes, Saldo_Inicial, Informado_Manualmente) VALUES
  (1, '1', 2026, 11, 100.00, 'N'), (1, '11101', 2026, 11, 100.00, 'N'), (1, '21101', 2026, 11, 0, 'N'), (1, '31201', 2026, 11, 0, 'N'),
  (1, '51101', 2026, 11, 0, 'N'), (2, '11101', 2026, 11, 0, 'N');
INSERT INTO PG_Centro_Custo (ID_Centro_Custo, ID_Empresa, Codigo_Centro_Custo, Descricao_CC) VALUES (101, 1, '1.01', 'ADMINISTRACAO'),
  (102, 1, '1.02', 'COMERCIAL');
INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, Data_do_Lancamento, ID_Conta_Contabil, ID_Centro_Custo,
  Valor_Debito, Valor_Credito) VALUES
  (1, 1, 2026, 11, 3, '2026-11-05 00:00:00', '11101', 101, 30.00, 0), (2, 1, 2026, 11, 3, '2026-11-15 00:00:00', '11101', 102, 0, 20.00),
  (3, 1, 2026, 11, 3, '2026-11-25 00:00:00', '11101', 101, 5.00, 0);
)");

// Goes into the canned replies and the searches of sent commands. The expected request below
// writes the same name out as its root element, so both change together.
const char *const kComando = "processar_balancete_patrimonial";

// Gives each test a fresh window over the fixture, helpers that fill it in, and two ways of
// printing: pedido() stops at the request, imprimir() goes on to the preview. A helper that prints
// expects the window's checks to pass, so period and groups or accounts are chosen before it is
// called.
class Balancete : public RegistroTeste {
protected:
    Balancete() : RegistroTeste(kBalanceteFixture)
    {
        session.server.grant({QStringLiteral("Balancete_Patrimonial")});
        // Company 3 is left out on purpose: the refusal test needs a company that the fixture
        // holds and this user may not see.
        session.server.allowCompanies({1, 2});
    }

    std::unique_ptr<TfrmCT_Balancete_Patrimonial> abrir()
    {
        // The window is created by its registered name, so the string has to match the
        // registration.
        auto w = vx::WindowRegistry::instance().create<TfrmCT_Balancete_Patrimonial>(QStringLiteral("TfrmCT_Balancete_Patrimonial"),
                                                                                      &session.main());
        // Shown before it is handed over, because imprimir() reads the window's visibility to tell
        // that it closed.
        showWindow(w.get());
        return w;
    }

    // Chooses the period that has balances in the fixture. The year goes first: the month list is
    // empty until there is one, so the month could not be found in it.
    static void novembro(TfrmCT_Balancete_Patrimonial &w)
    {
        chooseInCombo(w.dblkpAno, QStringLiteral("2026"));
        chooseInCombo(w.dblkpMes, QStringLiteral("Novembro"));
    }

    // The last argument makes each pick also check that the search lets totalling accounts be
    // chosen, as with account 1 in the first test.
    static void escolherContas(TfrmCT_Balancete_Patrimonial &w, const QString &codigos) { Escolher_Contas(w.btnSelecionar_Contas, codigos, true); }

    // Prints with the server answering nothing and returns the request sent.
    QString pedido(TfrmCT_Balancete_Patrimonial &w)
    {
        // An empty answer ends the run at the "nothing to print" message. No preview opens and the
        // window stays open, so one test can change a choice and ask again.
        session.server.reply(QStringLiteral("SCT"), QString::fromLatin1(kComando), QString());
        // Earlier requests are dropped so that the last one found belongs to this click; otherwise
        // a click that sent nothing would return the previous request.
        session.server.clearRecords();
        messages.expect(Information, "Não existem informações a serem impressas");
        click(w.btnImprimir);
        messages.verify();
        const QStringList enviados = session.server.commandTexts(QString::fromLatin1(kComando));
        // With nothing sent the result is an empty string, which fails the caller's comparison
        // instead of calling last() on an empty list.
        return enviados.isEmpty() ? QString() : enviados.last();
    }

    // Prints and returns the preview's pages; the window then closes.
    vx::report::PageModel imprimir(TfrmCT_Balancete_Patrimonial &w)
    {
        // The pages are copied out while the preview is open, so they remain valid after it and
        // the window close.
        const vx::report::PageModel paginas = Paginas_da_Previa(w.btnImprimir);
        EXPECT_FALSE(w.isVisible()) << "the window closes after the preview";
        return paginas;
    }
};

// Builds the whole request as text, to be compared character by character: the order of the
// elements and the spacing inside the lists count. The period goes in as ready-made XML, since it
// may be year and month, two dates, or both. The three flags are "-1" for checked and "0" for
// unchecked. Two tests also send this text to the server themselves.
QString pedidoEsperado(const QString &empresas, const QString &periodo, const QString &grupos, const char *somente, const char *zerado,
                       const QString &contas, const char *ignorar)
{
    // An empty value becomes a self-closing element: no accounts gives
    // <contas_a_serem_filtradas/>, while 61101 gives an opening tag, the code and a closing tag.
    // Both values go to one arg() call, so a percent sign in the text would not be taken for a
    // placeholder.
    const auto elemento = [](const QString &nome, const QString &texto) {
        return texto.isEmpty() ? QStringLiteral("<%1/>").arg(nome) : QStringLiteral("<%1>%2</%1>").arg(nome, texto);
    };
    return QStringLiteral("<processar_balancete_patrimonial>") + elemento(QStringLiteral("empresas_a_serem_filtradas"), empresas) + periodo
           + elemento(QStringLiteral("grupos_de_contas_selecionados"), grupos)
           + elemento(QStringLiteral("somente_contas_de_lancamento"), QString::fromLatin1(somente))
           + elemento(QStringLiteral("contas_de_resultado_com_saldo_inicial_zerado"), QString::fromLatin1(zerado))
           + elemento(QStringLiteral("contas_a_serem_filtradas"), contas)
           + elemento(QStringLiteral("ignorar_lanctos_de_encerramento_do_exercicio"), QString::fromLatin1(ignorar))
           + QStringLiteral("</processar_balancete_patrimonial>");
}

// The period as novembro() makes the window send it; dates, when there are some, follow the month.
const QString kNovembro = QStringLiteral("<ano>2026</ano><mes>11</mes>");

} // namespace

// Covers what the window does before printing: it opens without a period, the two company boxes
// switch each other off, and choosing groups rules out choosing accounts.
TEST_F(Balancete, Opens_WithoutPeriod_CompanyBoxesExclusive_GroupsAgainstAccounts)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), "Balancete Patrimonial");
    EXPECT_TRUE(w->dblkpAno->isEmptyValue());
    EXPECT_TRUE(w->dblkpMes->isEmptyValue());
    // No year, no months: this is why a period is chosen year first.
    EXPECT_TRUE(w->cdsCT_Ano_Mes.isEmpty());
    w->cbTodas_as_Filiais->setChecked(true);
    // The box checked last wins, tried in both directions.
    w->cbTodas_as_Empresas_Ignorar_Grupos_de_Empresas->setChecked(true);
    EXPECT_FALSE(w->cbTodas_as_Filiais->isChecked());
    w->cbTodas_as_Filiais->setChecked(true);
    EXPECT_FALSE(w->cbTodas_as_Empresas_Ignorar_Grupos_de_Empresas->isChecked());

    // Picked twice, listed twice, each with its name in the current company's chart.
    escolherContas(*w, QStringLiteral("11101,1"));
    escolherContas(*w, QStringLiteral("11101"));
    // Codes are appended in the order picked, neither sorted nor merged: "11101,1" and then
    // "11101" give three rows.
    EXPECT_EQ(coluna(w->RxMDCT_Contas_Selecionadas, QStringLiteral("ID_Conta_Contabil")), (QStringList{"11101", "1", "11101"}));
    // The fixture stores cash as CAIXA with two trailing spaces, so the names come out trimmed.
    // Company 2 calls the same code CAIXA FILIAL, which shows whose chart is read.
    EXPECT_EQ(coluna(w->RxMDCT_Contas_Selecionadas, QStringLiteral("Descricao_Conta_Contabil")), (QStringList{"CAIXA", "ATIVO", "CAIXA"}));
    // A search closed without a choice adds nothing.
    escolherContas(*w, QString());
    EXPECT_EQ(w->RxMDCT_Contas_Selecionadas.recordCount(), 3);

    // Checking a group empties the accounts already picked and disables the button; unchecking it
    // enables the button again.
    w->cbReceitas->setChecked(true);
    EXPECT_FALSE(w->btnSelecionar_Contas->isEnabled());
    EXPECT_TRUE(w->RxMDCT_Contas_Selecionadas.isEmpty());
    w->cbReceitas->setChecked(false);
    EXPECT_TRUE(w->btnSelecionar_Contas->isEnabled());
}

// Walks one window through several choices and compares what is sent. Choices carry over from one
// request to the next, so the order of the steps matters.
TEST_F(Balancete, Request_ElementsInOrder_WhatEachChoiceSends)
{
    auto w = abrir();
    novembro(*w);
    for (QCheckBox *c : {w->cbAtivo, w->cbPassivo, w->cbTransitorias})
        c->setChecked(true);
    // Assets, liabilities and transit accounts go as groups 1, 2 and 5. With no company box
    // checked, the current company goes alone.
    EXPECT_EQ(pedido(*w), pedidoEsperado("1", kNovembro, "1, 2, 5", "0", "0", "", "0"));

    w->cbTodas_as_Filiais->setChecked(true);
    // The group's companies are joined with a comma and a space, those of the next box with a bare
    // comma; the test holds both spellings.
    EXPECT_TRUE(pedido(*w).contains(QStringLiteral("<empresas_a_serem_filtradas>1, 2</empresas_a_serem_filtradas>")));
    w->cbTodas_as_Empresas_Ignorar_Grupos_de_Empresas->setChecked(true);
    // Company 3 is sent although this user may not see it: the window does not filter it out, and
    // the canned reply keeps the server's refusal from showing here.
    EXPECT_TRUE(pedido(*w).contains(QStringLiteral("<empresas_a_serem_filtradas>1,2,3</empresas_a_serem_filtradas>")));
    // Checking this box had already cleared the branches box, so clearing it leaves company 1
    // alone for the next request.
    w->cbTodas_as_Empresas_Ignorar_Grupos_de_Empresas->setChecked(false);

    for (QCheckBox *c : {w->cbSomente_Contas_de_Lancamento, w->cbContas_de_Resultado_com_Saldo_Zerado,
                         w->cbIgnorar_Lanctos_de_Encerramento_do_Exercicio})
        c->setChecked(true);
    // A typed first date clears the period: only the dates go.
    typeText(w->edtData_Inicial, QStringLiteral("1"));
    EXPECT_TRUE(w->dblkpAno->isEmptyValue());
    EXPECT_TRUE(w->dblkpMes->isEmptyValue());
    w->edtData_Inicial->setDate(QDate(2026, 11, 10));
    w->edtData_Final->setDate(QDate(2026, 11, 20));
    // The groups are still checked from the first request, hence "1, 2, 5" again, now with the
    // three flags at "-1" and days written before months.
    EXPECT_EQ(pedido(*w), pedidoEsperado("1", QStringLiteral("<data_inicial>10/11/2026</data_inicial><data_final>20/11/2026</data_final>"),
                                         "1, 2, 5", "-1", "-1", "", "-1"));

    // Accounts instead of groups, a code picked twice sent twice.
    for (QCheckBox *c : {w->cbAtivo, w->cbPassivo, w->cbTransitorias, w->cbTodas_as_Filiais, w->cbSomente_Contas_de_Lancamento,
                         w->cbContas_de_Resultado_com_Saldo_Zerado, w->cbIgnorar_Lanctos_de_Encerramento_do_Exercicio})
        c->setChecked(false);
    // Possible only once the group boxes above are cleared, since a checked group disables the
    // button.
    escolherContas(*w, QStringLiteral("11101"));
    escolherContas(*w, QStringLiteral("11101"));
    // The reverse of typing a date: choosing a period leaves the dates in place, so the request
    // below carries year and month followed by both dates.
    novembro(*w);
    EXPECT_EQ(pedido(*w), pedidoEsperado("1", kNovembro + QStringLiteral("<data_inicial>10/11/2026</data_inicial><data_final>20/11/2026</data_final>"),
                                         "", "0", "0", "11101, 11101", "0"));
}

// Each step mends what the previous message complained of and runs into the next check, so the
// steps cannot be reordered without changing the messages expected.
TEST_F(Balancete, Checks_InOrder_NothingSentBeforeTheyPass)
{
    auto w = abrir();
    messages.expect(Information, "Pelo menos um Grupo de Contas deve ser selecionado!");
    click(w->btnImprimir);
    messages.verify();
    w->cbAtivo->setChecked(true);
    messages.expect(Information, "Obrigatório informar um período ou Data de Emissão válidos");
    click(w->btnImprimir);
    messages.verify();
    w->edtData_Inicial->setDate(QDate(2026, 3, 10));
    messages.expect(Information, "Obrigatório informar uma Data Final quando informada uma Data Inicial!");
    click(w->btnImprimir);
    messages.verify();
    // 10/03/2026 to 05/01/2027 spans two years.
    w->edtData_Final->setDate(QDate(2027, 1, 5));
    messages.expect(Information, "A Data Inicial e a Final devem pertencer ao mesmo ANO!!!");
    click(w->btnImprimir);
    messages.verify();
    // A final date without a first one gets the same message as two different years.
    w->edtData_Inicial->clearDate();
    messages.expect(Information, "A Data Inicial e a Final devem pertencer ao mesmo ANO!!!");
    click(w->btnImprimir);
    messages.verify();
    // December has no balances.
    w->edtData_Final->clearDate();
    // December 2026 can be chosen because the fixture lists the month, but no account has a
    // balance row for it.
    chooseInCombo(w->dblkpAno, QStringLiteral("2026"));
    chooseInCombo(w->dblkpMes, QStringLiteral("Dezembro"));
    messages.expect(Information, "Totalização Mensal não efetuada para as Empresas selecionadas!");
    click(w->btnImprimir);
    messages.verify();
    // The records have not been cleared since the window opened, so this covers all the stopped
    // clicks above.
    EXPECT_TRUE(session.server.commandTexts(QString::fromLatin1(kComando)).isEmpty());
    // Accounts chosen: the check counts those only, in every company of the run.
    w->cbAtivo->setChecked(false);
    // Account 61101 is in company 2's chart alone and has no balance. Company 2's cash does have
    // one for November, but it is not among the chosen accounts and does not help.
    escolherContas(*w, QStringLiteral("61101"));
    w->cbTodas_as_Filiais->setChecked(true);
    novembro(*w);
    messages.expect(Information, "Totalização Mensal não efetuada para as Empresas selecionadas!");
    click(w->btnImprimir);
    messages.verify();
    // Back to company 1, whose chart lacks 61101: the check now passes and the request goes out
    // with the code as chosen.
    w->cbTodas_as_Filiais->setChecked(false);
    EXPECT_EQ(pedido(*w), pedidoEsperado("1", kNovembro, "", "0", "0", "61101", "0"));
}

// Tests what the report makes of the server's figures: the reply is canned, so final balances,
// bold type, codes and titles are the client's own work.
TEST_F(Balancete, Report_FinalBalanceByNature_BoldTotals_ReferencedCode_TitleOnce)
{
    // Company 1 of itself; the reply below is what the report reads.
    session.server.reply(QStringLiteral("SCT"), QString::fromLatin1(kComando),
                         QStringLiteral("<processar_balancete_patrimonial>"
                                        "<dados_do_balancete><id_conta_contabil>1</id_conta_contabil><descricao_conta_contabil>ATIVO  "
                                        "</descricao_conta_contabil><tipo_de_conta_contabil>D</tipo_de_conta_contabil>"
                                        "<lancamento_ou_totalizadora>T</lancamento_ou_totalizadora><saldo_inicial>1234,56</saldo_inicial>"
                                        "<total_de_debitos>0,00</total_de_debitos><total_de_creditos>0,00</total_de_creditos></dados_do_balancete>"
                                        "<dados_do_balancete><id_conta_contabil>11101</id_conta_contabil><descricao_conta_contabil>CAIXA"
                                        "</descricao_conta_contabil><tipo_de_conta_contabil>D</tipo_de_conta_contabil>"
                                        "<lancamento_ou_totalizadora>L</lancamento_ou_totalizadora><saldo_inicial>100,00</saldo_inicial>"
                                        "<total_de_debitos>30,00</total_de_debitos><total_de_creditos>50,00</total_de_creditos></dados_do_balancete>"
                                        "<dados_do_balancete><id_conta_contabil>21101</id_conta_contabil><descricao_conta_contabil>FORNECEDORES"
                                        "</descricao_conta_contabil><tipo_de_conta_contabil>C</tipo_de_conta_contabil>"
                                        "<lancamento_ou_totalizadora>L</lancamento_ou_totalizadora><saldo_inicial>100,00</saldo_inicial>"
                                        "<total_de_debitos>30,00</total_de_debitos><total_de_creditos>50,00</total_de_creditos></dados_do_balancete>"
                                        "<dados_do_balancete><id_conta_contabil>51101</id_conta_contabil><descricao_conta_contabil>TRANSITORIA"
                                        "</descricao_conta_contabil><tipo_de_conta_contabil>X</tipo_de_conta_contabil>"
                                        "<lancamento_ou_totalizadora>L</lancamento_ou_totalizadora><saldo_inicial>-7,50</saldo_inicial>"
                                        "<total_de_debitos>0,00</total_de_debitos><total_de_creditos>0,00</total_de_creditos></dados_do_balancete>"
                                        "</processar_balancete_patrimonial>"));
    auto w = abrir();
    novembro(*w);
    w->cbAtivo->setChecked(true);
    w->cbConta_Contabil_Referenciada->setChecked(true);
    // Adds "Lancamentos" to the title. The reply still holds a totalling account, and it is
    // printed: the client does not filter the rows again.
    w->cbSomente_Contas_de_Lancamento->setChecked(true);
    const vx::report::PageModel paginas = imprimir(*w);
    ASSERT_EQ(paginas.pageCount(), 1);
    const vx::report::Page &p = paginas.page(0);
    EXPECT_EQ(p.text("qrlTitulo"), "Balancete Patrimonial - Lancamentos");
    EXPECT_EQ(p.text("qrlPeriodo"), "Novembro / 2026");
    // The fixture keeps the CNPJ as bare digits, 12345678000195; the report adds the punctuation.
    EXPECT_TRUE(p.text("qrlEmpresa").endsWith(QStringLiteral(" - CNPJ : 12.345.678/0001-95"))) << p.text("qrlEmpresa").toStdString();
    EXPECT_EQ(p.text("qrlSaldo_Final"), "Saldo Final");
    // The reply has no element for the referenced code. Cash is the one account here with a code
    // in company 1's chart, so the other three cells are empty.
    EXPECT_EQ(p.texts("qrdbID_Conta_Contabil"), (QStringList{"", "1.01.01", "", ""})) << "the referenced code, empty without one";
    EXPECT_EQ(p.texts("qrdbDescricao_Conta_Contabil"), (QStringList{"ATIVO", "CAIXA", "FORNECEDORES", "TRANSITORIA"}));
    EXPECT_EQ(p.texts("qrdbSaldo_Inicial"), (QStringList{"1.234,56", "100,00", "100,00", "-7,50"}));
    // D: 100 + 30 − 50; C: 100 + 50 − 30; neither: nothing.
    EXPECT_EQ(p.texts("qrdbSaldo_Final"), (QStringList{"1.234,56", "80,00", "120,00", ""}));
    const auto nomes = p.find(QStringLiteral("qrdbDescricao_Conta_Contabil"));
    // Stops the test here if rows are missing, since the lines below index into the list.
    ASSERT_EQ(nomes.size(), 4u);
    // ATIVO is marked T in the reply and CAIXA is marked L.
    EXPECT_TRUE(nomes[0]->style->font.bold());
    EXPECT_FALSE(nomes[1]->style->font.bold());
    // The label is 23 characters long with its final space; what follows it is not compared.
    EXPECT_EQ(p.text("qrlResponsavel").left(23), "Responsável Impressão: ");
    EXPECT_EQ(p.text("qrlEmissao"), "Emissão:");
    EXPECT_EQ(p.text("qrlPagina"), "Página:");
    EXPECT_TRUE(p.texts("qrdbCodigo_Centro_Custo").isEmpty()) << "no breakdown unless asked";
}

// No reply is canned here, so the figures come from the server working on the fixture's entries,
// with dates in place of a period.
TEST_F(Balancete, DateRange_ServersFigures_CostCentresOfTheWholeMonth)
{
    auto w = abrir();
    w->cbAtivo->setChecked(true);
    w->cbDetalhar_Balancete_por_Centro_de_Custo->setChecked(true);
    w->edtData_Inicial->setDate(QDate(2026, 11, 10));
    w->edtData_Final->setDate(QDate(2026, 11, 20));
    const vx::report::PageModel paginas = imprimir(*w);
    ASSERT_GE(paginas.pageCount(), 1);
    const vx::report::Page &p = paginas.page(0);
    EXPECT_EQ(p.text("qrlPeriodo"), "Período: 10/11/2026 à 20/11/2026");
    // Group 1 of company 1 is the totalling account and cash beneath it. Cash is its sole account
    // with movement, so both rows show the same figures.
    EXPECT_EQ(p.texts("qrdbID_Conta_Contabil"), (QStringList{"1", "11101"}));
    // Opening 100 + the 5th's 30; within the dates only the 15th's credit.
    EXPECT_EQ(p.texts("qrdbSaldo_Inicial"), (QStringList{"130,00", "130,00"}));
    EXPECT_EQ(p.texts("qrdbTotal_de_Creditos"), (QStringList{"20,00", "20,00"}));
    // 130 + 0 − 20 = 110. The 5,00 of the 25th falls after the final date and is left out.
    EXPECT_EQ(p.texts("qrdbSaldo_Final"), (QStringList{"110,00", "110,00"}));
    // Cash's centres over all of November: 30 + 5 on 1.01, 20 on 1.02.
    EXPECT_EQ(p.texts("qrdbCodigo_Centro_Custo"), (QStringList{"1.01", "1.02"}));
    // These cover the month, not the dates, so they do not add up to the account's own row: 35,00
    // of debits here against none within the 10th to the 20th.
    EXPECT_EQ(p.texts("qrdbValor_Debito"), (QStringList{"35,00", "0,00"}));
    EXPECT_EQ(p.texts("qrdbValor_Credito"), (QStringList{"0,00", "20,00"}));
}

// The permission is enforced by the server, so it is tried twice: with a request sent past the
// window, then through the window.
TEST_F(Balancete, Server_AnotherGroupsCompany_Refused_AndShown)
{
    // Company 1 is allowed and company 3 is not; one company out of reach refuses the whole
    // request.
    const Resposta_Comando r =
        Executar_Comando(Enviar_Comando_SCT, pedidoEsperado("1, 3", kNovembro, "1", "0", "0", "", "0"));
    EXPECT_EQ(r.Recusa, "Empresa não permitida para este usuário.");
    // All companies of every group: the window shows the refusal and prints nothing.
    auto w = abrir();
    novembro(*w);
    w->cbAtivo->setChecked(true);
    w->cbTodas_as_Empresas_Ignorar_Grupos_de_Empresas->setChecked(true);
    messages.expect(Information, "Empresa não permitida para este usuário.");
    click(w->btnImprimir);
    messages.verify();
    // Unlike after a preview, the window stays open and the choice can be corrected.
    EXPECT_TRUE(w->isVisible());
}

// Checks double entry on the demo data: over a whole group's month, debits must equal credits. It
// uses a session of its own, without the fixture above.
TEST(BalanceteDemo, GroupsNovember_DebitsEqualCredits_OverThePostingAccounts)
{
    ClientSession session;
    session.loadDemo();
    const Resposta_Comando r = Executar_Comando(
        Enviar_Comando_SCT, pedidoEsperado("1, 2", kNovembro, "", "-1", "0", "", "0"));
    // The refusal text is printed on failure, and the test ends before reading a reply that has no
    // rows.
    ASSERT_TRUE(r.Aceito()) << r.Recusa.toStdString();
    vx::Decimal debitos, creditos;
    int contas = 0;
    for (QDomElement e = r.Xml.documentElement().firstChildElement(QStringLiteral("dados_do_balancete")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("dados_do_balancete"))) {
        // Confirms that the flag was obeyed; a totalling row would distort the sums below.
        EXPECT_EQ(e.firstChildElement(QStringLiteral("lancamento_ou_totalizadora")).text(), "L");
        debitos += vx::strToDecimal(e.firstChildElement(QStringLiteral("total_de_debitos")).text());
        creditos += vx::strToDecimal(e.firstChildElement(QStringLiteral("total_de_creditos")).text());
        ++contas;
    }
    // Together with the next check, keeps the equality from passing on an empty reply, where both
    // sums would be zero.
    EXPECT_GT(contas, 5);
    EXPECT_GT(debitos, vx::Decimal());
    EXPECT_EQ(debitos, creditos);
}
