// The analytic ledger by customer or supplier: the search it opens and the chosen rows, the
// checks in their order, the entries of the chosen CNPJ/CPF values, and the printed groups
// (one per company and CNPJ/CPF, subtotals, the general total, the user in the footer); both
// ledgers over the demo.

#include "client/accounting/UfrmCT_Razao_Analitico.h"
#include "client/accounting/UfrmCT_Razao_Analitico_por_Terceiro.h"
#include "client/shell/tests/Paginas_Visualizadas.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QPushButton>

using namespace vx::test;

namespace {

// Companies 1 and 2 of group 1. Third parties: a supplier's CNPJ held by two records (601, 603),
// a person's CPF (602), another customer (604). November's entries of company 1: 601 debited
// 10,00 on the 16th (series 1, document 10 item 1), 603 credited 4,00 on the 17th (no document),
// 602 credited 7,00 on the 18th (series 0, document 20 item 2), 604 debited 3,00 on the 19th,
// an entry of no third party on the 20th and one of 601 on the 5th (before the dates); company
// 2: 604 debited 1,00 on the 21st.
const QString kTerceiroFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'GRUPO VANDRELUX');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, CNPJ_Empresa, Empresa_Disponivel, ID_Empresa_Grupo) VALUES
  (1, 'Matriz', '11222333000181', 'S', 1), (2, 'Filial', '11222333000262', 'S', 1);
INSERT INTO PG_Terceiro (ID_Terceiro, Razao_Social, Nome_Fantasia, CNPJ_CPF, Tipo_de_Pessoa) VALUES
  (601, 'ACO FORNECEDORA LTDA', 'ACO', '12345678000195', 'J'), (602, 'JOSE DA SILVA', 'JOSE', '12345678909', 'F'),
  (603, 'ACO FORNECEDORA FILIAL', 'ACO FILIAL', '12345678000195', 'J'), (604, 'OUTRO CLIENTE SA', 'OUTRO', '99888777000166', 'J');
INSERT INTO CA_Entidade (ID_Entidade, Login_Entidade, Descricao_Entidade) VALUES (77, 'CONTADOR', 'MARIA CONTADORA  ')
  ON CONFLICT DO NOTHING;
INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2026, 'S');
INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES (2026, 11, 'S');
INSERT INTO CT_Lote (ID_Lote, Descricao_Lote) VALUES (2, 'Notas Fiscais'), (3, 'Movimentos Financeiros');
INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil, Lancamento_ou_Totalizadora,
  ID_Plano_Conta_Grupo) VALUES (1, '21101', 'FORNECEDORES', 'C', 'L', 2), (1, '11201', 'CLIENTES', 'D', 'L', 1), (2, '11201', 'CLIENTES', 'D', 'L', 1);
INSERT INTO CT_Ano_Mes_Saldo (ID_Empresa, ID_Conta_Contabil, Ano, Mes, Saldo_Inicial, Informado_Manualmente) VALUES
  (1, '21101', 2026, 11, 0, 'N'), (2, '11201', 2026, 11, 0, 'N');
INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, ID_Terceiro, Documento_Serie, Documento_Numero, Documento_Item,
  Data_do_Lancamento, ID_Conta_Contabil, Valor_Debito, Valor_Credito, Historico_do_Lancamento) VALUES
  (1, 1, 2026, 11, 2, 601, 1, 10, 1, '2026-11-16 00:00:00', '21101', 10.00, 0, 'PAGAMENTO'),
  (2, 1, 2026, 11, 3, 603, NULL, NULL, NULL, '2026-11-17 00:00:00', '21101', 0, 4.00, 'COMPRA FILIAL'),
  (3, 1, 2026, 11, 2, 602, 0, 20, 2, '2026-11-18 00:00:00', '11201', NULL, 7.00, 'SERVICO'),
  (4, 1, 2026, 11, 2, 604, NULL, 30, NULL, '2026-11-19 00:00:00', '11201', 3.00, 0, 'VENDA'),
  (5, 1, 2026, 11, 3, NULL, NULL, NULL, NULL, '2026-11-20 00:00:00', '11201', 100.00, 0, 'SEM TERCEIRO'),
  (6, 1, 2026, 11, 3, 601, NULL, NULL, NULL, '2026-11-05 00:00:00', '21101', 50.00, 0, 'ANTES'),
  (7, 2, 2026, 11, 2, 604, NULL, NULL, NULL, '2026-11-21 00:00:00', '11201', 1.00, 0, 'VENDA FILIAL');
)");

// The last constructor argument, 77, is the ID_Entidade of the fixture's CONTADOR, whose
// Descricao_Entidade the footer assertions expect. Every test of this class opens the window
// through abrir, so each starts from the same period and changes only what it is about.
class RazaoTerceiro : public RegistroTeste {
protected:
    RazaoTerceiro() : RegistroTeste(kTerceiroFixture, 1, 77)
    {
        session.server.grant({QStringLiteral("Razao_Analitico_por_Cliente_Fornecedor")});
        // Both companies must be allowed here, because the all-branches tests rely on company 2
        // taking part: once for its missing balance, once for its own printed page.
        session.server.allowCompanies({1, 2});
    }

    // The window is created by its registered name and shown before the dates are set, so the
    // values below replace whatever the window put there when it opened.
    std::unique_ptr<TfrmCT_Razao_Analitico_por_Terceiro> abrir()
    {
        auto w = vx::WindowRegistry::instance().create<TfrmCT_Razao_Analitico_por_Terceiro>(QStringLiteral("TfrmCT_Razao_Analitico_por_Terceiro"),
                                                                                            &session.main());
        showWindow(w.get());
        // Starting on the 15th leaves out entry 6 of the 5th (50,00 of third party 601), so a
        // total or history that includes it shows the start date being ignored.
        w->edtData_Inicial->setDate(QDate(2026, 11, 15));
        w->edtData_Final->setDate(QDate(2026, 11, 30));
        return w;
    }

    // The search answers with the third party (0: closed without a choice).
    static void escolher(TfrmCT_Razao_Analitico_por_Terceiro &w, int terceiro, const char *razao)
    {
        JanelaSubstituta busca(QStringLiteral("TfrmProcura_Terceiro_Grid"));
        Modals modals;
        // The handler runs while click is still in progress and captures terceiro and razao by
        // reference, so it must be registered before the click. The verify after it makes the
        // helper fail if the search never opened.
        modals.expect("TfrmProcura_Terceiro_Grid", [&](QWidget &b) {
            EXPECT_EQ(Propriedades_Recebidas(b, {"Todos_os_Terceiros_devem_ser_Filtrados_Independente_do_Representante", "Obrigatorio_Filtro_Por_CNPJ"}),
                      (QStringList{QStringLiteral("Todos_os_Terceiros_devem_ser_Filtrados_Independente_do_Representante=true"),
                                   QStringLiteral("Obrigatorio_Filtro_Por_CNPJ=false")}));
            // Only the ID and the name travel back. The CNPJ/CPF that the grid shows later is not
            // part of the answer, so the ledger has to find it from the ID.
            b.setProperty("ID_Terceiro_Selecionado", terceiro);
            b.setProperty("Razao_Social_Terceiro_Selecionado", QString::fromLatin1(razao));
            accept(b);
        });
        click(w.btnSelecionar_Terceiros);
        modals.verify();
    }
};

// Each step repairs the previous obstacle and leaves the next one in place, so a given message
// appears only if the earlier checks have passed. Changing the fixture's years, balances or dates
// can make a step stop at a different check.
TEST_F(RazaoTerceiro, ChecksComeInOrder)
{
    auto w = abrir();
    w->edtData_Final->clearDate();
    messages.expect(Information, "Obrigatório Informar o Período dos Lancamentos");
    click(w->btnImprimir);
    // The fixture has CT_Ano and CT_Ano_Mes rows for 2026 only, so an end date in January 2027
    // fills the period but falls in a year that is not available.
    w->edtData_Final->setDate(QDate(2027, 1, 5));
    messages.expect(Information, "Ano da Contabilidade não disponível");
    click(w->btnImprimir);
    w->edtData_Final->setDate(QDate(2026, 11, 30));
    // This removes company 2's only balance row while company 1 keeps its own. With all branches
    // ticked, one company without a balance is enough to stop the printing.
    session.server.exec(QStringLiteral("DELETE FROM CT_Ano_Mes_Saldo WHERE ID_Empresa = 2;"));
    w->cbTodas_as_Filiais->setChecked(true);
    messages.expect(Information, "Totalização Mensal não efetuada para as Empresas selecionadas!");
    click(w->btnImprimir);
    // Back to company 1 alone, whose November balance still exists. From the 22nd on it has no
    // entries: its last one with a third party is of the 19th, so the final check is reached.
    w->cbTodas_as_Filiais->setChecked(false);
    w->edtData_Inicial->setDate(QDate(2026, 11, 22));
    messages.expect(Information, "Não existem informações a serem impressas com os parâmetros informados");
    click(w->btnImprimir);
    messages.verify();
}

// Follows a choice from the grid row to the printed entries: the grid shows each document with
// punctuation, while the selection works on the bare digits stored in PG_Terceiro.
TEST_F(RazaoTerceiro, ChosenDocumentsBecomeTheCondition)
{
    auto w = abrir();
    escolher(*w, 0, "");
    EXPECT_EQ(w->RxMDTerceiros_Selecionados.recordCount(), 0) << "closed without a choice";
    escolher(*w, 601, "ACO FORNECEDORA LTDA");
    escolher(*w, 602, "JOSE DA SILVA");
    escolher(*w, 602, "JOSE DA SILVA");
    // The mask follows the document: 14 digits become 12.345.678/0001-95 and 11 become
    // 123.456.789-09. The grid keeps the second choice of 602 as a row of its own, and the repeat
    // must not duplicate printed entries.
    EXPECT_EQ(coluna(w->RxMDTerceiros_Selecionados, QStringLiteral("CNPJ_CPF")),
              (QStringList{QStringLiteral("12.345.678/0001-95"), QStringLiteral("123.456.789-09"), QStringLiteral("123.456.789-09")}));
    EXPECT_EQ(coluna(w->RxMDTerceiros_Selecionados, QStringLiteral("Razao_Social")).first(), QStringLiteral("ACO FORNECEDORA LTDA"));
    // The stored digits select the entries: the CNPJ's other record too, the CPF chosen twice once, no other customer.
    const std::vector<vx::report::Page> paginas = Paginas_da_Previa(w->btnImprimir).pages();
    // One page for the CNPJ and one for the CPF. Company 2 is not printed because
    // cbTodas_as_Filiais was left unticked.
    EXPECT_EQ(paginas.size(), 2u);
    // COMPRA FILIAL belongs to record 603, which was never chosen; it is here because 603 shares
    // its CNPJ with 601. VENDA of 604 and ANTES of the 5th must stay out.
    EXPECT_EQ(Textos_das_Paginas(paginas, QStringLiteral("qrdbHistorico")),
              (QStringList{QStringLiteral("PAGAMENTO"), QStringLiteral("COMPRA FILIAL"), QStringLiteral("SERVICO")}));
}

TEST_F(RazaoTerceiro, EveryThirdPartyGroupedWithSubtotalsAndTotal)
{
    auto w = abrir();
    // No third party is chosen in this test, which means all of them and not none. Company 1 has a
    // balance for 21101 only, yet its 11201 entries print too, so the balance check does not ask
    // for a row per account.
    w->cbTodas_as_Filiais->setChecked(true);
    const std::vector<vx::report::Page> paginas = Paginas_da_Previa(w->btnImprimir).pages();
    // Company 1 gives three groups and company 2 one. Third party 604 fills two pages because the
    // company is part of the group key. This is an ASSERT because the lines below index the pages
    // directly.
    ASSERT_EQ(paginas.size(), 4u) << "one page per company and CNPJ/CPF; the entry without a third party never appears";
    // Keeps the texts of each page in a list of their own, so a label or subtotal printed on the
    // wrong page fails, which a single flat list could hide.
    const auto porPagina = [&paginas](const char *item) {
        std::vector<QStringList> textos;
        for (const vx::report::Page &p : paginas)
            textos.push_back(p.texts(QString::fromLatin1(item)));
        return textos;
    };
    // The CPF sorts before the CNPJs; two records of one CNPJ are one group named after its first line.
    EXPECT_EQ(porPagina("qrlTerceiro"), (std::vector<QStringList>{{QStringLiteral("ACO FORNECEDORA LTDA - CNPJ : 12.345.678/0001-95")},
                                                                  {QStringLiteral("JOSE DA SILVA - CNPJ : 123.456.789-09")},
                                                                  {QStringLiteral("OUTRO CLIENTE SA - CNPJ : 99.888.777/0001-66")},
                                                                  {QStringLiteral("OUTRO CLIENTE SA - CNPJ : 99.888.777/0001-66")}}));
    EXPECT_EQ(porPagina("qrlEmpresa"), (std::vector<QStringList>{{QStringLiteral("Matriz - CNPJ : 11.222.333/0001-81")},
                                                                 {QStringLiteral("Matriz - CNPJ : 11.222.333/0001-81")},
                                                                 {QStringLiteral("Matriz - CNPJ : 11.222.333/0001-81")},
                                                                 {QStringLiteral("Filial - CNPJ : 11.222.333/0002-62")}}));
    EXPECT_EQ(paginas[0].texts(QStringLiteral("qrdbHistorico")), (QStringList{QStringLiteral("PAGAMENTO"), QStringLiteral("COMPRA FILIAL")}));
    EXPECT_EQ(paginas[0].texts(QStringLiteral("qrdbSerie")), (QStringList{QStringLiteral("1"), QString()}));
    // Number and item are joined as 10-1. The second line is 603's entry, whose document columns
    // are all NULL, and it must print an empty text rather than a lone dash.
    EXPECT_EQ(paginas[0].texts(QStringLiteral("qrdbDocumento")), (QStringList{QStringLiteral("10-1"), QString()}));
    EXPECT_EQ(paginas[1].texts(QStringLiteral("qrdbSerie")), QStringList{QString()}) << "series 0 is not printed";
    // The third page is 604's entry with document number 30 and a NULL item; nothing is printed
    // for it, not even the number.
    EXPECT_EQ(paginas[2].texts(QStringLiteral("qrdbDocumento")), QStringList{QString()}) << "a number without an item";
    EXPECT_EQ(paginas[0].texts(QStringLiteral("qrdbConta")), (QStringList(2, QStringLiteral("21101 - FORNECEDORES"))));
    // Entry 3 has a NULL debit, and its group must still show 0,00 instead of a blank.
    EXPECT_EQ(porPagina("qrlSubTotal_Debito"), (std::vector<QStringList>{{QStringLiteral("10,00")}, {QStringLiteral("0,00")}, {QStringLiteral("3,00")}, {QStringLiteral("1,00")}}));
    EXPECT_EQ(porPagina("qrlSubTotal_Credito"), (std::vector<QStringList>{{QStringLiteral("4,00")}, {QStringLiteral("7,00")}, {QStringLiteral("0,00")}, {QStringLiteral("0,00")}}));
    // Debits are 10,00 + 0,00 + 3,00 + 1,00 = 14,00 and credits 4,00 + 7,00 = 11,00, over both
    // companies. The 100,00 without a third party and the 50,00 of the 5th would show up here if
    // they slipped in.
    EXPECT_EQ(paginas.back().texts(QStringLiteral("qrlTotal_Geral_Debito")), QStringList{QStringLiteral("14,00")});
    EXPECT_EQ(paginas.back().texts(QStringLiteral("qrlTotal_Geral_Credito")), QStringList{QStringLiteral("11,00")});
    EXPECT_EQ(paginas[0].texts(QStringLiteral("qrlPeriodo")), QStringList{QStringLiteral("Período: 15/11/2026 à 30/11/2026")});
    EXPECT_EQ(Textos_das_Paginas(paginas, QStringLiteral("qrlImpresso_por")), QStringList(4, QStringLiteral("Impresso por : ")));
    // The fixture stores the name with two trailing blanks, so this also requires the footer to
    // trim it, on each of the four pages.
    EXPECT_EQ(Textos_das_Paginas(paginas, QStringLiteral("qrlUsuario")), QStringList(4, QStringLiteral("MARIA CONTADORA")));
}

// Checks the text of the query without opening a window or a session, which allows a value such as
// O'1 that no fixture record has.
TEST(RazaoTerceiroSentenca, TheChosenValuesAreQuotedInTheCondition)
{
    const QString com = Sentenca_Razao_por_Terceiro(QStringLiteral("1"), QDate(2026, 11, 15), QDate(2026, 11, 30),
                                                    {QStringLiteral("12345678000195"), QStringLiteral("12345678909"), QStringLiteral("O'1")});
    // The apostrophe is doubled, so O'1 becomes 'O''1' and stays inside its literal instead of
    // ending it.
    EXPECT_TRUE(com.contains(QStringLiteral("and D.CNPJ_CPF In ('12345678000195', '12345678909', 'O''1')"))) << com.toStdString();
    // The end date carries 23:59:59 so that entries stamped with a time during the last day are
    // still selected. The run of blanks between the conditions is part of the compared text.
    EXPECT_TRUE(com.contains(QStringLiteral("A.Data_do_Lancamento >= '20261115'    and A.Data_do_Lancamento <= '20261130 23:59:59'")));
    // An empty list must drop the condition altogether, since an In with no values could not stand
    // for every third party.
    EXPECT_FALSE(Sentenca_Razao_por_Terceiro(QStringLiteral("1"), QDate(2026, 11, 15), QDate(2026, 11, 30), {}).contains(QStringLiteral("CNPJ_CPF In")));
}

} // namespace

namespace {

// The demo: November's entries of the head office name several customers and suppliers, one
// of them by CPF, and the cash account has lines in the analytic ledger.
TEST(RazaoDemo, BothLedgersPrintSeveralGroups)
{
    ClientSession session;
    session.loadDemo();
    {
        // The inner block destroys this window before the second ledger is created on the same
        // session.
        TfrmCT_Razao_Analitico_por_Terceiro w(&session.main());
        showWindow(&w);
        w.edtData_Inicial->setDate(QDate(2026, 11, 1));
        w.edtData_Final->setDate(QDate(2026, 11, 30));
        const QStringList terceiros = Textos_das_Paginas(Paginas_da_Previa(w.btnImprimir).pages(), QStringLiteral("qrlTerceiro"));
        // Only a lower bound, so further customers or suppliers in the demo's November do not
        // break the test.
        EXPECT_GE(terceiros.size(), 3);
        // The label reads CNPJ even for a person, whose 11 digits are printed with the CPF mask.
        EXPECT_TRUE(terceiros.contains(QStringLiteral("João Ferreira da Silva - CNPJ : 390.533.447-05"))) << terceiros.join(u'\n').toStdString();
    }
    TfrmCT_Razao_Analitico w(&session.main());
    showWindow(&w);
    w.edtData_Inicial->setDate(QDate(2026, 11, 1));
    w.edtData_Final->setDate(QDate(2026, 11, 30));
    w.Grupos[0]->setChecked(true);
    const std::vector<vx::report::Page> paginas = Paginas_da_Previa(w.btnImprimir).pages();
    EXPECT_GE(paginas.size(), 3u);
    // This ledger names its history item differently from the one above,
    // qrdbHistorico_do_Lancamento against qrdbHistorico, so the two lookups cannot be swapped.
    EXPECT_TRUE(Textos_das_Paginas(paginas, QStringLiteral("qrdbHistorico_do_Lancamento")).contains(QStringLiteral("MOVIMENTO 90010 - JOÃO FERREIRA - RECEBIMENTO")));
}

} // namespace
