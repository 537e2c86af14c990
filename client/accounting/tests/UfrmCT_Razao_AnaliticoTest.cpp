// The analytic ledger: the window's checks in their order, the group boxes against the chosen
// accounts, and the printed groups (opening balance of the first date's month, the lines from
// the first date on, the closing balance by nature, accounts without entries, companies one
// after the other or merged).

#include "client/accounting/UfrmCT_Razao_Analitico.h"
#include "client/accounting/tests/Selecao_de_ContasTeste.h"
#include "client/shell/tests/Paginas_Visualizadas.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QPushButton>

using namespace vx::test;

namespace {

// Companies 1 and 2 of group 1. Cash (D) of both with November balances 100,00 and 10,00;
// suppliers (C) of company 1 with 50,00, a memorandum account of company 1 without entries.
// November's entries: cash of company 1 debited 30,00 on the 5th (before the ledgers' 15th),
// debited 12,00 on the 15th (document 123 item 4, centre 1.01, customer), credited 2,00 on
// the 30th (no document, no centre, no third party); suppliers credited 40,00 and debited 5,00
// on the 20th; cash of company 2 debited 7,00 on the 16th.
const QString kRazaoFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'GRUPO VANDRELUX');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, CNPJ_Empresa, Empresa_Disponivel, ID_Empresa_Grupo) VALUES
  (1, 'Matriz', '12345678000195', 'S', 1), (2, 'Filial', '12345678000276', 'S', 1);
INSERT INTO PG_Terceiro (ID_Terceiro, Razao_Social, Nome_Fantasia, CNPJ_CPF, Tipo_de_Pessoa) VALUES
  (501, 'CLIENTE UM LTDA', 'CLIENTE UM  ', '11222333000181', 'J');
INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2026, 'S');
INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES (2026, 11, 'S');
INSERT INTO CT_Lote (ID_Lote, Descricao_Lote) VALUES (3, 'Movimentos Financeiros');
INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil, Lancamento_ou_Totalizadora,
  ID_Plano_Conta_Grupo) VALUES
  (1, '11101', 'CAIXA', 'D', 'L', 1), (1, '21101', 'FORNECEDORES', 'C', 'L', 2), (1, '61101', 'COMPENSACAO', 'D', 'L', 6),
  (2, '11101', 'CAIXA', 'D', 'L', 1);
INSERT INTO CT_Ano_Mes_Saldo (ID_Empresa, ID_Conta_Contabil, Ano, Mes, Saldo_Inicial, Informado_Manualmente) VALUES
  (1, '11101', 2026, 11, 100.00, 'N'), (1, '21101', 2026, 11, 50.00, 'N'), (1, '61101', 2026, 11, 0, 'N'), (2, '11101', 2026, 11, 10.00, 'N');
INSERT INTO PG_Centro_Custo (ID_Centro_Custo, ID_Empresa, Codigo_Centro_Custo, Descricao_CC) VALUES (101, 1, '1.01  ', 'ADMINISTRACAO');
INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, Documento_Numero, Documento_Item, Identificador_Lancto,
  Identificador_Lancto_Item, ID_Terceiro, Data_do_Lancamento, ID_Conta_Contabil, ID_Centro_Custo, Valor_Debito, Valor_Credito,
  Historico_do_Lancamento) VALUES
  (1, 1, 2026, 11, 3, 99, 1, 7001, 1, NULL, '2026-11-05 00:00:00', '11101', NULL, 30.00, 0, 'ANTES DO PERIODO'),
  (2, 1, 2026, 11, 3, 123, 4, 7002, NULL, 501, '2026-11-15 10:00:00', '11101', 101, 12.00, NULL, 'RECEBIMENTO'),
  (3, 1, 2026, 11, 3, NULL, NULL, NULL, NULL, NULL, '2026-11-30 18:00:00', '11101', NULL, NULL, 2.00, 'TARIFA'),
  (4, 1, 2026, 11, 3, 55, 1, 7003, 1, NULL, '2026-11-20 00:00:00', '21101', NULL, 0, 40.00, 'COMPRA'),
  (5, 1, 2026, 11, 3, 55, 2, 7003, 2, NULL, '2026-11-20 00:00:00', '21101', NULL, 5.00, 0, 'DEVOLUCAO'),
  (6, 2, 2026, 11, 3, 77, 1, 7004, 1, NULL, '2026-11-16 00:00:00', '11101', NULL, 7.00, 0, 'FILIAL');
)");

// Opens the ledger window over the rows above and looks at the pages its preview would show. A
// test picks accounts by code or ticks group boxes, sets the period, and presses the print button
// through recusa when a message is due or through Paginas_da_Previa when pages are. The entries
// have deliberate gaps, such as missing documents, NULL amounts and trailing spaces, and the
// expected texts depend on them, so changing one row can affect several tests.
class Razao : public RegistroTeste {
protected:
    // The right and the companies are granted in the constructor, before a test can open the
    // window. Both companies are needed by the tests that tick all branches.
    Razao() : RegistroTeste(kRazaoFixture)
    {
        session.server.grant({QStringLiteral("Razao_Analitico")});
        session.server.allowCompanies({1, 2});
    }

    std::unique_ptr<TfrmCT_Razao_Analitico> abrir()
    {
        auto w = vx::WindowRegistry::instance().create<TfrmCT_Razao_Analitico>(QStringLiteral("TfrmCT_Razao_Analitico"), &session.main());
        showWindow(w.get());
        return w;
    }

    // The codes are given as one text separated by commas and go through the window's own
    // selection button, so the button has to be enabled.
    static void escolherContas(TfrmCT_Razao_Analitico &w, const QString &codigos) { Escolher_Contas(w.btnSelecionar_Contas, codigos, false); }

    // The default period starts on the 15th, after the entry of the 5th, so a test that uses it
    // also shows that earlier entries of the month are left out.
    static void periodo(TfrmCT_Razao_Analitico &w, const QDate &inicial = QDate(2026, 11, 15), const QDate &final_ = QDate(2026, 11, 30))
    {
        w.edtData_Inicial->setDate(inicial);
        w.edtData_Final->setDate(final_);
    }

    // The message is registered before the click because it appears while the click is being
    // handled. Verifying at once keeps one refusal from being mistaken for the next.
    void recusa(TfrmCT_Razao_Analitico &w, const char *mensagem)
    {
        messages.expect(Information, mensagem);
        click(w.btnImprimir);
        messages.verify();
    }
};

// The texts of an item on each page, one list per page.
std::vector<QStringList> porPagina(const std::vector<vx::report::Page> &paginas, const char *item)
{
    std::vector<QStringList> textos;
    // A page without the item still adds an empty list, so position n in the result always belongs
    // to page n.
    for (const vx::report::Page &p : paginas)
        textos.push_back(p.texts(QString::fromLatin1(item)));
    return textos;
}

// Each step puts right what the previous message complained about and leaves the next fault in
// place, so the sequence of messages proves the order of the checks. Moving a step changes which
// message comes first.
TEST_F(Razao, ChecksComeInOrder)
{
    auto w = abrir();
    recusa(*w, "Obrigatório Informar o Período dos Lancamentos");
    periodo(*w);
    recusa(*w, "É obrigatória a seleção de pelo menos uma Conta Contábil!");
    // Box n stands for group n + 1: index 0 selects group 1, the cash account, and index 5 further
    // down selects group 6, the memorandum account. Ticking a box is enough to satisfy the check
    // for a chosen account.
    w->Grupos[0]->setChecked(true);
    // Only the final date moves to 2027, a year that CT_Ano does not have. The initial date is
    // still in 2026, so the check has to look at the final date's year too.
    w->edtData_Final->setDate(QDate(2027, 1, 10));
    recusa(*w, "Ano da Contabilidade não disponível");
    periodo(*w);
    // Company 2 has no balance at all for November: all branches are refused, company 1 alone prints.
    session.server.exec(QStringLiteral("DELETE FROM CT_Ano_Mes_Saldo WHERE ID_Empresa = 2;"));
    w->cbTodas_as_Filiais->setChecked(true);
    recusa(*w, "Totalização Mensal não efetuada para as Empresas selecionadas!");
    // With the branches unticked company 1 stands alone, and its November balances are still
    // there, so the same period now prints.
    w->cbTodas_as_Filiais->setChecked(false);
    EXPECT_FALSE(Paginas_da_Previa(w->btnImprimir).pages().empty());
    // Nothing moved on the memorandum account: nothing to print.
    w->Grupos[0]->setChecked(false);
    // Account 61101 has a zero balance and no entries, and accounts without entries are not asked
    // for, so all the earlier checks pass and the report turns out empty.
    w->Grupos[5]->setChecked(true);
    recusa(*w, "Não existem informações a serem impressas com os parâmetros informados");
}

TEST_F(Razao, GroupBoxesEmptyAndDisableTheChosenAccounts)
{
    auto w = abrir();
    // 99999 is not in the chart. It is kept in the selection with an empty description and is not
    // dropped.
    escolherContas(*w, QStringLiteral("11101,21101,99999"));
    EXPECT_EQ(coluna(w->RxMDCT_Contas_Selecionadas, QStringLiteral("Descricao_Conta_Contabil")),
              (QStringList{QStringLiteral("CAIXA"), QStringLiteral("FORNECEDORES"), QString()}));
    escolherContas(*w, QStringLiteral("61101"));
    EXPECT_EQ(w->RxMDCT_Contas_Selecionadas.recordCount(), 4) << "further choices are appended";
    // Ticking a group replaces the choice by account: the four rows are removed and the button is
    // disabled, so the two ways of choosing cannot be combined.
    w->Grupos[2]->setChecked(true);
    EXPECT_FALSE(w->btnSelecionar_Contas->isEnabled());
    EXPECT_EQ(w->RxMDCT_Contas_Selecionadas.recordCount(), 0);
    w->Grupos[2]->setChecked(false);
    EXPECT_TRUE(w->btnSelecionar_Contas->isEnabled());
    EXPECT_EQ(w->RxMDCT_Contas_Selecionadas.recordCount(), 0) << "unticking does not bring the accounts back";
}

// Checks the two accounts side by side, cash as a debit account and suppliers as a credit account,
// because the closing balance adds and subtracts in opposite directions for them.
TEST_F(Razao, OpeningBalanceLinesAndClosingBalanceByNature)
{
    auto w = abrir();
    escolherContas(*w, QStringLiteral("11101,21101"));
    periodo(*w);
    const std::vector<vx::report::Page> paginas = Paginas_da_Previa(w->btnImprimir).pages();
    ASSERT_EQ(paginas.size(), 2u) << "each account on a page of its own";
    EXPECT_EQ(porPagina(paginas, "qrlConta"), (std::vector<QStringList>{{QStringLiteral("Conta Contábil : 11101  CAIXA")},
                                                                        {QStringLiteral("Conta Contábil : 21101  FORNECEDORES")}}));
    EXPECT_EQ(porPagina(paginas, "qrlTipo"), (std::vector<QStringList>{{QStringLiteral("Tipo : Devedora")}, {QStringLiteral("Tipo : Credora")}}));
    EXPECT_EQ(porPagina(paginas, "qrlEmpresa"),
              (std::vector<QStringList>(2, {QStringLiteral("Matriz - CNPJ : 12.345.678/0001-95")})));
    // Both pages must carry the same period, hence a vector of two equal lists. The company line
    // above is compared in the same way.
    EXPECT_EQ(porPagina(paginas, "qrlPeriodo"), (std::vector<QStringList>(2, {QStringLiteral("Período: 15/11/2026 à 30/11/2026")})));
    // The opening balance is November's: the entry of the 5th is in neither it nor the lines.
    EXPECT_EQ(porPagina(paginas, "qrdbSaldo_Inicial"), (std::vector<QStringList>{{QStringLiteral("100,00")}, {QStringLiteral("50,00")}}));
    // The entry of the 30th was made at 18:00 and is still listed, so the final date counts to the
    // end of its day and not just to midnight.
    EXPECT_EQ(paginas[0].texts(QStringLiteral("qrdbData_do_Lancamento")), (QStringList{QStringLiteral("15/11/2026"), QStringLiteral("30/11/2026")}));
    EXPECT_EQ(paginas[0].texts(QStringLiteral("qrdbHistorico_do_Lancamento")), (QStringList{QStringLiteral("RECEBIMENTO"), QStringLiteral("TARIFA")}));
    // The number is padded to seven digits and the item to two, so document 123 item 4 prints as
    // "0000123 / 04". The entry without a document prints nothing, not a row of zeros.
    EXPECT_EQ(paginas[0].texts(QStringLiteral("qrdbDocumento_Numero")), (QStringList{QStringLiteral("0000123 / 04"), QString()}));
    // Here the number 7002 is present and its item is NULL, which prints as 00. The text is left
    // empty for the second entry, where both are NULL.
    EXPECT_EQ(paginas[0].texts(QStringLiteral("qrdbIdentificador_Lancto")), (QStringList{QStringLiteral("0007002 / 00"), QString()}));
    // The fixture stores this code, like the customer's trade name on the next line, with two
    // trailing spaces. The printed text must come without them.
    EXPECT_EQ(paginas[0].texts(QStringLiteral("qrdbCodigo_Centro_Custo")), (QStringList{QStringLiteral("1.01"), QString()}));
    EXPECT_EQ(paginas[0].texts(QStringLiteral("qrdbNome_Fantasia")), (QStringList{QStringLiteral("CLIENTE UM"), QString()}));
    // Each of these entries has a NULL on the side it does not use. Unlike the document, a missing
    // amount prints as 0,00.
    EXPECT_EQ(paginas[0].texts(QStringLiteral("qrdbValor_Debito")), (QStringList{QStringLiteral("12,00"), QStringLiteral("0,00")}));
    EXPECT_EQ(paginas[0].texts(QStringLiteral("qrdbValor_Credito")), (QStringList{QStringLiteral("0,00"), QStringLiteral("2,00")}));
    EXPECT_TRUE(paginas[0].texts(QStringLiteral("qrdbID_Empresa")).isEmpty()) << "\"Emp\" is hidden when companies are apart";
    // Debit nature: 100 + 12 - 2; credit nature: 50 + 40 - 5.
    EXPECT_EQ(porPagina(paginas, "qrltotDebitos"), (std::vector<QStringList>{{QStringLiteral("12,00")}, {QStringLiteral("5,00")}}));
    // The totals cover the listed lines alone. For cash that is the 2,00 credit, and for suppliers
    // the 40,00 purchase, with the 5,00 return counted among the debits.
    EXPECT_EQ(porPagina(paginas, "qrltotCreditos"), (std::vector<QStringList>{{QStringLiteral("2,00")}, {QStringLiteral("40,00")}}));
    EXPECT_EQ(porPagina(paginas, "qrlValor_Saldo_Final"), (std::vector<QStringList>{{QStringLiteral("110,00")}, {QStringLiteral("85,00")}}));
    // The page number runs on from one account to the next and does not start again at 1.
    EXPECT_EQ(Textos_das_Paginas(paginas, QStringLiteral("qrlNumero_Pagina")), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

// Ticks groups 1 and 6 together, one account with entries and one without, and prints twice. The
// first print leaves 61101 out silently, since there is something else to print; the second gives
// it a page of its own.
TEST_F(Razao, AccountsWithoutEntriesOnlyWhenAsked)
{
    auto w = abrir();
    periodo(*w);
    w->Grupos[0]->setChecked(true);
    w->Grupos[5]->setChecked(true);
    EXPECT_EQ(Textos_das_Paginas(Paginas_da_Previa(w->btnImprimir).pages(), QStringLiteral("qrlConta")),
              (QStringList{QStringLiteral("Conta Contábil : 11101  CAIXA")}));
    w->cbImprimir_Contas_sem_Movimento->setChecked(true);
    const std::vector<vx::report::Page> paginas = Paginas_da_Previa(w->btnImprimir).pages();
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[1].texts(QStringLiteral("qrlConta")), QStringList{QStringLiteral("Conta Contábil : 61101  COMPENSACAO")});
    // The page of an account without entries has its heading and both balances but no lines. The
    // balances print as 0,00 and are not left blank.
    EXPECT_TRUE(paginas[1].texts(QStringLiteral("qrdbHistorico_do_Lancamento")).isEmpty());
    EXPECT_EQ(paginas[1].texts(QStringLiteral("qrdbSaldo_Inicial")), QStringList{QStringLiteral("0,00")});
    EXPECT_EQ(paginas[1].texts(QStringLiteral("qrlValor_Saldo_Final")), QStringList{QStringLiteral("0,00")});
}

// Prints account 11101 of both companies twice, changing nothing but the merging box, so the
// difference between the two results comes from that box.
TEST_F(Razao, BranchesApartOrMerged)
{
    auto w = abrir();
    periodo(*w);
    w->Grupos[0]->setChecked(true);
    w->cbTodas_as_Filiais->setChecked(true);
    std::vector<vx::report::Page> paginas = Paginas_da_Previa(w->btnImprimir).pages();
    ASSERT_EQ(paginas.size(), 2u) << "one group per company and account";
    EXPECT_EQ(porPagina(paginas, "qrlEmpresa"), (std::vector<QStringList>{{QStringLiteral("Matriz - CNPJ : 12.345.678/0001-95")},
                                                                          {QStringLiteral("Filial - CNPJ : 12.345.678/0002-76")}}));
    // The branch opens with 10,00 and has one debit of 7,00, which gives 17,00. Each company's
    // closing balance uses its own opening balance and lines.
    EXPECT_EQ(porPagina(paginas, "qrlValor_Saldo_Final"), (std::vector<QStringList>{{QStringLiteral("110,00")}, {QStringLiteral("17,00")}}));

    // Depends on the branches box ticked above, which stays ticked: merging needs more than one
    // company in the print.
    w->cbNao_Quebrar_por_Empresa->setChecked(true);
    paginas = Paginas_da_Previa(w->btnImprimir).pages();
    ASSERT_EQ(paginas.size(), 1u) << "the companies merge into one group";
    // A merged group belongs to no single company, so the heading shows the name of the company
    // group and leaves out the CNPJ.
    EXPECT_EQ(paginas[0].texts(QStringLiteral("qrlEmpresa")), QStringList{QStringLiteral("GRUPO VANDRELUX")});
    // The opening balances are added together, 100,00 and 10,00. With debits of 12,00 and 7,00 and
    // the credit of 2,00 the closing balance below is 127,00.
    EXPECT_EQ(paginas[0].texts(QStringLiteral("qrdbSaldo_Inicial")), QStringList{QStringLiteral("110,00")});
    EXPECT_EQ(paginas[0].texts(QStringLiteral("qrdbHistorico_do_Lancamento")),
              (QStringList{QStringLiteral("RECEBIMENTO"), QStringLiteral("FILIAL"), QStringLiteral("TARIFA")}));
    // The lines of both companies are mixed by date, the 15th, the 16th and the 30th, so the
    // company number is printed on each line to tell them apart. Its "Emp" heading appears with
    // it.
    EXPECT_EQ(paginas[0].texts(QStringLiteral("qrdbID_Empresa")), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1")}));
    EXPECT_EQ(paginas[0].texts(QStringLiteral("qrlID_Empresa")), QStringList{QStringLiteral("Emp")});
    EXPECT_EQ(paginas[0].texts(QStringLiteral("qrlValor_Saldo_Final")), QStringList{QStringLiteral("127,00")});
}

} // namespace
